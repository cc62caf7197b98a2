#pragma once
// The pointing hand of the tutorials: a tap in place or a drag from one point to another, over
// and over on the real clock until it is hidden or given another hint. Points are world positions
// of the interface.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"

namespace engine {
class SkeletonAnimator;
}

class Hand : public engine::Behaviour {
public:
    struct Def {
        std::string stateDown{};
        std::string stateUp{};
        engine::GameObject* panel = nullptr;
    };
    void Apply(const Def& def) {
        stateDown = def.stateDown;
        stateUp = def.stateUp;
        panel = def.panel;
    }

    // Real units per second of a drag.
    static constexpr float kDragSpeed = 2.0f;

    std::string stateDown;
    std::string stateUp;
    // The dimming shown with some hints.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::SkeletonAnimator> anim;

    void Hint(const engine::Vector3& from, const engine::Vector3& to, bool showPanel);
    // A tap on the point, the hand turned so it does not cover what it points at near an edge.
    void Hint(const engine::Vector3& point);
    void Off();

    void Awake() override;

private:
    // Plays the state once and gives its length.
    float Play(const std::string& state);
    static engine::Routine IEGesture(Hand* self, engine::Vector3 from, engine::Vector3 to);

    engine::NotCopied<engine::Coroutine> gesture_;
};
