/*
 * OnEnable remembers the parent as target and detaches; LateUpdate then eases towards that target
 * and stretches the line. Once the target is inactive, the bar is parented to it again, which
 * gives the next OnEnable a parent to start from.
 */
#include "battle/damage/BloodFollower.h"

#include "core/helpers/GameExtension.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void BloodFollower::OnEnable() {
    engine::Transform* parent = transform().parent();
    if (!parent) return;
    target = parent;
    // Must be read before detaching, while it is still relative to the fighter.
    offset = transform().localPosition();
    transform().SetParent(nullptr);
    transform().SetPosition(parent->position());
}

void BloodFollower::LateUpdate() {
    engine::Transform* t = target.Get();
    if (!t) return;
    if (!t->gameObject().activeInHierarchy()) {
        transform().SetParent(t);
        return;
    }
    // A frame of 0.02 s covers 0.2 of the gap; from 0.1 s up the clamp prevents overshoot.
    const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * 10.0f);
    transform().SetPosition(engine::Vector3::Lerp(transform().position(), t->position() + offset, k));
    if (engine::GameObject* line = connectObj.Get()) {
        GameExtension::LookAt(line->transform(), engine::Vector2::left, t->position());
        const float length = engine::Vector3::Distance(transform().position(), t->position());
        line->transform().SetLocalScale(engine::Vector3(length, 1.0f, 1.0f));
    }
}
