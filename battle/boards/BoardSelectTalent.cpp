/*
 * Deals talents into the board's slots, follows which were taken and closes the board so play can
 * go on. Init starts an opening: it resets the buttons and the selection, then Setup draws from
 * Pool without repeating an entry. AddItem records a taken slot, and ApplyStates derives every
 * slot's state and the buttons from itemsSelected alone. Rerolls run Setup again, but only while
 * nothing has been taken. Summary redraws the row of held talents from the run's data, also
 * whenever TalentChanged is raised.
 */
#include "battle/boards/BoardSelectTalent.h"

#include <algorithm>

#include "battle/boards/TalentElement.h"
#include "battle/boards/TalentPool.h"
#include "battle/boards/TalentSummaryElementMini.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_Heal.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/events/EventDispatcher.h"
#include "core/helpers/TextIcon.h"
#include "core/language/LanguageManager.h"
#include "core/state/GameSetup.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TalentDatabase.h"
#include "core/ui/GamePurchaser.h"
#include "engine/log/Log.h"
#include "engine/sequence/Waits.h"
#include "engine/text/Format.h"
#include "engine/time/Random.h"
#include "online/ads/WatchAds.h"

namespace {

template <typename Pred>
void DropIf(std::vector<TalentDatabase*>& pool, Pred pred) {
    pool.erase(std::remove_if(pool.begin(), pool.end(), pred), pool.end());
}

void ShowButton(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->gameObject().SetActive(on);
}

}  // namespace

void BoardSelectTalent::Apply(const Def& def) {
    elements.assign(def.elements.begin(), def.elements.end());
    talentSummaryElements.assign(def.talentSummaryElements.begin(), def.talentSummaryElements.end());
    buttonRerollAds = def.buttonRerollAds;
    buttonRerollCrystal = def.buttonRerollCrystal;
    buttonContinue = def.buttonContinue;
    priceRerollText = def.priceRerollText;
    canvasGroup = def.canvasGroup;
}

void BoardSelectTalent::Awake() {
    for (const auto& element : elements) {
        if (TalentElement* slot = element.Get()) slot->board = this;
    }
    if (engine::Text* text = priceRerollText.Get()) {
        text->SetText(engine::Format("{0}\n<size=120%>{1} {2}", language::LanguageManager::GetText("reroll"),
                                     TextIcon::gem, priceReroll));
    }
}

void BoardSelectTalent::Start() {
    EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any&) { Summary(); });
}

// The reroll buttons must be shown here, because ApplyStates only ever hides them. The selection
// is cleared before ApplyStates reads it, or the last opening's picks would mark the new slots.
void BoardSelectTalent::Init() {
    ShowButton(buttonRerollAds, true);
    ShowButton(buttonRerollCrystal, true);
    ShowButton(buttonContinue, false);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = true;
    itemsSelected.clear();
    const bool dealt = Setup();
    Summary();
    ApplyStates();
    // A run that holds every talent at the top, with no one-time talent to give instead: an
    // empty board would leave the game paused with nothing to press.
    if (!dealt) {
        engine::LogInfo("BoardSelectTalent: nothing left to offer; play goes on");
        Close();
    }
}

// Narrows the full table step by step to what may be offered now. Null entries go first, since the
// later filters dereference each one.
std::vector<TalentDatabase*> BoardSelectTalent::Pool() const {
    const std::vector<TalentDatabase*>& all = ResourcesData::GetTalentDatabases();
    std::vector<TalentDatabase*> pool(all.begin(), all.end());
    DropIf(pool, [](const TalentDatabase* t) { return t == nullptr; });
    if (GameSetup::gameMode == GameMode::normal) {
        DropIf(pool, [](const TalentDatabase* t) { return t->stageRequire > GameSetup::stageSelected; });
    }
    const HeroID hero = talentpool::CurrentHero();
    // Leaves out other heroes' talents, those already at the top level and the one-time ones,
    // which come in only through the fallback below.
    DropIf(pool, [hero](const TalentDatabase* t) {
        return (t->heroID != HeroID::none && t->heroID != hero) ||
               GamePlay_Data::GetLevelTalent(t->talentID) >= talentpool::kTopLevel || t->consume;
    });
    const std::map<TalentID, int>& held = GamePlay_Data::GetTalents();
    // The summary row's size is also the limit on different talents: with six cells and six
    // talents held, only those six can still be offered, as upgrades.
    if (held.size() >= talentSummaryElements.size()) {
        DropIf(pool, [&held](const TalentDatabase* t) { return held.find(t->talentID) == held.end(); });
    }
    if (pool.empty()) pool = talentpool::Consumables();
    return pool;
}

bool BoardSelectTalent::Setup() {
    std::vector<TalentDatabase*> pool = Pool();
    // Taken before the loop, which may empty the pool while dealing; the result tells Init whether
    // there was anything to offer.
    const bool dealt = !pool.empty();
    const HeroID hero = talentpool::CurrentHero();
    const bool normal = GameSetup::gameMode == GameMode::normal;
    for (const auto& element : elements) {
        TalentElement* slot = element.Get();
        if (!slot) continue;
        // When the pool runs out before the slots do, the remaining slots are hidden: two talents
        // for three slots leave the third one off.
        slot->gameObject().SetActive(!pool.empty());
        if (pool.empty()) continue;
        std::vector<TalentDatabase*> own;
        for (TalentDatabase* t : pool) {
            if (hero != HeroID::none && t->heroID == hero) own.push_back(t);
        }
        TalentDatabase* taken = nullptr;
        // The chance is for a draw among the hero's own talents only. A failed roll still draws
        // from the whole pool, own ones included: with 2 of 10 being own and magnetic not stepping
        // in, a slot gets one in 25 + 75 * 0.2 = 40 percent of cases.
        const int ownChance = GameSetup::gameMode == GameMode::tryHero ? 40 : 25;
        if (!own.empty() && engine::Random::Range(0, 100) < ownChance) {
            taken = own[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(own.size())))];
        } else {
            auto magnetic = std::find_if(pool.begin(), pool.end(),
                                         [](const TalentDatabase* t) { return t->talentID == TalentID::magnetic; });
            // Early normal stages favour magnetic: 30 percent at stage 1, 5 at stage 6, and
            // nothing extra from stage 7, where the bound reaches 0. The roll is made only if the
            // talent is in the pool, so reordering these tests would change a seeded run's
            // sequence.
            if (normal && magnetic != pool.end() &&
                engine::Random::Range(0, 100) < 35 - 5 * GameSetup::stageSelected) {
                taken = *magnetic;
            } else {
                taken = pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
            }
        }
        // Removing the drawn entry keeps it from being dealt to a later slot.
        pool.erase(std::find(pool.begin(), pool.end(), taken));
        slot->Setup(taken->talentID);
    }
    return dealt;
}

// Walks the held talents in TalentID order beside the cells. The iterator moves on even past a
// missing cell, so later talents keep their places; cells beyond the last talent are hidden.
void BoardSelectTalent::Summary() {
    const std::map<TalentID, int>& held = GamePlay_Data::GetTalents();
    auto it = held.begin();
    for (const auto& entry : talentSummaryElements) {
        TalentSummaryElementMini* mini = entry.Get();
        const TalentDatabase* table = it != held.end() ? ResourcesData::GetTalentDatabase(it->first) : nullptr;
        if (it != held.end()) ++it;
        if (!mini) continue;
        mini->gameObject().SetActive(table != nullptr);
        if (table && mini->preview) mini->preview->SetSprite(table->icon);
    }
}

void BoardSelectTalent::AddItem(TalentElement& slot) {
    itemsSelected.emplace_back(&slot);
    Summary();
    ApplyStates();
}

void BoardSelectTalent::ApplyStates() {
    const std::size_t taken = itemsSelected.size();
    for (const auto& element : elements) {
        TalentElement* slot = element.Get();
        if (!slot) continue;
        const bool mine = std::any_of(itemsSelected.begin(), itemsSelected.end(),
                                      [slot](const engine::Ref<TalentElement>& s) { return s.Get() == slot; });
        int state = TalentElement::kStateOpen;
        // With nothing taken all slots are open. After one pick the others are offered for a
        // video, and after two they are done.
        if (taken > 0) state = mine ? TalentElement::kStateTaken
                                    : (taken < 2 ? TalentElement::kStateByVideo : TalentElement::kStateDone);
        slot->SetState(state);
    }
    // A new deal would replace the talents in slots already taken, so rerolling ends with the
    // first pick.
    if (taken > 0) {
        ShowButton(buttonRerollAds, false);
        ShowButton(buttonRerollCrystal, false);
    }
    ShowButton(buttonContinue, taken > 0);
}

// The payment may come back after the board is gone or a talent was taken, so both are checked
// before dealing again. Hiding the button limits this reroll to one per opening, until Init shows
// it again.
void BoardSelectTalent::RerollByGem() {
    engine::Ref<BoardSelectTalent> self(this);
    GamePurchaser::UseGem(priceReroll, [self] {
        BoardSelectTalent* board = self.Get();
        if (!board || board->hasSelected()) return;
        ShowButton(board->buttonRerollCrystal, false);
        board->Setup();
    });
}

// Follows the same rules as the gem reroll but hides only its own button, so an opening can have
// one reroll of each kind.
void BoardSelectTalent::RerollByAds() {
    engine::Ref<BoardSelectTalent> self(this);
    WatchAds::WatchRewardedVideo([self] {
        BoardSelectTalent* board = self.Get();
        if (!board || board->hasSelected()) return;
        ShowButton(board->buttonRerollAds, false);
        board->Setup();
    });
}

void BoardSelectTalent::Close() {
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) controller->CloseBoard(kBoardName);
}

// Closes at once, then heals by the upgrade's share of full health: 5 percent of 400 gives 20. A
// missing upgrade or a value of zero heals nothing.
void BoardSelectTalent::CloseDelay() {
    Close();
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    const GeneralUpgradeDatabase* upgrade =
        ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::healOnSelectTalent);
    const float percent = upgrade ? upgrade->GetCurrentValue() : 0.0f;
    if (percent <= 0.0f) return;
    Hero_Heal* heal = hero->GetComponent<Hero_Heal>();
    const Hero_Data* data = hero->GetComponent<Hero_Data>();
    if (heal && data) heal->Heal(data->maxHp * percent / 100.0f);
}

void BoardSelectTalent::IECloseDelay() { StartCoroutine(IEClose(this)); }

// Input is off during the half second, so no further press lands on the slots. The wait runs on
// real time because play is paused under the board and a game-time wait could stall.
engine::Routine BoardSelectTalent::IEClose(BoardSelectTalent* self) {
    if (engine::CanvasGroup* group = self->canvasGroup.Get()) group->interactable = false;
    co_await engine::WaitForSecondsRealtime(0.5f);
    if (engine::CanvasGroup* group = self->canvasGroup.Get()) group->interactable = true;
    self->Close();
}

// An index out of range gives null, as does a slot whose element is gone.
TalentElement* BoardSelectTalent::GetElement(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) return nullptr;
    return elements[static_cast<std::size_t>(index)].Get();
}
