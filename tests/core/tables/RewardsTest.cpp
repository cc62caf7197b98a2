/*
 * Checks how rewards reach the player: gifts applied with Use, packs turned into gift lists by the
 * victory and zone rewards, stage lookups by number, and the cell object that displays a gift. The
 * fixture builds a few small tables by hand and registers them as "ResourcesData", where gifts and
 * static lookups find them by ID or position. The tests then compare stored state, posted events
 * or the number of logged errors. The cell tests extend the same fixture with a runtime, a
 * template and a pool.
 */
#include "TableTestSupport.h"
#include "core/pools/PoolingManager.h"
#include "core/rewards/DroneGift.h"
#include "core/rewards/EquipmentGift.h"
#include "core/rewards/GemGift.h"
#include "core/rewards/GiftCell.h"
#include "core/rewards/GoldGift.h"
#include "core/rewards/HeroGift.h"
#include "core/rewards/VictoryReward.h"
#include "core/rewards/ZoneReward.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/heroes/KanikaDatabase.h"
#include "core/tables/spawns/DataSpawnEnemies.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "menu/equipment/EquipmentPreview.h"
#include "menu/quests/QuestValue.h"

#include <gtest/gtest.h>

namespace {

using statetest::EventLog;

// The registry stores pointers to the table members, so they have to live as long as a test can
// look them up. One equipment kind, one hero and one drone are listed; another ID is a missing
// table.
class RewardsTest : public statetest::StateFixture {
protected:
    RewardsTest() {
        gun.equipmentID = EquipmentID::gun;
        gun.icon = "icon_equipment_gun";
        kanika.heroID = HeroID::hero8;
        bat.droneID = DroneID::bat;
        registry.equipmentDatabases = {&gun};
        registry.heroDatabases = {&kanika};
        registry.droneDatabases = {&bat};
        // Stage numbers start at 1, so stage1 is stage 1 and the null entry is a stage 2 that has
        // a place in the list but no data.
        registry.dataSpawnEnemies = {&stage1, nullptr};
        registry.victoryRewards = {&victory1};
        registry.dataSpawnEnemiesArena = {&arena};
        engine::Resources::Add("ResourcesData", registry);
    }

    static GiftPack Pack(Gift& gift, int count) { return GiftPack{.gift = &gift, .count = count}; }

    EquipmentDatabase gun;
    KanikaDatabase kanika;
    DroneDatabase bat;
    DataSpawnEnemies stage1, arena;
    VictoryReward victory1;
    ResourcesData registry;
};

TEST_F(RewardsTest, GemAndGoldGiftsRaiseTheBalanceWithOneEvent) {
    GameDatas::SetGem(5);
    const int earned = QuestValue::countEarnCrystalQuest();
    GemGift gems;
    gems.count = 20;
    // Opened after SetGem, so the one expected post is the gift's own, carrying the new balance 5
    // + 20 = 25 and not the amount added.
    EventLog log;
    gems.Use();
    EXPECT_EQ(GameDatas::Gem(), 25);
    EXPECT_EQ(log.posts, (std::vector<std::string>{EventLog::Post(EventID::GemChanged, "int 25")}));
    EXPECT_EQ(QuestValue::countEarnCrystalQuest(), earned + 20);

    GoldGift gold;
    gold.count = 300;
    gold.Use();
    EXPECT_EQ(GameDatas::Gold(), 300);
}

TEST_F(RewardsTest, AnEquipmentGiftAddsOnePieceOfItsRankAtLevelOneInNoSlot) {
    EquipmentGift gift;
    gift.equipmentID = EquipmentID::gun;
    gift.rank = 3;
    EventLog log;
    gift.Use();
    const std::vector<std::string> ids = gun.GetEquipments();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(gun.GetEquipmentProperty(ids[0]), (EquipmentProperty{.rank = 3, .level = 1, .slotEquipped = -1}));
    // Rank and level are stored before the piece joins the list, so the lists rebuilt on the
    // list's event sort the new piece by its own rank.
    EXPECT_EQ(log.posts, (std::vector<std::string>{EventLog::Post(EventID::EquipmentChanged, "pair gun " + ids[0]),
                                                   EventLog::Post(EventID::EquipmentChanged, "pair gun " + ids[0]),
                                                   EventLog::Post(EventID::ListEquipmentChanged, "EquipmentID gun")}));
}

TEST_F(RewardsTest, HeroAndDroneGiftsUnlockThroughTheirTablesAndAMissingTableGrantsNothing) {
    HeroGift hero;
    hero.heroID = HeroID::hero8;
    hero.Use();
    EXPECT_TRUE(kanika.unlocked());
    EXPECT_FALSE(GameDatas::IsActivateBoard(BoardID::saleHeroKanika));
    DroneGift drone;
    drone.droneID = DroneID::bat;
    drone.Use();
    EXPECT_TRUE(bat.unlocked());

    // Neither hero4 nor wheel is in the registry. Each Use must leave the state as it was and log
    // one error, which gives the count of 2 below.
    engine::LogCapture log;
    HeroGift nobody;
    nobody.heroID = HeroID::hero4;
    nobody.Use();
    EquipmentGift noTable;
    noTable.equipmentID = EquipmentID::wheel;
    noTable.Use();
    EXPECT_FALSE(GameDatas::IsUnlockedHero(HeroID::hero4));
    EXPECT_TRUE(GameDatas::GetEquipments(EquipmentID::wheel).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(RewardsTest, PacksHandOutCopiesWithThePacksCount) {
    EquipmentGift asset;
    asset.equipmentID = EquipmentID::gun;
    asset.rank = 2;
    asset.count = 1;
    victory1.giftPacksEasy = {Pack(asset, 4)};
    // The second pack has no gift and is skipped, so two packs give a list of one.
    victory1.giftPacksVeryHard = {Pack(asset, 9), GiftPack{}};
    GiftList easy = victory1.GetGifts(GameLevel::normal);
    ASSERT_EQ(easy.size(), 1u);
    EXPECT_EQ(easy[0]->count, 4);
    auto* copy = dynamic_cast<EquipmentGift*>(easy[0].get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->rank, 2);
    // The list holds clones of the gift's real type. Writing rank 6 to the clone must leave the
    // asset at 2, or one handed-out reward would change later ones.
    copy->rank = 6;
    EXPECT_EQ(asset.rank, 2);
    EXPECT_EQ(asset.count, 1);
    // No packs were set for this level, which means an empty list and not another level's packs.
    EXPECT_TRUE(victory1.GetGifts(GameLevel::hard).empty());
    const GiftList veryHard = victory1.GetGifts(GameLevel::veryhard);
    ASSERT_EQ(veryHard.size(), 1u);
    EXPECT_EQ(veryHard[0]->count, 9);
}

TEST_F(RewardsTest, ZoneRewardsStartAtZoneTwoAndAZoneWithoutAnEntryGivesNothing) {
    GemGift gems;
    ZoneReward zones;
    // Entry 0 belongs to zone 2, so the index is the zone minus 2: zone 3 reads entry 1 and gets
    // 150.
    zones.zoneRewardStructs = {ZoneRewardStruct{{Pack(gems, 100)}}, ZoneRewardStruct{{Pack(gems, 150)}}};
    EXPECT_EQ(zones.GetGifts(2).at(0)->count, 100);
    EXPECT_EQ(zones.GetGifts(3).at(0)->count, 150);
    engine::LogCapture log;
    // Zone 1 would be index -1 and zone 4 index 2, past the two entries. Both ends give an empty
    // list and one error each.
    EXPECT_TRUE(zones.GetGifts(1).empty());
    EXPECT_TRUE(zones.GetGifts(4).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(RewardsTest, StageLookupsGoByPositionAndAStageWithoutAnEntryGivesNone) {
    EXPECT_EQ(ResourcesData::GetDataSpawnEnemies(1), &stage1);
    EXPECT_EQ(ResourcesData::GetVictoryReward(1), &victory1);
    EXPECT_EQ(ResourcesData::GetDataSpawnEnemiesArena(), &arena);
    EXPECT_EQ(ResourcesData::GetDataSpawnEnemiesTryHero(), nullptr);
    engine::LogCapture log;
    // Stage 2 hits the null entry, stage 0 falls before the list, and stage 3 lies past the single
    // victory reward.
    EXPECT_EQ(ResourcesData::GetDataSpawnEnemies(2), nullptr);
    EXPECT_EQ(ResourcesData::GetDataSpawnEnemies(0), nullptr);
    EXPECT_EQ(ResourcesData::GetVictoryReward(3), nullptr);
}

TEST(GiftCellText, ASingleItemShowsNoCount) {
    const std::pair<int, const char*> cases[] = {{0, ""}, {1, ""}, {2, "2"}, {999, "999"}, {1500, "1.5k"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(GiftCell::CountText(count), text) << count;
}

class GiftCellTest : public RewardsTest {
protected:
    GiftCellTest() {
        // The template is a factory that builds a fresh cell with the preview on a child object,
        // so the preview has to be searched for below the root.
        engine::Templates::Register("TestGiftCell", [] () -> engine::GameObject& {
            auto& root = engine::GameObject::Create("TestGiftCell");
            root.AddComponent<GiftCell>().countText = "";
            auto& preview = engine::GameObject::Create("Preview");
            preview.transform().SetParent(&root.transform(), false);
            preview.AddComponent<EquipmentPreview>();
            return root;
        });
        engine::GameObject::Create("Pools").AddComponent<PoolingManager>();
    }
    // Templates are registered globally, so they are cleared to keep this one out of later tests.
    ~GiftCellTest() override { engine::Templates::Clear(); }

    engine::Runtime rt;
};

TEST_F(GiftCellTest, TheCellShowsTheCountAndAnEquipmentGiftPreviewsItsPiece) {
    auto& parent = engine::GameObject::Create("Row");
    EquipmentGift gift;
    gift.source = NamedTemplate("TestGiftCell");
    gift.equipmentID = EquipmentID::gun;
    gift.rank = 3;
    gift.count = 1500;
    engine::GameObject* cell = gift.GetObject(&parent.transform());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->transform().parent(), &parent.transform());
    EXPECT_EQ(cell->GetComponent<GiftCell>()->countText, "1.5k");
    const EquipmentPreview* preview = cell->GetComponentInChildren<EquipmentPreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->icon, "icon_equipment_gun");
    EXPECT_EQ(preview->levelText, "Lv. 1");
    // Ranks count from 1 and the index from 0, so rank 3 is index 2.
    EXPECT_EQ(preview->rankIndex, 2);

    // A plain gift names no template, so there is no cell to create.
    Gift noCell;
    EXPECT_EQ(noCell.GetObject(&parent.transform()), nullptr);
}

}  // namespace
