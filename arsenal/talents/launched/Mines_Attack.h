#pragma once
// Mines (mines): a volley sends the level's mines, one every 0.2 s, to random whole-degree points
// 3 units from the hero; each arms where it lands and blows up after the table's time, hurting
// everything within the level's range, then goes back to its pool.
#include "arsenal/weapons/TalentWeapon.h"
#include "battle/damage/Base_FindTarget.h"
#include "battle/movement/PointerMovement.h"
#include "core/tables/talents/MinesDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class Mines : public Base_FindTarget {
public:
    struct Def {
        engine::TemplateRef explosiveSource{};
        engine::GameObject* body = nullptr;
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        explosiveSource = def.explosiveSource;
        body = def.body;
        layerTarget = def.layerTarget;
    }

    engine::TemplateRef explosiveSource{};
    engine::Ref<engine::GameObject> body;
    float timeLife = 0.0f;
    float Range = 1.0f;
    Damager damager;
    engine::Ref<PointerMovement> pointerMovement;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }

    void Fire(const engine::Vector3& point);
    void Explosive();

    void Awake() override;
};

class Mines_Attack : public TalentWeapon<MinesDatabase, TalentID::mines> {
public:
    struct Def {
        engine::TemplateRef minesSource{};
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        minesSource = def.minesSource;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kGap = 0.2f;
    static constexpr float kThrow = 3.0f;

    engine::TemplateRef minesSource{};
    float range = 1.0f;
    int countMines = 0;

    // The table's time as it stands: the effect-time bonus does not reach mines.
    float timeLife() const override { return database ? database->timeLife : 0.0f; }
    Damager damager() override { return Packet(database ? database->ratioDamage : 1.0f); }
    void Attack() override;

protected:
    void OnLevel(int level) override;

private:
    static engine::Routine IEVolley(Mines_Attack* self);
};
