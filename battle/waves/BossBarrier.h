#pragma once
// The fence of a boss fight. It is always placed wholly inside the map, so the fight never
// reaches ground the hero cannot walk on.
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class BarrierSettings;

class BossBarrier : public engine::Behaviour {
public:
    struct Def {
        engine::GameObject* barrier = nullptr;
    };
    void Apply(const Def& def) { barrier = def.barrier; }

    static inline engine::Ref<BossBarrier> Instance;

    engine::Ref<engine::GameObject> barrier;
    engine::Ref<BarrierSettings> settings;
    engine::Vector3 extents{};
    engine::Bounds bounds;

    // Shows or hides the fence at `pos`, first clamped into the map; the clamped point is
    // written back.
    void ActiveBarrier(bool on, engine::Vector3& pos);
    // (fence x, fence y, width, height).
    engine::Vector4 data() const;
    engine::Vector3 GetPosInBound(const engine::Vector3& pos) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
