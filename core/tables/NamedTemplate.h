#pragma once
// An object template a table names. The name is looked up each time the template is asked for,
// not when the table is read: tables are read before the fighters' templates are registered, and
// a registry of templates that is cleared and filled again must not leave a table pointing at
// the old one.
#include "engine/assets/Templates.h"

#include <string>
#include <utility>

class NamedTemplate {
public:
    NamedTemplate() = default;
    explicit NamedTemplate(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    // Empty when no name is set; an unknown name is logged once by the template registry.
    engine::TemplateRef Get() const { return name_.empty() ? engine::TemplateRef{} : engine::Templates::Get(name_); }
    operator engine::TemplateRef() const { return Get(); }  // NOLINT(google-explicit-constructor)

    friend bool operator==(const NamedTemplate&, const NamedTemplate&) = default;

private:
    std::string name_;
};
