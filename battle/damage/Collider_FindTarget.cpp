#include "battle/damage/Collider_FindTarget.h"

#include "engine/object/GameObject.h"

std::vector<engine::GameObject*> Collider_FindTarget::FindTargets() {
    std::vector<engine::GameObject*> targets;
    engine::Collider2D* shape = col.Get();
    if (!shape) return targets;
    shape->Overlap(engine::ContactFilter2D{.layerMask = layerTarget, .useTriggers = true}, *overlaps_);
    targets.reserve(overlaps_->size());
    for (engine::Collider2D* c : *overlaps_) targets.push_back(&c->gameObject());
    return targets;
}
