#pragma once
// The first stage's tutorial, every time stage 1 is played in the normal mode: steering with the
// joystick while the hero talks (and the boss's words when it comes), the hero's skill shown
// twice with play frozen until it is used, and the first talent offer dealt and pointed at.
#include <array>

#include "battle/tutorial/Hand.h"
#include "core/state/GameEnums.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"

class GamePlayTutorial_Stage : public engine::Behaviour {
public:
    struct Def {
        Hand* hand = nullptr;
        engine::GameObject* buttonSkillHero = nullptr;
        engine::GameObject* expCatcherObj = nullptr;
    };
    void Apply(const Def& def) {
        hand = def.hand;
        buttonSkillHero = def.buttonSkillHero;
        expCatcherObj = def.expCatcherObj;
    }

    // The first one made.
    static inline engine::Ref<GamePlayTutorial_Stage> Instance;

    // The first offer every new player sees, slot by slot; the hint points at the middle one.
    static constexpr std::array<TalentID, 3> kFirstOffer{TalentID::magnet, TalentID::magnetic, TalentID::sawBlade};
    static constexpr int kHintedSlot = 1;
    // Layers above the dimming.
    static constexpr int kLayerRaised = 3;
    static constexpr int kLayerExpBar = 4;

    engine::Ref<Hand> hand;
    engine::Ref<engine::GameObject> buttonSkillHero;
    engine::Ref<engine::GameObject> expCatcherObj;

    // Stage 1 of the normal mode, at any difficulty.
    static bool Shown();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static engine::Routine IESteer(GamePlayTutorial_Stage* self);
    static engine::Routine IESkill(GamePlayTutorial_Stage* self);
    static engine::Routine IEFirstTalent(GamePlayTutorial_Stage* self);

    void HandOff();
    // No button reacts for a moment, so a touch meant for the last hint does not land on the next.
    static engine::Routine IEButtonsRest();
};
