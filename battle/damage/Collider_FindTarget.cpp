/*
 * Turns the colliders overlapping the shape into a list of their objects; FindTargets wraps
 * CollectTargets with a new vector.
 */
#include "battle/damage/Collider_FindTarget.h"

#include "engine/runtime/LentList.h"
#include "engine/object/GameObject.h"

std::vector<engine::GameObject*> Collider_FindTarget::FindTargets() {
    std::vector<engine::GameObject*> targets;
    CollectTargets(targets);
    return targets;
}

void Collider_FindTarget::CollectTargets(std::vector<engine::GameObject*>& out) {
    // Emptied before the shape test, so a missing shape leaves no old targets behind.
    out.clear();
    engine::Collider2D* shape = col.Get();
    if (!shape) return;
    engine::LentList<engine::Collider2D*> overlaps(*overlaps_);
    shape->Overlap(engine::ContactFilter2D{.layerMask = layerTarget, .useTriggers = true}, *overlaps);
    out.reserve(overlaps->size());
    for (engine::Collider2D* c : *overlaps) out.push_back(&c->gameObject());
}
