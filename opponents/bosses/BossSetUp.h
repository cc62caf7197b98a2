#pragma once
// A boss move whose template lacks a part it needs (a muzzle, a projectile template, a skeleton)
// fires nothing and says so once, naming the boss and the move, instead of reading past what the
// template gave it.
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"

namespace engine {
class Component;
}

class BossSetUp {
public:
    // One error per boss, move and part.
    static void Error(const engine::Component& move, std::string_view part);
    // `present`, after reporting the part when it is missing.
    static bool Has(const engine::Component& move, bool present, std::string_view part) {
        if (!present) Error(move, part);
        return present;
    }
    // The move's class name, as the templates' authors know it.
    static std::string MoveName(const engine::Component& move) { return TypeName(typeid(move)); }
    static std::string TypeName(const std::type_info& type);

    // A copy of the move's projectile `source` from its pool at `at`, as the T it must carry;
    // null, with the part reported, when the template is unset or its copy carries no T (the
    // copy then goes straight back).
    template <typename T>
    static T* Take(const engine::Component& move, const engine::TemplateRef& source, const engine::Vector3& at) {
        if (!Has(move, static_cast<bool>(source), "its projectile template")) return nullptr;
        engine::GameObject* copy = Fetch(source, at);
        T* projectile = copy ? copy->GetComponent<T>() : nullptr;
        if (copy && !projectile) {
            copy->SetActive(false);
            Error(move, "a projectile template with a " + TypeName(typeid(T)));
        }
        return projectile;
    }

private:
    static engine::GameObject* Fetch(const engine::TemplateRef& source, const engine::Vector3& at);
};
