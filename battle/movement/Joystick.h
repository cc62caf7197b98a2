#pragma once
// The floating stick that steers the hero: it appears where a finger lands (away from the play
// buttons), its knob follows the finger within `radius`, and when the finger runs on past
// `radius` + `radiusExtent` the stick's centre follows it, kept clear of the view's edges. The
// centre follows in real time, so a finger dragged during a paused board is not left behind.
#include <cstdint>

#include "engine/input/Touch.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

class Joystick : public engine::Behaviour {
public:
    struct Def {
        engine::Transform* handler = nullptr;
        engine::Transform* arrow = nullptr;
        std::uint32_t layerBlock = 0;
    };
    void Apply(const Def& def) {
        handler = def.handler;
        arrow = def.arrow;
        layerBlock = def.layerBlock;
    }

    static inline engine::Ref<Joystick> Instance;

    engine::Ref<engine::Transform> handler;
    engine::Ref<engine::Transform> arrow;
    float radius = 1.8f;
    float radiusExtent = 2.0f;
    // Interface layers whose elements keep a touch from grabbing the stick.
    std::uint32_t layerBlock = 0;
    engine::Ref<engine::Camera> camView;
    engine::Bounds bounds;
    engine::Vector3 root;
    engine::Vector2 extents{3.0f, 3.0f};
    int pointerID = -1;

    // A unit vector from the centre toward the knob; zero while the knob is nearly centred.
    engine::Vector2 direction() const;
    // Releases the stick, then shows or hides it.
    void SetActive(bool value);
    engine::Vector3 GetPosInBound(const engine::Vector3& pos) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Release();
    bool CanGrab() const;
    void Grab(int id, const engine::Vector2& screen);
    void Follow(const engine::Vector2& screen);
    engine::Vector3 WorldPoint(const engine::Vector2& screen) const;
    void TurnArrow();
};
