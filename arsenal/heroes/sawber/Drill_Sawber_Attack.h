#pragma once
// Sawber's drill (drillSawber): once the talent is taken the drill shows ahead of him and cuts
// whatever stands in it every 0.1 s, with a packet of its own that never lands critical. It is
// no timed weapon of the base: the energy, bracer and crit talents leave it alone.
#include <any>
#include <cstdint>

#include "battle/damage/Damager.h"
#include "battle/damage/IObjectInit.h"
#include "battle/damage/Collider_FindTarget.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"

class DrillSawberAttackDatabase;
class Hero_Data;

class Drill_Sawber_Attack : public engine::Behaviour, public IObjectInit {
public:
    struct Def {
        Collider_FindTarget* findTargets = nullptr;
        std::uint32_t layerTarget = 0;
        engine::GameObject* drillObject = nullptr;
        engine::TemplateRef hitSource{};
    };
    void Apply(const Def& def) {
        findTargets = def.findTargets;
        layerTarget = def.layerTarget;
        drillObject = def.drillObject;
        hitSource = def.hitSource;
    }

    static constexpr float kStep = 0.1f;

    engine::Ref<Collider_FindTarget> findTargets;
    std::uint32_t layerTarget = 0;
    engine::Ref<engine::GameObject> drillObject;
    engine::TemplateRef hitSource{};
    engine::Ref<Hero_Data> data;
    const DrillSawberAttackDatabase* database = nullptr;
    float ratioDamgers = 1.0f;
    bool isAttack = false;

    // The hero's damage times the table's ratio, never critical.
    Damager damager();
    // One cut of the drill with one packet.
    void Cut();
    void OnObjectInited() override;

    void Awake() override;
    void Start() override;

private:
    void OnTalentChanged(const std::any& argument);
    // One drill sequence per life: started when the hero is taken into play (and at its start),
    // unless one already runs.
    void KeepDrilling();
    static engine::Routine IEDrill(Drill_Sawber_Attack* self);
    engine::NotCopied<engine::Coroutine> drill_;
};
