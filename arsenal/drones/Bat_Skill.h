#pragma once
// Bat's skill: a burst of 11 shots, `timedelay` apart, at the nearest enemy within 7 of the drone
// (each a little off to the side), or sideways from the drone when there is none. Its finder is
// its own, so the skill's reach never bounds the basic attack.
#include "arsenal/drones/Drone_FindTarget.h"
#include "arsenal/drones/Drone_Skill.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"

class Bat_Skill : public Drone_Skill {
public:
    struct Def {
        engine::TemplateRef bulletSource{};
        Drone_FindTarget* findTarget = nullptr;
        float timedelay = 0.1f;
    };
    void Apply(const Def& def) {
        bulletSource = def.bulletSource;
        findTarget = def.findTarget;
        timedelay = def.timedelay;
    }

    static constexpr float kRange = 7.0f;
    static constexpr int kShots = 10;
    static constexpr float kSpread = 0.5f;

    engine::TemplateRef bulletSource{};
    engine::Ref<Drone_FindTarget> findTarget;
    float timedelay = 0.1f;
    engine::Ref<engine::GameObject> target;
    // Shots left of the running burst, less one.
    int timeCast = 0;

    void Update() override;

protected:
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;

private:
    void Shoot();
    static engine::Routine IEFire(Bat_Skill* self);
};
