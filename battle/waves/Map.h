#pragma once
// The play area of a stage: the camera, the hero's motor and the boss fence all keep inside its
// bounds.
#include "engine/math/Bounds.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/BoxCollider2D.h"

class Map : public engine::Behaviour {
public:
    struct Def {
        // The box on the map's own object when unset.
        engine::BoxCollider2D* mapArea = nullptr;
    };
    void Apply(const Def& def) { mapArea = def.mapArea; }

    static inline engine::Ref<Map> Instance;

    engine::Ref<engine::BoxCollider2D> mapArea;

    // Empty, centred on the origin, when the map has no area.
    engine::Bounds bounds() const;

    void Awake() override;
    void OnDestroy() override;
};
