#pragma once
// The first stage's tutorial, every time stage 1 is played in the normal mode: steering with the
// joystick while the hero talks (and the boss's words when it comes), the hero's skill shown
// twice with play frozen until it is used, and the first talent offer dealt and pointed at.
#include <array>

#include "battle/boards/BoardSelectTalent.h"
#include "battle/boards/TalentElement.h"
#include "battle/stage/GamePlay_Controller.h"
#include "battle/tutorial/Hand.h"
#include "battle/tutorial/TalentOfferHooks.h"
#include "core/helpers/UIActivateTutorial.h"
#include "core/language/LanguageManager.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/Description.h"
#include "core/ui/Popup_UIs.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Waits.h"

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
    template <typename Board = BoardSelectTalent>
    static engine::Routine IEFirstTalent(GamePlayTutorial_Stage* self);

    void HandOff();
    // No button reacts for a moment, so a touch meant for the last hint does not land on the next.
    static engine::Routine IEButtonsRest();
};

template <typename Board>
engine::Routine GamePlayTutorial_Stage::IEFirstTalent(GamePlayTutorial_Stage* self) {
    using Hooks = TalentOfferHooks<Board>;
    constexpr const char* kBoard = "BoardSelectTalent";
    co_await engine::WaitUntil([] { return Board_UIs::Instance && Board_UIs::Instance->IsBoardOpening(kBoard); });
    GamePlay_Controller* controller = GamePlay_Controller::Instance.Get();
    engine::GameObject* opened = controller ? controller->OpenAndReturnBoard(kBoard) : nullptr;
    Board* found = opened ? opened->GetComponent<Board>() : nullptr;
    if (!found) {
        engine::LogWarning("GamePlayTutorial_Stage: no talent offer to point at");
        co_return;
    }
    const engine::Ref<Board> board = found;
    engine::GameObject* select = Hooks::SelectButton(*found, kHintedSlot);
    const engine::Ref<engine::GameObject> selectButton = select;
    const engine::Vector3 selectAt = select ? select->transform().position() : engine::Vector3{};
    if (!Hooks::Deal(*found, kFirstOffer)) engine::LogWarning("GamePlayTutorial_Stage: the first offer could not be fixed");
    co_await IEButtonsRest();

    if (auto* popup = Popup_UIs::OpenPopup<Description>("DescriptionExp")) {
        engine::GameObject* bar = self->expCatcherObj.Get();
        const engine::Vector3 at = bar ? bar->transform().position() : engine::Vector3{};
        popup->Setup({at.x, at.y - 2.5f, at.z}, language::LanguageManager::GetText("notice_exp"));
        if (bar) UIActivateTutorial::SetLayer(*bar, kLayerExpBar);
        UIActivateTutorial::SetLayer(popup->gameObject(), kLayerRaised);
        const engine::Ref<Description> shown = popup;
        co_await engine::WaitUntil([shown] { return !shown || !shown->gameObject().activeInHierarchy(); });
        if (shown) UIActivateTutorial::RemoveLayer(shown->gameObject());
    }
    co_await IEButtonsRest();

    if (!board) co_return;
    engine::GameObject* slot = Hooks::Slot(*board.Get(), kHintedSlot);
    const engine::Ref<engine::GameObject> slotObj = slot;
    if (selectButton && self->hand) self->hand->Hint(selectAt);
    if (slot) UIActivateTutorial::SetLayer(*slot, kLayerRaised);
    co_await engine::WaitUntil([board] { return !board || Hooks::HasSelected(*board.Get()); });
    self->HandOff();
    if (slotObj) UIActivateTutorial::RemoveLayer(*slotObj.Get());
    if (engine::GameObject* bar = self->expCatcherObj.Get()) UIActivateTutorial::RemoveLayer(*bar);
    co_await IEButtonsRest();

    engine::GameObject* next = board ? Hooks::ContinueButton(*board.Get()) : nullptr;
    if (!next) co_return;
    const engine::Ref<engine::GameObject> nextButton = next;
    co_await engine::WaitUntil([nextButton] { return !nextButton || nextButton->activeInHierarchy(); });
    if (!nextButton) co_return;
    if (self->hand) self->hand->Hint(nextButton->transform().position());
    UIActivateTutorial::SetLayer(*nextButton.Get(), kLayerRaised);
    co_await engine::WaitUntil([nextButton] { return !nextButton || !nextButton->activeInHierarchy(); });
    if (nextButton) UIActivateTutorial::RemoveLayer(*nextButton.Get());
    self->HandOff();
}
