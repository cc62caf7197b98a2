/*
 * Searches go through CollectTargets, which asks physics for colliders in the circle and keeps the
 * objects AcceptTarget passes. FindTarget then draws one at random and FindTargetNearest measures
 * each for the shortest distance. Both borrow the same kept list, while the overlap query borrows
 * another, so the buffers can be reused between searches.
 */
#include "battle/damage/Base_FindTarget.h"

#include "battle/damage/Base_Data.h"
#include "battle/damage/IVisible.h"
#include "engine/runtime/LentList.h"
#include "engine/time/Random.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"

void Base_FindTarget::CollectTargets(std::vector<engine::GameObject*>& out) {
    out.clear();
    engine::ContactFilter2D filter{.layerMask = layerTarget};
    engine::LentList<engine::Collider2D*> overlaps(*overlaps_);
    engine::Physics2D::OverlapCircle(posCheck(), range(), filter, *overlaps);
    for (engine::Collider2D* collider : *overlaps) {
        engine::GameObject* target = &collider->gameObject();
        if (AcceptTarget(target)) out.push_back(target);
    }
}

bool Base_FindTarget::AcceptTarget(engine::GameObject* target) {
    if (target == nullptr || !target->activeSelf()) return false;
    // Physics reports a collider that merely touches the circle; this tests the object's own
    // position, so a wide body centred outside the range is dropped.
    if (!TargetInRange(*target)) return false;
    // Only a component that is present can refuse: an object without health or visibility parts is
    // accepted.
    if (auto* data = target->GetComponent<Base_Data>(); data && data->hp <= 0.0f) return false;
    if (auto* visible = target->GetComponent<IVisible>(); visible && !visible->IsVisible()) return false;
    return true;
}

bool Base_FindTarget::TargetInRange(const engine::GameObject& target) const {
    const engine::Vector3 p = target.transform().position();
    return engine::Vector2::Distance(posCheck(), engine::Vector2(p.x, p.y)) < range();
}

engine::GameObject* Base_FindTarget::FindTarget() {
    engine::LentList<engine::GameObject*> targets(*found_);
    CollectTargets(*targets);
    if (targets->empty()) return nullptr;
    // An object listed twice for its two colliders has two entries in the draw.
    return (*targets)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(targets->size())))];
}

engine::GameObject* Base_FindTarget::FindTargetNearest() {
    engine::GameObject* nearest = nullptr;
    float best = 0.0f;
    const engine::Vector2 centre = posCheck();
    engine::LentList<engine::GameObject*> targets(*found_);
    CollectTargets(*targets);
    for (engine::GameObject* target : *targets) {
        const engine::Vector3 p = target->transform().position();
        const float d = engine::Vector2::Distance(centre, engine::Vector2(p.x, p.y));
        // On equal distances the earlier entry stays, since only a strictly smaller distance
        // replaces it.
        if (nearest == nullptr || d < best) {
            nearest = target;
            best = d;
        }
    }
    return nearest;
}
