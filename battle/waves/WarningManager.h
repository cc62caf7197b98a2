#pragma once
// Puts the warning markers on the interface: a marker asked for off screen is pulled in to the
// screen's edge, a little inside it, so the player sees where the danger comes from.
#include "core/tables/NamedTemplate.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

class WarningManager : public engine::Behaviour {
public:
    struct Def {
        // The manager's own object when unset.
        engine::Transform* parent = nullptr;
        NamedTemplate warningSource;
    };
    void Apply(const Def& def) {
        parent = def.parent;
        warningSource = def.warningSource;
    }

    static inline engine::Ref<WarningManager> Instance;

    engine::Ref<engine::Transform> parent;
    NamedTemplate warningSource;
    // The "ui" camera, found at start.
    engine::Ref<engine::Camera> camView;
    // The ui camera's view, taken at start.
    engine::Bounds bounds;
    // The margin kept from the view's edge.
    engine::Vector3 extents{2.0f, 2.0f, 0.0f};

    // A marker from the pool, under `parent` at the clamped point with local z 0; null when the
    // scene has no pool or no marker.
    engine::GameObject* CallWaring(const engine::Vector3& pos);
    engine::Vector3 GetPosInBound(const engine::Vector3& pos) const;
    // The view of an orthographic camera on the current screen.
    static engine::Bounds ViewOf(const engine::Camera& camera);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
