#pragma once
// One arrow of Woodie's rain: after its delay it falls to its landing point, shows its impact
// there and goes back to its pool. It deals no damage itself.
#include "battle/movement/PointerMovement.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class ArrowArea : public engine::Behaviour {
public:
    struct Def {
        engine::TemplateRef collisionSource{};
    };
    void Apply(const Def& def) { collisionSource = def.collisionSource; }

    engine::TemplateRef collisionSource{};
    engine::Ref<PointerMovement> pointerMovement;

    void Fire(const engine::Vector3& point, float delay);

    void Awake() override;

private:
    static engine::Routine IEFire(ArrowArea* self, engine::Vector3 point, float delay);
    void Land();
};
