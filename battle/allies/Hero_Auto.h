#pragma once
// A companion keeps its place on the ring around the hero and turns the way it moves.
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Hero_Auto : public engine::Behaviour {
public:
    struct Def {
        engine::GameObject* body = nullptr;
        engine::GameObject* bodyHero = nullptr;
    };
    void Apply(const Def& def) {
        body = def.body;
        bodyHero = def.bodyHero;
    }

    // Its place relative to the hero, set by the loader.
    engine::Vector3 offset{};
    engine::Vector3 oldPos{};
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> bodyHero;

    void SetImediatePosition();
    void Update() override;
};
