#pragma once
// The shared cluster strike: the boss walks to within three units of the hero, shows the strike
// area in front of its gun for two seconds, then everything inside the area takes one hit, once
// for every collider of it that lies inside. Shared, so it hits raw.
#include <cstdint>
#include <vector>

#include "battle/damage/Damager.h"
#include "battle/movement/CharacterPointerMovement.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

class Boss_ClusterBullets : public engine::Behaviour, public IBossAction {
public:
    static constexpr float kReach = 3.0f;
    static constexpr float kWarning = 2.0f;

    std::uint32_t layerTarget = 0;
    engine::Ref<engine::Transform> gun;
    // The strike area, on an object of its own.
    engine::Ref<engine::Collider2D> clusterArea;
    // What shows the strike; its template switches it off.
    engine::Ref<engine::GameObject> clusterBullets;
    float damage = 1000.0f;
    bool action = false;
    engine::Ref<CharacterPointerMovement> movement;

    Damager damager() { return Damager{.damage = damage, .taker = this}; }

    bool CanAction() override { return true; }
    float Action() override;
    // The strike: one hit for every collider in the area.
    void TakeDamage();

    void Awake() override;
    void Update() override;

private:
    engine::Routine IEAction();
    bool arrived_ = false;
    engine::NotCopied<std::vector<engine::Collider2D*>> overlaps_;
};
