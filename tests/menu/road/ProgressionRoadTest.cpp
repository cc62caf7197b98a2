// A returning player's road through the progression pages, all by the player's own taps: a row
// of general upgrades, a merge and two pieces worn, two companions placed, then stage 1 played by
// the automatic player, where what was bought shows in the hero's health and in the hits it takes.
#include "core/startup/StartupFixture.h"

#include <memory>

#include "battle/autoplay/AutoPlayer.h"
#include "battle/damage/Base_Shield.h"
#include "battle/damage/Damager.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_Immune.h"
#include "battle/hero/Hero_TakeDamage.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/GameSettings.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TableAssets.h"
#include "engine/object/GameObject.h"
#include "engine/text/WallClock.h"
#include "engine/ui/UiDriver.h"
#include "menu/heroes/TabHeroes.h"

namespace menutest {
namespace {

constexpr const char* kTree = "Canvas/Tabs/TabUpgrade";
constexpr const char* kEquipment = "Canvas/Tabs/TabHeroes/PageEquipment";
constexpr const char* kMerge = "Canvas/Boards/BoardEquipmentMerge";
constexpr const char* kTeam = "Canvas/Boards/BoardHeroTeam";

class ProgressionRoadTest : public startuptest::StartupFixture {
protected:
    void SetUp() override {
        std::unique_ptr<ResourcesData> content = TableAssets::Read<ResourcesData>("ResourcesData");
        ASSERT_NE(content, nullptr);
        engine::Resources::Add("ResourcesData", std::move(*content));
    }
    void TearDown() override {
        if (hero && damageBefore > 0) hero->data->damage = damageBefore;
        if (GameSettings* settings = GameSettings::Instance()) settings->fastSpawnBoss = false;
    }
    void Tap(const std::string& path) {
        const engine::ui::ClickOutcome outcome = engine::ui::Click(path);
        ASSERT_TRUE(outcome.clicked()) << path << ": " << outcome.message;
        rt.Step(1);
    }
    static EquipmentDatabase& Kind(EquipmentID kind) { return *ResourcesData::GetEquipmentDatabase(kind); }
    static void Own(EquipmentID kind, const std::string& id, int rank) {
        Kind(kind).SetEquipmentProperty(id, {.rank = rank, .level = 1, .slotEquipped = -1});
        Kind(kind).AddEquipment(id);
    }
    static float UpgradeValue(GeneralUpgradeID id) { return ResourcesData::GetGeneralUpgradeDatabase(id)->GetCurrentValue(); }

    HeroDatabase* hero = nullptr;
    float damageBefore = 0.0f;
};

TEST_F(ProgressionRoadTest, UpgradesPiecesAndCompanionsAllActInStageOne) {
    GameDatas::SetIsPrivacyPolicy(true);
    GameDatas::SetStageCurrent(2);
    // A player who has had the menu tutorial already.
    GameDatas::ClearTutorial(TutorialID::menu_stage_2);
    GameDatas::SetNumberOpenGame(1);
    // Today's gift is taken, so nothing pops over the menu on the way in.
    GameDatas::SetTimeTargetDailyGift(engine::WallClock::Current().Now().AddHours(24));
    GameDatas::SetGold(50000);
    GameDatas::SetGem(5000);
    GameDatas::UnlockHero(HeroID::hero3);
    GameDatas::UnlockHero(HeroID::hero5);
    Own(EquipmentID::armor, "3000001", 1);
    Own(EquipmentID::armor, "3000002", 1);
    Own(EquipmentID::gun, "1000001", 2);
    hero = ResourcesData::GetHeroDatabase(HeroID::hero1);
    ASSERT_TRUE(hero && hero->data);

    Launch();
    ASSERT_TRUE(StepUntilScene("GameStart"));
    Tap("Canvas/ButtonContinue");
    ASSERT_TRUE(StepUntilScene("GameMenu"));
    rt.Step(5);
    // What pops on the way in (the quests, with rewards waiting) is closed as a player would.
    for (const std::string& board : engine::ui::OpenBoards("Canvas/Boards")) {
        Tap("Canvas/Boards/" + board + "/Panel/ButtonClose");
    }
    ASSERT_TRUE(engine::ui::OpenBoards("Canvas/Boards").empty());

    // A row of the upgrade tree: two gold nodes and a gem node.
    Tap("Canvas/MenuBar/ButtonUpgrade");
    for (int node = 0; node < 3; ++node) {
        Tap(std::string(kTree) + "/Tree/Content/Row1/Node" + std::to_string(node));
        Tap(std::string(kTree) + "/PopupUpgrade/Body/ButtonUpgrade");
    }
    EXPECT_EQ(GameDatas::GetLevelGeneralUpgrade(), 2);
    EXPECT_EQ(GameDatas::Gold(), 50000 - 500 - 500);
    EXPECT_EQ(GameDatas::Gem(), 5000 - 50);

    // The two armors merge; the merged armor and the gun are worn.
    Tap("Canvas/MenuBar/ButtonHeroes");
    Tap("Canvas/Tabs/TabHeroes/PageBar/ButtonPageEquipment");
    Tap(std::string(kEquipment) + "/ButtonMerge");
    Tap(std::string(kMerge) + "/Panel/MergeList/Content/armor_3000001");
    Tap(std::string(kMerge) + "/Panel/MergeList/Content/armor_3000002");
    Tap(std::string(kMerge) + "/Panel/ButtonMerge");
    Tap(std::string(kMerge) + "/PopupMerge/Panel/ButtonContinue");
    Tap(std::string(kMerge) + "/Panel/ButtonClose");
    EXPECT_EQ(Kind(EquipmentID::armor).GetEquipments(), std::vector<std::string>{"3000001"});
    EXPECT_EQ(Kind(EquipmentID::armor).GetEquipmentProperty("3000001").rank, 2);
    for (const char* piece : {"armor_3000001", "gun_1000001"}) {
        Tap(std::string(kEquipment) + "/EquipmentList/Content/" + piece);
        Tap("Canvas/Boards/BoardEquipmentInfomation/Panel/ButtonSelect");
    }
    EXPECT_EQ(Kind(EquipmentID::armor).GetEquipmentProperty("3000001").slotEquipped, 0);
    EXPECT_EQ(Kind(EquipmentID::gun).GetEquipmentProperty("1000001").slotEquipped, 1);

    // Two companions, on the board the team button opens while the remote switch is on.
    auto* tab = engine::ui::Find("Canvas/Tabs/TabHeroes")->GetComponent<TabHeroes>();
    tab->enabledHeroTeam = true;
    Tap("Canvas/Tabs/TabHeroes/PageBar/ButtonPageHeroes");
    tab->OnBegin();
    Tap("Canvas/Tabs/TabHeroes/PageHeroes/ButtonTeamMatch");
    for (const auto& [slot, companion] : {std::pair{1, "hero3"}, {2, "hero5"}}) {
        Tap(std::string(kTeam) + "/Panel/Ring/Slots/Slot" + std::to_string(slot));
        Tap(std::string(kTeam) + "/PopupSelectHeroTeam/Panel/Content/" + companion);
    }
    EXPECT_EQ(GameDatas::GetHeroesTeam(HeroID::hero1).size(), 2u);
    Tap(std::string(kTeam) + "/Panel/ButtonClose");

    // Stage 1, played by the automatic player with a hero strong enough to end it soon.
    GameSettings::Instance()->fastSpawnBoss = true;
    damageBefore = hero->data->damage;
    hero->data->damage *= 1000.0f;
    rt.input().AddSource(std::make_unique<AutoPlayer>());
    Tap("Canvas/MenuBar/ButtonMap");
    Tap("Canvas/Tabs/TabMap/Map/Content/Stage1");
    Tap("Canvas/Boards/BoardSelectLevel/Panel/ButtonPlay");
    ASSERT_TRUE(StepUntilScene("GamePlay"));

    Hero_TakeDamage* taker = nullptr;
    ASSERT_TRUE(rt.StepUntil([&taker] {
        engine::GameObject* h = GamePlay_LoadCharacter::Hero();
        if (!h) return false;
        const auto* immune = h->GetComponent<Hero_Immune>();
        const auto* shield = h->GetComponent<Base_Shield>();
        taker = h->GetComponent<Hero_TakeDamage>();
        return taker && (!immune || !immune->IsImmunity()) && (!shield || shield->count == 0);
    }, 60 * 10));
    const auto* data = taker->gameObject().GetComponent<Hero_Data>();
    ASSERT_NE(data, nullptr);
    // Health: the table's, raised by every piece's percentage, plus the health node of row 1.
    float percentHp = 0.0f;
    for (const auto& [kind, id] : {std::pair{EquipmentID::armor, "3000001"}, {EquipmentID::gun, "1000001"}}) {
        percentHp += Kind(kind).GetData(Kind(kind).GetEquipmentProperty(id)).percentageHp;
    }
    ASSERT_GT(percentHp, 0.0f);
    ASSERT_GT(UpgradeValue(GeneralUpgradeID::increaseHp), 0.0f);
    const float base = hero->GetData()->maxHp;
    EXPECT_NEAR(data->maxHp, base * (1.0f + percentHp / 100.0f) + UpgradeValue(GeneralUpgradeID::increaseHp), 0.01f);
    // Two companions take 10% off a hit.
    const float before = data->hp;
    Damager hit;
    hit.damage = 100.0f;
    taker->TakeDamage(&hit);
    EXPECT_NEAR(before - data->hp, 90.0f, 1e-3);

    AutoPlayer::StageReport report;
    EXPECT_TRUE(rt.StepUntil([&report] { return AutoPlayer::Track(report); }, 60 * 60 * 4));
    EXPECT_EQ(report.outcome, "victory");
    EXPECT_EQ(GameDatas::GetStarStage(1), 1);
}

}  // namespace
}  // namespace menutest
