/*
 * Shows a node as normal unless its step is locked, and joins it to the next node only when the
 * step is watched and a next one is set.
 */
#include "menu/adsreward/AdsRewardNode.h"

#include "battle/projectiles/Line.h"
#include "engine/object/GameObject.h"

void AdsRewardNode::Setup(int state) {
    if (normalObj) normalObj->SetActive(state <= 0);
    Line* link = line.Get();
    if (!link) return;
    const bool shown = state == -1 && next;
    link->gameObject().SetActive(shown);
    if (!shown) return;
    // The end points are read through references at each call, and an empty one gives a default
    // vector.
    engine::Ref<engine::Transform> self(transform());
    engine::Ref<engine::Transform> to = next;
    link->Connect([self] { return self ? self->position() : engine::Vector3(); },
                  [to] { return to ? to->position() : engine::Vector3(); });
}
