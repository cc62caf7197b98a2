/*
 * Holds the run's numbers behind static accessors that look up the current instance on each call.
 * Start publishes the first values through the setters and then starts the clock coroutine, which
 * adds a second at a time. SetExp is the centre of the levelling: it turns surplus experience into
 * levels using GetExpForLevel and passes the result to SetLevel. Talents go out on the event bus
 * instead, because AddTalent and ReloadTalents post TalentChanged.
 */
#include "battle/run/GamePlay_Data.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/hero/Knot_Body.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/events/EventDispatcher.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TalentDatabase.h"

namespace {

GamePlay_Data* Run() { return GamePlay_Data::Instance.Get(); }

const std::map<TalentID, int> kNoTalents;
const std::vector<engine::Ref<Knot_Body>> kNoKnots;

// A talent missing from the table counts as lasting, so AddTalent records it.
bool IsConsumable(TalentID talentID) {
    const TalentDatabase* table = ResourcesData::GetTalentDatabase(talentID);
    return table && table->consume;
}

}  // namespace

void GamePlay_Data::Awake() { Instance = this; }

void GamePlay_Data::OnDestroy() {
    // An instance that has since taken over must not be cleared by the old one's end.
    if (Instance == this) Instance = nullptr;
}

void GamePlay_Data::Start() {
    // The level comes before the experience, since SetExp and ExpMax take their need from it.
    SetLevel(1);
    SetExp(0);
    SetGold(0);
    SetCountEnemiesKilled(0);
    StartCoroutine(IEClock(this));
}

engine::Routine GamePlay_Data::IEClock(GamePlay_Data* self) {
    SetTimeGame(engine::TimeSpan::Zero);
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        engine::TimeSpan t = self->timeGame;
        // The clock stands still while the boss acts, yet the signal below still fires each
        // second, so displays can refresh.
        if (!GamePlay_SpawnEnemies::IsBossAction()) t += engine::TimeSpan::FromSeconds(1);
        SetTimeGame(t);
    }
}

int GamePlay_Data::GetExpForLevel(int lv) const {
    // With exponent 1.2, level 2 gives 2.297, cut to 2, so 200; level 5 gives 6.898, so 600.
    const float power = std::pow(static_cast<float>(lv), valueDiamondForLevel);
    // Converting such a float to int is undefined, so it becomes a need of 0, which also stops the
    // climb in SetExp.
    if (!std::isfinite(power) || power >= 2147483648.0f || power <= -2147483648.0f) return 0;
    // The product is taken in 64 bits so that the limits below can catch an overflow.
    const std::int64_t need = static_cast<std::int64_t>(static_cast<int>(power)) * 100;
    if (need > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (need < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(need);
}

int GamePlay_Data::Exp() { return Run() ? Run()->exp.value() : 0; }

void GamePlay_Data::SetExp(int value) {
    GamePlay_Data* run = Run();
    if (!run) return;
    // At level 1, setting 350 pays 100 and then 200, which leaves 50 at level 3.
    const int start = run->level.value();
    int need = run->GetExpForLevel(start);
    if (need >= value) {
        run->exp = value;
        run->onExpChanged.Invoke();
        return;
    }
    int gained = 0;
    // A level that needs nothing would be gained for ever: a designer exponent that makes the
    // need fall to 0 stops the climb there instead of freezing the frame.
    while (value > need && need > 0) {
        run->exp = need;
        run->onExpChanged.Invoke();
        value -= need;
        ++gained;
        need = run->GetExpForLevel(start + gained);
    }
    // Written once after the climb, so several levels gained together raise a single level signal.
    SetLevel(start + gained);
    // The bar keeps showing the level full until the next change.
    run->exp = value;
}

int GamePlay_Data::ExpSave() { return Run() ? Run()->expSave.value() : 0; }
// This setter fires no signal, and neither does SetCountReborn.
void GamePlay_Data::SetExpSave(int value) {
    if (GamePlay_Data* run = Run()) run->expSave = value;
}

int GamePlay_Data::ExpMax() { return Run() ? Run()->GetExpForLevel(Run()->level.value()) : 0; }

int GamePlay_Data::Level() { return Run() ? Run()->level.value() : 0; }
void GamePlay_Data::SetLevel(int value) {
    if (GamePlay_Data* run = Run()) {
        run->level = value;
        run->onLevelChanged.Invoke();
    }
}

int GamePlay_Data::Gold() { return Run() ? Run()->gold.value() : 0; }
void GamePlay_Data::SetGold(int value) {
    if (GamePlay_Data* run = Run()) {
        run->gold = value;
        run->onGoldChanged.Invoke();
    }
}

int GamePlay_Data::CountEnemiesKilled() { return Run() ? Run()->countEnemies.value() : 0; }
void GamePlay_Data::SetCountEnemiesKilled(int value) {
    if (GamePlay_Data* run = Run()) {
        run->countEnemies = value;
        run->onCountEnemiesKilledChanged.Invoke();
    }
}

int GamePlay_Data::CountReborn() { return Run() ? Run()->countReborn.value() : 0; }
void GamePlay_Data::SetCountReborn(int value) {
    if (GamePlay_Data* run = Run()) run->countReborn = value;
}

engine::TimeSpan GamePlay_Data::TimeGame() { return Run() ? Run()->timeGame : engine::TimeSpan::Zero; }
void GamePlay_Data::SetTimeGame(engine::TimeSpan value) {
    if (GamePlay_Data* run = Run()) {
        run->timeGame = value;
        run->onTimeChanged.Invoke();
    }
}

void GamePlay_Data::AddTalent(TalentID talentID) {
    GamePlay_Data* run = Run();
    if (!run) return;
    // The level rises before the event, so a listener already reads the new one. A consumable is
    // posted too, with its level unchanged.
    if (!IsConsumable(talentID)) ++run->talentIDs[talentID];
    EventDispatcher::PostEvent(EventID::TalentChanged, talentID);
}

int GamePlay_Data::GetLevelTalent(TalentID talentID) {
    GamePlay_Data* run = Run();
    if (!run) return 0;
    // A lookup with find adds no entry; a zero entry would make ReloadTalents announce a talent
    // never taken.
    auto it = run->talentIDs.find(talentID);
    return it == run->talentIDs.end() ? 0 : it->second;
}

// This is the live map, so later talents show through it; the reference must not outlive the run.
const std::map<TalentID, int>& GamePlay_Data::GetTalents() { return Run() ? Run()->talentIDs : kNoTalents; }

void GamePlay_Data::ReloadTalents() {
    GamePlay_Data* run = Run();
    if (!run) return;
    // A listener may take a talent while hearing this; walk a copy so the map may change.
    const std::map<TalentID, int> talents = run->talentIDs;
    for (const auto& entry : talents) EventDispatcher::PostEvent(EventID::TalentChanged, entry.first);
}

void GamePlay_Data::AddDiamond(const std::string& type) {
    if (GamePlay_Data* run = Run()) ++run->diamonds[type];
}

void GamePlay_Data::RemoveDiamond(const std::string& type) {
    GamePlay_Data* run = Run();
    if (!run) return;
    auto it = run->diamonds.find(type);
    // A type never added stays absent instead of being entered by the removal.
    if (it != run->diamonds.end()) --it->second;
}

int GamePlay_Data::GetCountDiamond(const std::string& type) {
    GamePlay_Data* run = Run();
    if (!run) return 0;
    auto it = run->diamonds.find(type);
    return it == run->diamonds.end() ? 0 : it->second;
}

const std::vector<engine::Ref<Knot_Body>>& GamePlay_Data::KnotBodys() { return Run() ? Run()->knotBodys : kNoKnots; }

void GamePlay_Data::AddKnotBodys(Knot_Body& knot) {
    GamePlay_Data* run = Run();
    if (!run) return;
    for (const auto& k : run->knotBodys) {
        // Knots are compared by identity, so adding the same one twice keeps one entry.
        if (k == &knot) return;
    }
    run->knotBodys.emplace_back(knot);
}

