#pragma once
// Shows one copy of an object template as a child: a hero figure in a menu cell, a drone preview.
// Setting another template replaces the copy; none leaves nothing shown.
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class ObjectRenderer : public engine::Behaviour {
public:
    // The template shown; "template" itself is a word the language keeps for itself.
    const engine::TemplateRef& GetTemplate() const { return template_; }
    // The copy is made at local position 0, scale 1, on this component's layer.
    void SetTemplate(const engine::TemplateRef& prefab);
    // The copy shown, or null.
    engine::GameObject* copy() const { return copy_.get().Get(); }

private:
    engine::TemplateRef template_;
    engine::NotCopied<engine::Ref<engine::GameObject>> copy_;
};
