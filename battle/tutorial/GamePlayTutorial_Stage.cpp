/*
 * Start launches three coroutines that run side by side: steering and talks, the hero's skill, and
 * the first talent offer. Each waits for its moment, raises what the player should touch above the
 * dimming, points the shared hand at it, waits for the player to act, then takes both back. Talks
 * and the offer pause play through GamePlay_Controller, while the skill step freezes the tutorial
 * clock. Since a wait can outlast its target, objects are held as Ref and tested again after it,
 * and a target that has gone also ends the wait.
 */
#include "battle/tutorial/GamePlayTutorial_Stage.h"

#include "battle/boards/BoardCharacterTalking.h"
#include "battle/boards/BoardSelectTalent.h"
#include "battle/boards/TalentElement.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/helpers/UIActivateTutorial.h"
#include "core/language/LanguageManager.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/Description.h"
#include "core/ui/Popup_UIs.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/sequence/Waits.h"
#include "engine/ui/Button.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/loading/SkillLoader.h"
#include "battle/movement/Joystick.h"
#include "battle/run/ExpCatcher.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/state/GameSetup.h"
#include "core/time/TimeGame.h"
#include "engine/object/FindObjects.h"

namespace {

// The first three are counted with WaitForSeconds, the last on the real clock.
constexpr float kTalkAfter = 3.0f;
constexpr float kSkillAfter = 94.0f;
constexpr float kSkillAgainAfterBoss = 15.0f;
constexpr float kButtonsRest = 0.5f;

// Without a board host nothing counts as open, so waits for a free screen pass.
bool BoardOpen() { return Board_UIs::Instance && Board_UIs::Instance->IsBoardOpening(); }

// Opens the talk board over paused play and starts the line.
engine::GameObject* Talk(const char* board, const char* key) {
    GamePlay_Controller* controller = GamePlay_Controller::Instance.Get();
    engine::GameObject* opened = controller ? controller->OpenAndReturnBoard(board) : nullptr;
    // A board without this component is still returned, only with no line spoken.
    if (auto* talk = opened ? opened->GetComponent<BoardCharacterTalking>() : nullptr) {
        talk->Setup(language::LanguageManager::GetText(key));
    }
    return opened;
}

}  // namespace

bool GamePlayTutorial_Stage::Shown() { return GameSetup::stageSelected == 1 && GameSetup::gameMode == GameMode::normal; }

void GamePlayTutorial_Stage::Awake() {
    if (!Instance) Instance = this;
}

void GamePlayTutorial_Stage::OnDestroy() {
    // A second tutorial that never became the instance must not clear it.
    if (Instance == this) Instance = nullptr;
}

void GamePlayTutorial_Stage::Start() {
    // Elsewhere no routine starts, and the component stays idle.
    if (!Shown()) return;
    // Unset in the scene: the hero's skill button and the HUD's experience bar of this stage.
    if (!buttonSkillHero) {
        const GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance.Get();
        if (SkillLoader* skill = loader ? loader->heroSkillLoader.Get() : nullptr) buttonSkillHero = &skill->gameObject();
    }
    if (!expCatcherObj) {
        if (auto* bar = engine::FindObjectOfType<ExpCatcher>()) expCatcherObj = &bar->gameObject();
    }
    StartCoroutine("IESteer", IESteer(this));
    StartCoroutine("IESkill", IESkill(this));
    StartCoroutine("IEFirstTalent", IEFirstTalent(this));
}

void GamePlayTutorial_Stage::HandOff() {
    if (Hand* h = hand.Get()) h->Off();
}

// Waits on the real clock because the talent offer holds play paused, where game time would not
// advance.
engine::Routine GamePlayTutorial_Stage::IEButtonsRest() {
    UIActivateTutorial::ActiveOnly(nullptr);
    co_await engine::WaitForSecondsRealtime(kButtonsRest);
    UIActivateTutorial::ActiveAll();
}

engine::Routine GamePlayTutorial_Stage::IESteer(GamePlayTutorial_Stage* self) {
    // Steering is off until the talk, so the first movement is the answer to the hint.
    if (Joystick* stick = Joystick::Instance.Get()) stick->SetActive(false);
    co_await engine::WaitForSeconds(kTalkAfter);
    co_await engine::WaitForEndOfFrame();
    // The talk waits for a free screen: first no board, then no popup.
    co_await engine::WaitUntil([] { return !BoardOpen(); });
    co_await engine::WaitUntil([] { return !Popup_UIs::IsPopupOpening(); });

    const engine::Ref<engine::GameObject> talk = Talk("BoardHeroTalking", "hero_talking");
    const engine::Ref<Joystick> stick = Joystick::Instance.Get();
    if (stick) {
        stick->SetActive(true);
        const engine::Vector3 at = stick->transform().position();
        // The drag goes 1 right and 2 up from the stick, about 2.24 units, which takes the hand
        // some 1.1 s at its speed of 2.
        if (self->hand) self->hand->Hint(at, {at.x + 1.0f, at.y + 2.0f, at.z}, true);
        UIActivateTutorial::SetLayer(stick->gameObject(), kLayerRaised);
    }
    if (talk) UIActivateTutorial::SetLayer(*talk.Get(), kLayerRaised);
    // Without a joystick nobody could ever move, and the talk would hold play for good.
    co_await engine::WaitUntil([stick] { return !stick || stick->direction().sqrMagnitude() >= 1e-10f; });

    // Closed through the controller, which also lets play go on if no other board is open.
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) controller->CloseBoard("BoardHeroTalking");
    self->HandOff();
    if (talk) UIActivateTutorial::RemoveLayer(*talk.Get());
    if (stick) UIActivateTutorial::RemoveLayer(stick->gameObject());

    // The second half of the same routine: the boss's talk cannot come before the steering lesson
    // is done.
    co_await engine::WaitUntil([] { return GamePlay_SpawnEnemies::IsBossAction(); });
    co_await engine::WaitForSeconds(kTalkAfter);
    Talk("BoardBossTalking", "boss_talking");
}

engine::Routine GamePlayTutorial_Stage::IEFirstTalent(GamePlayTutorial_Stage* self) {
    constexpr const char* kBoard = BoardSelectTalent::kBoardName;
    co_await engine::WaitUntil([] { return Board_UIs::Instance && Board_UIs::Instance->IsBoardOpening(kBoard); });
    GamePlay_Controller* controller = GamePlay_Controller::Instance.Get();
    // The board is already open; this call fetches its object and pauses play. Its name may now
    // stand twice in the controller's list, which one CloseBoard clears.
    engine::GameObject* opened = controller ? controller->OpenAndReturnBoard(kBoard) : nullptr;
    BoardSelectTalent* found = opened ? opened->GetComponent<BoardSelectTalent>() : nullptr;
    if (!found) {
        engine::LogWarning("GamePlayTutorial_Stage: no talent offer to point at");
        co_return;
    }
    // The plain pointers serve only up to the first wait below; after it, the board is reached
    // through this Ref.
    const engine::Ref<BoardSelectTalent> board = found;
    TalentElement* hinted = found->GetElement(kHintedSlot);
    engine::Button* select = hinted ? hinted->ButtonSelect() : nullptr;
    const engine::Ref<engine::Button> selectButton = select;
    const engine::Vector3 selectAt = select ? select->transform().position() : engine::Vector3{};
    bool dealt = true;
    for (std::size_t i = 0; i < kFirstOffer.size(); ++i) {
        if (TalentElement* element = found->GetElement(static_cast<int>(i))) {
            // Overwrites what the slots held: magnet in 0, magnetic in 1, where the hand will
            // point, and sawBlade in 2.
            element->Setup(kFirstOffer[i]);
        } else {
            // The other slots are still dealt and the tutorial goes on; only a warning is logged.
            dealt = false;
        }
    }
    if (!dealt) engine::LogWarning("GamePlayTutorial_Stage: the first offer could not be fixed");
    co_await IEButtonsRest();

    // If the popup does not open, the experience step is skipped and the pick still follows.
    if (auto* popup = Popup_UIs::OpenPopup<Description>("DescriptionExp")) {
        engine::GameObject* bar = self->expCatcherObj.Get();
        const engine::Vector3 at = bar ? bar->transform().position() : engine::Vector3{};
        // The text sits 2.5 below the bar: with the bar at height 9 it stands at 6.5.
        popup->Setup({at.x, at.y - 2.5f, at.z}, language::LanguageManager::GetText("notice_exp"));
        // One layer above the popup, and kept there until the talent is picked, not just until the
        // popup closes.
        if (bar) UIActivateTutorial::SetLayer(*bar, kLayerExpBar);
        UIActivateTutorial::SetLayer(popup->gameObject(), kLayerRaised);
        const engine::Ref<Description> shown = popup;
        co_await engine::WaitUntil([shown] { return !shown || !shown->gameObject().activeInHierarchy(); });
        if (shown) UIActivateTutorial::RemoveLayer(shown->gameObject());
    }
    co_await IEButtonsRest();

    // The board may have gone during the popup or the rests.
    if (!board) co_return;
    TalentElement* slotElement = board->GetElement(kHintedSlot);
    const engine::Ref<engine::GameObject> slotObj = slotElement ? &slotElement->gameObject() : nullptr;
    if (selectButton && self->hand) self->hand->Hint(selectAt);
    if (slotObj) UIActivateTutorial::SetLayer(*slotObj.Get(), kLayerRaised);
    // Any pick counts, not only the slot pointed at.
    co_await engine::WaitUntil([board] { return !board || board->hasSelected(); });
    self->HandOff();
    if (slotObj) UIActivateTutorial::RemoveLayer(*slotObj.Get());
    if (engine::GameObject* bar = self->expCatcherObj.Get()) UIActivateTutorial::RemoveLayer(*bar);
    co_await IEButtonsRest();

    engine::Button* next = board ? board->ButtonContinue() : nullptr;
    if (!next) co_return;
    const engine::Ref<engine::GameObject> nextButton = &next->gameObject();
    // The button may still be hidden after the pick, so the hand waits for it to appear, and below
    // for it to disappear again.
    co_await engine::WaitUntil([nextButton] { return !nextButton || nextButton->activeInHierarchy(); });
    if (!nextButton) co_return;
    if (self->hand) self->hand->Hint(nextButton->transform().position());
    UIActivateTutorial::SetLayer(*nextButton.Get(), kLayerRaised);
    co_await engine::WaitUntil([nextButton] { return !nextButton || !nextButton->activeInHierarchy(); });
    if (nextButton) UIActivateTutorial::RemoveLayer(*nextButton.Get());
    self->HandOff();
}

engine::Routine GamePlayTutorial_Stage::IESkill(GamePlayTutorial_Stage* self) {
    co_await engine::WaitForSeconds(kSkillAfter);
    engine::GameObject* button = self->buttonSkillHero.Get();
    const engine::Ref<SkillLoader> loader = button ? button->GetComponent<SkillLoader>() : nullptr;
    // Without a button carrying a SkillLoader there is nothing to teach, and the clock is never
    // touched.
    if (!loader) co_return;
    for (int round = 0; round < 2; ++round) {
        // The first lesson comes right after the opening delay, the second 15 s into the boss
        // fight.
        if (round > 0) {
            co_await engine::WaitUntil([] { return GamePlay_SpawnEnemies::IsBossAction(); });
            co_await engine::WaitForSeconds(kSkillAgainAfterBoss);
        }
        // A skill without a condition counts as ready.
        co_await engine::WaitUntil([loader] { return !loader || !loader->condition || loader->condition(); });
        if (!loader) co_return;
        const int noted = loader->Quantity();
        // Must come before the freeze: with no use left the quantity could not drop, and the wait
        // below would hold play.
        if (noted <= 0) co_return;
        UIActivateTutorial::SetLayer(loader->gameObject(), kLayerRaised);
        if (self->hand) self->hand->Hint(loader->transform().position());
        TimeGame::SetTimeTutorial(0.0f);
        // A use shows as a lower quantity: noted at 2, the wait ends at 1.
        co_await engine::WaitUntil([loader, noted] { return !loader || loader->Quantity() < noted; });
        // Runs even if the loader has gone, or the tutorial clock would stay at 0.
        TimeGame::SetTimeTutorial(1.0f);
        if (loader) UIActivateTutorial::RemoveLayer(loader->gameObject());
        self->HandOff();
    }
}
