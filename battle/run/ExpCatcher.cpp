/*
 * Turns the run's experience and level signals into the bar, the level text and talent offers.
 * Awake settles whether the stage opens with an offer; Start subscribes and, if so, also runs the
 * level handler once itself. That handler compares the level with levelCurrent and starts a
 * coroutine with one pass per level gained.
 */
#include "battle/run/ExpCatcher.h"

#include <string>

#include "battle/boards/BoardSelectTalent.h"
#include "battle/hero/Hero_Skill.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/state/GameSetup.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/ui/Board_UIs.h"

namespace {

constexpr const char* kBoard = "BoardSelectTalent";

// A missing hero or skill component counts as not casting, so offers are not held back by it.
bool HeroSkilling() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    const Hero_Skill* skill = hero ? hero->GetComponent<Hero_Skill>() : nullptr;
    return skill && skill->IsSkilling();
}

bool OfferOnScreen() {
    const Board_UIs* boards = Board_UIs::Instance.Get();
    return boards && boards->IsBoardOpening(kBoard);
}

}  // namespace

void ExpCatcher::Awake() {
    const GeneralUpgradeDatabase* upgrade =
        ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::selectTalentImediate);
    selectAwake = upgrade && upgrade->activate() &&
                  (GameSetup::stageSelected >= 2 || GameSetup::gameMode != GameMode::normal);
}

void ExpCatcher::Start() {
    if (GamePlay_Data* run = GamePlay_Data::Instance.Get()) {
        run->onExpChanged.AddListener(*this, [this] { OnExpChanged(); });
        run->onLevelChanged.AddListener(*this, [this] { OnLevelChanged(); });
    }
    // If the level still reads 0 here, levelCurrent drops from 1 to 0, and the run's own
    // SetLevel(1) then counts as one level gained: the opening offer.
    if (selectAwake) OnLevelChanged();
}

void ExpCatcher::OnExpChanged() {
    const int need = GamePlay_Data::ExpMax();
    if (engine::ui::Image* bar = expBar.Get()) {
        // A need of 0 shows an empty bar instead of dividing by zero.
        bar->SetFillAmount(need != 0 ? static_cast<float>(GamePlay_Data::Exp()) / static_cast<float>(need) : 0.0f);
    }
    if (engine::GameObject* highlight = highlightObj.Get()) highlight->SetActive(true);
}

void ExpCatcher::OnLevelChanged() {
    const int level = GamePlay_Data::Level();
    if (engine::Text* text = levelText.Get()) text->SetText("Lv" + std::to_string(level));
    if (level <= 1 && !selectAwake) return;
    // A jump from level 3 to 5 queues two offers.
    if (level - levelCurrent > 0) StartCoroutine(IEOffers(level - levelCurrent));
    levelCurrent = level;
}

engine::Routine ExpCatcher::IEOffers(int count) {
    for (int i = 0; i < count; ++i) {
        co_await engine::WaitUntil([] { return !HeroSkilling() && !OfferOnScreen(); });
        GamePlay_Controller* controller = GamePlay_Controller::Instance.Get();
        // Once the game has ended, the remaining offers pass by unopened.
        if (!controller || controller->endGame()) continue;
        engine::GameObject* board = controller->OpenAndReturnBoard(kBoard);
        if (auto* offer = board ? board->GetComponent<BoardSelectTalent>() : nullptr) offer->Init();
    }
}
