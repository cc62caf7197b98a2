#pragma once
// A car of a follower chain: it stands on its head's trail, size x index behind the head.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Knot_Head;

class Knot_Body : public engine::Behaviour {
public:
    struct Def {
        float size = 1.0f;
    };
    void Apply(const Def& def) { size = def.size; }

    float size = 1.0f;
    engine::Ref<Knot_Head> head;
    int index = 0;

    void SetTarget(Knot_Head* newHead, int newIndex);
    void LateUpdate() override;
};
