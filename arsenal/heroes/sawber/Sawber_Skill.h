#pragma once
// Sawber's skill: for the skill's time a ring of saws flies out 5 units from him and back every
// 0.5 s, the ring turning a little between rings. He stays open to the level-up offer meanwhile:
// nothing here marks the skill as running.
#include <cstdint>

#include "battle/hero/Hero_Skill.h"
#include "engine/assets/Templates.h"

class Sawber_Skill : public Hero_Skill {
public:
    struct Def {
        engine::TemplateRef sawSource{};
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        sawSource = def.sawSource;
        layerTarget = def.layerTarget;
    }

    static constexpr float kRadius = 5.0f;
    static constexpr float kStep = 0.5f;
    // Radians a second that the ring turns, counted once per ring.
    static constexpr float kTurn = 5.0f;

    engine::TemplateRef sawSource{};
    std::uint32_t layerTarget = 0;

    // The hero's current skill duration and ring size.
    float timeAction() const;
    int countSaw() const;

    void Action() override;
    // One ring at angle offset `phi` (radians).
    void Ring(float phi);

private:
    static engine::Routine IESkill(Sawber_Skill* self);
    static engine::Routine IERings(Sawber_Skill* self);
};
