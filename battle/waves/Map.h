#pragma once
// The play area of a stage. For now only its bounds, which the camera clamps to; the walls and
// the rest come with the waves.
#include "engine/math/Bounds.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/BoxCollider2D.h"

class Map : public engine::Behaviour {
public:
    static inline engine::Ref<Map> Instance;

    engine::Ref<engine::BoxCollider2D> mapArea;

    engine::Bounds bounds() const { return mapArea ? mapArea->bounds() : engine::Bounds(); }

    void Awake() override {
        Instance = this;
        if (!mapArea) mapArea = gameObject().GetComponent<engine::BoxCollider2D>();
    }
};
