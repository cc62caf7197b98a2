/*
 * Checks the stored player data behind GameDatas: defaults, key names, text forms, and the events
 * that setters post. A test sets values through the setters or writes raw entries through prefs
 * and SavePrefs, then reads them back through the getters. Numbers lie under encoded keys, while
 * texts, times and lists lie under plain ones, so the raw checks differ by kind. Setters store
 * first and post afterwards, and a gem change also feeds the quest counters in between.
 * Dispatcher, settings and device facts are shared state, which is why loops clear the dispatcher
 * between cases.
 */
#include "core/state/GameDatas.h"

#include "../support/StateFixture.h"
#include "core/state/GameSetup.h"
#include "core/state/JsonParse.h"
#include "engine/log/Log.h"
#include "menu/quests/QuestValue.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using statetest::EventLog;
using statetest::StateFixture;
using Posts = std::vector<std::string>;

class GameDatasTest : public StateFixture {};

TEST_F(GameDatasTest, AFreshStoreReadsTheDefaults) {
    // The number of stages is set before anything is read. Without the open-all setting the
    // current stage is still 1, not 12.
    UseStages(12);
    EXPECT_FALSE(GameDatas::isPrivacyPolicy());
    EXPECT_EQ(GameDatas::StageCurrent(), 1);
    EXPECT_EQ(GameDatas::numberOpenGame(), 0);
    EXPECT_EQ(GameDatas::heroSelected(), HeroID::hero1);
    EXPECT_EQ(GameDatas::droneSelected(), DroneID::none);
    EXPECT_EQ(GameDatas::Gold(), 0);
    EXPECT_EQ(GameDatas::Gem(), 0);
    EXPECT_EQ(GameDatas::AncientCoin(), 0);
    EXPECT_EQ(GameDatas::Graphic(), 3);
    EXPECT_EQ(GameDatas::playerLevel(), 1);
    EXPECT_EQ(GameDatas::playerExp(), 0);
    EXPECT_FALSE(GameDatas::uiGamePlayAnchorLeft());
    EXPECT_TRUE(GameDatas::IsVibration());
    EXPECT_TRUE(GameDatas::IsVoice());
    EXPECT_EQ(GameDatas::indexAdsReward(), 1);
    EXPECT_EQ(GameDatas::dayClaimDailyGift(), 1);
    EXPECT_EQ(GameDatas::timeTargetDailyGift().Ticks(), 0);
    // Two overloads with different defaults: without an id the level starts at 1, with an id at 0.
    EXPECT_EQ(GameDatas::GetLevelGeneralUpgrade(), 1);
    EXPECT_EQ(GameDatas::GetLevelGeneralUpgrade(GeneralUpgradeID::critX10), 0);
    EXPECT_EQ(GameDatas::GetLevelSpecialUpgrade(), 1);
    EXPECT_EQ(GameDatas::stars(), 0);
    // Zone 1 counts as claimed from the start, so the first zone with something to claim is 2.
    EXPECT_TRUE(GameDatas::ClaimedZone(1));
    EXPECT_FALSE(GameDatas::ClaimedZone(2));
    EXPECT_EQ(GameDatas::GetLevelHero(HeroID::hero4), 1);
    EXPECT_EQ(GameDatas::GetRankHero(HeroID::hero4), 1);
    EXPECT_EQ(GameDatas::GetLevelSkillHero(HeroID::hero4, 3), 0);
    EXPECT_FALSE(GameDatas::IsUnlockedHero(HeroID::hero4));
    EXPECT_EQ(GameDatas::GetLevelDrone(DroneID::comingSoon), 1);
    // An item not in use reads -1, which keeps it apart from a stored 0.
    EXPECT_EQ(GameDatas::GetUsedEquipment(EquipmentID::gun, "1234567"), -1);
    EXPECT_TRUE(GameDatas::IsActivateBoard(BoardID::saleDrone));
    EXPECT_TRUE(GameDatas::GetEquipments(EquipmentID::gun).empty());
    EXPECT_TRUE(GameDatas::GetHeroesTeam(HeroID::hero1).empty());
}

TEST_F(GameDatasTest, WithEveryStageOpenTheMapIsOpenAndStarredUntilWritten) {
    UseStages(12);
    GameSettings::SetValue(true);
    EXPECT_EQ(GameDatas::StageCurrent(), 12);
    EXPECT_EQ(GameDatas::GetStarStage(7), 3);
    // 12 stages at 3 stars give 36. Writing 1 for stage 7 replaces its 3, so 36 - 3 + 1 = 34: a
    // written value wins over the setting even when it is lower.
    EXPECT_EQ(GameDatas::stars(), 36);
    GameDatas::SetStarStage(7, 1);
    EXPECT_EQ(GameDatas::stars(), 34);
}

// Saved entries are found by these exact names, so renaming an enum value would cut players off
// from what they stored under the old one.
TEST_F(GameDatasTest, KeysTakeTheNamesOfEnumValuesAndTheDigitsOfNumbers) {
    struct Case {
        std::string key;
        // True for entries kept as text under the readable key, false for numbers, whose key is
        // encoded.
        bool plain;
        std::function<void()> write;
    };
    // Parts are joined in the order shown: skill 2 of hero1 is "LevelSkill" + "2" + "Hero" +
    // "hero1". Some names do not follow their setter: SetNumberOpenGame writes timeOpenGame, and
    // the 1 in DayClaimDailyGift1 belongs to the key, since the value written there is 2.
    const Case cases[] = {
        {"LevelHerohero3", false, [] { GameDatas::SetLevelHero(HeroID::hero3, 2); }},
        {"LevelSkill2Herohero1", false, [] { GameDatas::SetLevelSkillHero(HeroID::hero1, 2, 1); }},
        {"UnlockedDronebat", false, [] { GameDatas::UnlockDrone(DroneID::bat); }},
        {"LevelDronecomingSoon", false, [] { GameDatas::SetLevelDrone(DroneID::comingSoon, 2); }},
        {"LevelVehiclefreezeGun", false, [] { GameDatas::SetLevelVehicle(VehicleID::freezeGun, 2); }},
        {"RankEquipmentgun1234567", false, [] { GameDatas::SetRankEquipment(EquipmentID::gun, "1234567", 2); }},
        {"UsedEquipmentwheel7654321", false, [] { GameDatas::SetUsedEquipment(EquipmentID::wheel, "7654321", 0); }},
        {"LevelGeneralUpgradecritX10", false,
         [] { GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID::critX10, 1); }},
        {"LevelGeneralUpgradenone", false, [] { GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID::none, 1); }},
        {"ActivateBoardsaleDrone", false, [] { GameDatas::ActivateBoard(BoardID::saleDrone, false); }},
        {"CountPopBoardsaleHeroKanika", false, [] { GameDatas::SetCountPopBoard(BoardID::saleHeroKanika, 1); }},
        {"GetOwnGemShopItempack1", false, [] { GameDatas::SetOwnGemShopItem(GemShopID::pack1, true); }},
        {"ClearTutorialselect_equipment", false, [] { GameDatas::ClearTutorial(TutorialID::select_equipment); }},
        {"FirstAppearsawBlade", false, [] { GameDatas::SetFirstAppear(TalentID::sawBlade, true); }},
        {"StarStage12", false, [] { GameDatas::SetStarStage(12, 3); }},
        {"ClaimedZone3", false, [] { GameDatas::ClaimZone(3); }},
        {"DayClaimDailyGift1", false, [] { GameDatas::SetDayClaimDailyGift(2); }},
        {"timeOpenGame", false, [] { GameDatas::SetNumberOpenGame(1); }},
        {"HeroesTeamhero2", true, [] { GameDatas::SetHeroesTeam(HeroID::hero2, {}); }},
        {"ListEquipmentrocket", true, [] { GameDatas::SetEquipments(EquipmentID::rocket, {"1000000"}); }},
        {"TimePopBoardrate", true, [] { GameDatas::SetTimePopBoard(BoardID::rate, DateTime::MinValue); }},
        {"PlayerName", true, [] { GameDatas::SetPlayerName("Ann"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.write();
        if (c.plain) {
            EXPECT_TRUE(prefs->Has(c.key));
        } else {
            // Both halves are needed: the number can be read by its name, and the name itself does
            // not appear in the store.
            EXPECT_TRUE(HoldsNumber(c.key));
            EXPECT_FALSE(prefs->Has(c.key));
        }
    }
}

TEST_F(GameDatasTest, SettersPostTheirEventAfterStoring) {
    struct Case {
        const char* name;
        std::function<void()> write;
        Posts posts;
    };
    using E = EventID;
    // The payload varies with the event and listeners have to match it. Gold and level post the
    // new number, hero and drone setters the id, equipment setters a pair of kind and item, and
    // others nothing. Hero level and rank share one event, and a skill change posts the new level
    // without saying which hero it was.
    const Case cases[] = {
        {"gold", [] { GameDatas::SetGold(120); }, {EventLog::Post(E::GoldChanged, "int 120")}},
        {"ancient coin", [] { GameDatas::SetAncientCoin(4); }, {EventLog::Post(E::AncientCoinChanged, "int 4")}},
        {"graphic", [] { GameDatas::SetGraphic(2); }, {EventLog::Post(E::GraphicChanged, "int 2")}},
        {"hero", [] { GameDatas::SetHeroSelected(HeroID::hero2); }, {EventLog::Post(E::HeroUsedChanged, "none")}},
        {"drone", [] { GameDatas::SetDroneSelected(DroneID::bat); }, {EventLog::Post(E::DroneUsedChanged, "none")}},
        {"name", [] { GameDatas::SetPlayerName("Ann"); }, {EventLog::Post(E::PlayerChanged, "text Ann")}},
        {"country", [] { GameDatas::SetNational(CountryCode::FR); }, {EventLog::Post(E::NationalChanged, "none")}},
        {"level", [] { GameDatas::SetPlayerLevel(4); }, {EventLog::Post(E::PlayerChanged, "int 4")}},
        {"anchor", [] { GameDatas::SetUiGamePlayAnchorLeft(true); },
         {EventLog::Post(E::UIGamePlayAnchorChanged, "none")}},
        {"daily gift", [] { GameDatas::SetTimeTargetDailyGift(DateTime::MinValue); },
         {EventLog::Post(E::TimeTargetDailyGiftChanged, "none")}},
        {"ads chest", [] { GameDatas::SetTimeGetAdsChestNormal(DateTime::MinValue); },
         {EventLog::Post(E::TimeGetAdsChestNormal, "none")}},
        {"ads index", [] { GameDatas::SetIndexAdsReward(2); }, {EventLog::Post(E::IndexAdsRewardChanged, "none")}},
        {"tree level", [] { GameDatas::SetLevelGeneralUpgrade(3); }, {EventLog::Post(E::LevelGeneralUpgrade, "none")}},
        {"tree node", [] { GameDatas::SetNodeGeneralUpgrade(3); }, {EventLog::Post(E::NodeGeneralUpgrade, "none")}},
        {"special", [] { GameDatas::SetLevelSpecialUpgrade(3); }, {EventLog::Post(E::LevelSpecialUpgrade, "none")}},
        {"zone", [] { GameDatas::ClaimZone(2); }, {EventLog::Post(E::ZoneRewardClaimed, "none")}},
        {"hero level", [] { GameDatas::SetLevelHero(HeroID::hero3, 5); },
         {EventLog::Post(E::HeroLevelChanged, "HeroID hero3")}},
        {"hero rank", [] { GameDatas::SetRankHero(HeroID::hero3, 2); },
         {EventLog::Post(E::HeroLevelChanged, "HeroID hero3")}},
        {"hero unlock", [] { GameDatas::UnlockHero(HeroID::hero6); }, {EventLog::Post(E::HeroUnlocked, "HeroID hero6")}},
        {"skill", [] { GameDatas::SetLevelSkillHero(HeroID::hero3, 2, 4); },
         {EventLog::Post(E::HeroLevelSkillChanged, "int 4")}},
        {"team", [] { GameDatas::SetHeroesTeam(HeroID::hero1, {}); }, {EventLog::Post(E::HeroesTeamChanged, "none")}},
        {"drone level", [] { GameDatas::SetLevelDrone(DroneID::coron, 2); },
         {EventLog::Post(E::DroneLevelChanged, "DroneID coron")}},
        {"drone unlock", [] { GameDatas::UnlockDrone(DroneID::coron); },
         {EventLog::Post(E::DroneUnlocked, "DroneID coron")}},
        {"vehicle", [] { GameDatas::SetLevelVehicle(VehicleID::cat, 2); },
         {EventLog::Post(E::VehicleLevelChanged, "VehicleID cat")}},
        {"equipment list", [] { GameDatas::SetEquipments(EquipmentID::armor, {}); },
         {EventLog::Post(E::ListEquipmentChanged, "EquipmentID armor")}},
        {"equipment rank and level",
         [] {
             // Rank and level post the same event with the same pair, so a listener has to read
             // the item again to learn which of them changed.
             GameDatas::SetRankEquipment(EquipmentID::armor, "1000001", 2);
             GameDatas::SetLevelEquipment(EquipmentID::armor, "1000001", 3);
         },
         {EventLog::Post(E::EquipmentChanged, "pair armor 1000001"),
          EventLog::Post(E::EquipmentChanged, "pair armor 1000001")}},
        {"equipment slot", [] { GameDatas::SetUsedEquipment(EquipmentID::armor, "1000001", 1); },
         {EventLog::Post(E::EquipmentChanged, "pair armor 1000001")}},
        {"board", [] { GameDatas::ActivateBoard(BoardID::rate, false); },
         {EventLog::Post(E::ActivateBoardChanged, "none")}},
        {"board count", [] { GameDatas::SetCountPopBoard(BoardID::rate, 1); },
         {EventLog::Post(E::CountPopBoardChanged, "none")}},
        {"gem pack", [] { GameDatas::SetOwnGemShopItem(GemShopID::pack2, true); },
         {EventLog::Post(E::OwGemShopItemChanged, "none")}},
        {"silent ones",
         [] {
             GameDatas::SetIsPrivacyPolicy(true);
             GameDatas::SetStageCurrent(2);
             GameDatas::SetNumberOpenGame(1);
             GameDatas::SetIsVibration(false);
             GameDatas::SetIsVoice(false);
             GameDatas::SetCountReborn(1);
             GameDatas::SetDayClaimDailyGift(2);
             GameDatas::SetDroneSale(DroneID::bat);
             GameDatas::SetTimeChangeDroneSale(DateTime::MinValue);
             GameDatas::SetAdsRewardGoldStore(1);
             GameDatas::SetAdsRewardGemStore(1);
             GameDatas::SetTimeLifeBoxReserve(DateTime::MinValue);
             GameDatas::SetTimeAdsReward(DateTime::MinValue);
             // The overload with an id is silent, while the one without it posts
             // LevelGeneralUpgrade.
             GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID::critX10, 1);
             GameDatas::SetStarStage(1, 2);
             GameDatas::SetTimePopBoard(BoardID::rate, DateTime::MinValue);
             GameDatas::ClearTutorial(TutorialID::backup);
             GameDatas::SetFirstAppear(TalentID::axe, true);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so posts holds what this write caused and nothing from the
        // cases before.
        EventLog log;
        c.write();
        EXPECT_EQ(log.posts, c.posts);
        // Empties the dispatcher while log still exists, so that nothing registered in this case
        // hears the next one.
        EventDispatcher::Clear();
    }
}

TEST_F(GameDatasTest, AListenerReadsTheNewValue) {
    int seen = -1;
    // Reads through the getter instead of the payload, which proves that the value was stored
    // before the event went out.
    EventDispatcher::AddEvent(EventID::GoldChanged, [&](const std::any&) { seen = GameDatas::Gold(); });
    GameDatas::SetGold(75);
    EXPECT_EQ(seen, 75);
}

TEST_F(GameDatasTest, ExperienceBeyondALevelsCostRaisesTheLevel) {
    struct Case {
        int level;
        int exp;
        int levelAfter;
        int expAfter;
        Posts posts;
    };
    // Reaching level 2 costs 400 and level 3 another 600: 1401 - 400 - 600 leaves 401 at level 3.
    // The cost must be exceeded, so 400 stays at level 1 and 401 becomes level 2 with 1 left. Two
    // levels gained at once still post a single level event, carrying the final level, and it
    // comes before the experience event. A negative value is stored as it is.
    const Case cases[] = {
        {1, 1000, 2, 600, {EventLog::Post(EventID::PlayerChanged, "int 2"), EventLog::Post(EventID::PlayerChanged, "int 600")}},
        {1, 400, 1, 400, {EventLog::Post(EventID::PlayerChanged, "int 400")}},
        {1, 401, 2, 1, {EventLog::Post(EventID::PlayerChanged, "int 2"), EventLog::Post(EventID::PlayerChanged, "int 1")}},
        {1, 1401, 3, 401, {EventLog::Post(EventID::PlayerChanged, "int 3"), EventLog::Post(EventID::PlayerChanged, "int 401")}},
        {5, -20, 5, -20, {EventLog::Post(EventID::PlayerChanged, "int -20")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        // Writes the level directly, because the cases share one store and would otherwise start
        // from the level the last one reached.
        SavePrefs::SetInt("PlayerLevel", c.level);
        EventLog log;
        GameDatas::SetPlayerExp(c.exp);
        EXPECT_EQ(GameDatas::playerLevel(), c.levelAfter);
        EXPECT_EQ(GameDatas::playerExp(), c.expAfter);
        EXPECT_EQ(log.posts, c.posts);
        EventDispatcher::Clear();
    }
    // The argument is the level to be reached: 400 is what it takes to go from 1 to 2.
    EXPECT_EQ(GameDatas::GetPlayerExpForLevel(2), 400);
}

TEST_F(GameDatasTest, GemChangesCountTowardTheQuestsBeforeTheyArePosted) {
    // A new store has 0 gems, so the whole 100 counts as earned.
    GameDatas::SetGem(100);
    EXPECT_EQ(QuestValue::countEarnCrystalQuest(), 100);
    int usedWhenPosted = -1;
    // Notes the quest counter at the moment of the post. It would still read 0 if the counting
    // came after the event.
    EventDispatcher::AddEvent(EventID::GemChanged, [&](const std::any&) { usedWhenPosted = QuestValue::countUseCrystal(); });
    EventLog log;

    GameDatas::SetGem(50);
    EXPECT_EQ(log.posts, (Posts{EventLog::Post(EventID::GemChanged, "int 50")}));
    EXPECT_EQ(QuestValue::countUseCrystal(), 50);
    EXPECT_EQ(usedWhenPosted, 50);

    // Falls and rises are added up separately: 50 to 20 makes 50 + 30 = 80 used, and 20 to 70
    // makes 100 + 50 = 150 earned. Setting 70 again is a change of 0 and moves neither.
    GameDatas::SetGem(20);
    GameDatas::SetGem(70);
    GameDatas::SetGem(70);
    EXPECT_EQ(QuestValue::countUseCrystal(), 80);
    EXPECT_EQ(QuestValue::countEarnCrystalQuest(), 150);
}

TEST_F(GameDatasTest, ZonesAreFiveStagesAndNeedStars) {
    // From zone 4 on the need is 15 * (zone - 1), for example 45 for zone 4. Zones 2 and 3 ask for
    // less than that rule would give, 9 and 15.
    const int required[] = {0, 9, 15, 45, 60, 75, 90, 105};
    for (int zone = 1; zone <= 8; ++zone) {
        SCOPED_TRACE(zone);
        EXPECT_EQ(GameDatas::GetStarRequire(zone), required[zone - 1]);
    }
    EXPECT_EQ(GameDatas::GetZoneOfStage(1), 1);
    // Stage 5 still belongs to zone 1 and stage 6 opens zone 2, so the borders lie after multiples
    // of five.
    EXPECT_EQ(GameDatas::GetZoneOfStage(5), 1);
    EXPECT_EQ(GameDatas::GetZoneOfStage(6), 2);

    UseStages(10);
    // Three stages at 3 stars make 9, exactly the need of zone 2 and short of the 15 for zone 3.
    // Stages 4 and 5 then bring 15, so meeting the need exactly is enough to unlock.
    for (int stage = 1; stage <= 3; ++stage) GameDatas::SetStarStage(stage, 3);
    EXPECT_FALSE(GameDatas::IsZoneUnlocked(3));
    EXPECT_TRUE(GameDatas::IsZoneUnlocked(2));
    GameDatas::SetStarStage(4, 3);
    GameDatas::SetStarStage(5, 3);
    EXPECT_TRUE(GameDatas::IsZoneUnlocked(3));
    // Stars of a stage the registry does not have do not count.
    GameDatas::SetStarStage(11, 3);
    // UseStages(10) ends the sum at stage 10, so the 3 stars written for stage 11 leave the total
    // at 15.
    EXPECT_EQ(GameDatas::stars(), 15);
}

TEST_F(GameDatasTest, TimesAreStoredAsJsonTextAndTheEmptyTimeAsEmptyText) {
    GameDatas::SetTimeTargetDailyGift(DateTime::MinValue);
    // The empty time has no JSON form here: it is stored as "" and read back as 0 ticks.
    EXPECT_EQ(prefs->GetString("TimeTargetDailyGift"), "");
    EXPECT_EQ(GameDatas::timeTargetDailyGift().Ticks(), 0);

    // The extra 1234567 ticks are a fraction of a second down to the last digit, so a text form
    // that rounded to milliseconds would fail the comparison below.
    const DateTime local = DateTime(2025, 3, 4, 21, 0, 0, DateTimeKind::Local).AddTicks(1234567);
    GameDatas::SetTimeTargetDailyGift(local);
    EXPECT_EQ(prefs->GetString("TimeTargetDailyGift"), JsonParse::ToJson(local));
    EXPECT_EQ(prefs->GetString("TimeTargetDailyGift")->front(), '"');
    EXPECT_EQ(GameDatas::timeTargetDailyGift(), local);

    // Text that is not a time reads as the empty time and does not fail.
    prefs->SetString("TimeAdsReward", "yesterday");
    EXPECT_EQ(GameDatas::timeAdsReward().Ticks(), 0);
}

TEST_F(GameDatasTest, ListsAreNewOnEveryReadAndAnUnreadableOneIsEmpty) {
    GameDatas::SetHeroesTeam(HeroID::hero1, {{HeroID::hero3, 1}, {HeroID::hero4, 2}});
    // Inside the JSON a hero is its number, whereas the key uses the enum's name, so both the
    // names and the numbers of HeroID are part of the save format.
    EXPECT_EQ(prefs->GetString("HeroesTeamhero1"), R"([{"heroID":3,"slot":1},{"heroID":4,"slot":2}])");
    std::vector<HeroTeamStruct> team = GameDatas::GetHeroesTeam(HeroID::hero1);
    // Changes the returned list alone. To change the stored team a caller has to pass the list
    // back through SetHeroesTeam.
    team.pop_back();
    EXPECT_EQ(GameDatas::GetHeroesTeam(HeroID::hero1).size(), 2u);

    GameDatas::SetEquipments(EquipmentID::gun, {"1234567", "2345678"});
    EXPECT_EQ(prefs->GetString("ListEquipmentgun"), R"(["1234567","2345678"])");
    EXPECT_EQ(GameDatas::GetEquipments(EquipmentID::gun), (std::vector<std::string>{"1234567", "2345678"}));

    engine::LogCapture log;
    // The closing bracket is left out, so the text does not parse. The getter gives an empty list
    // and the log names the key, which tells a damaged entry from one that was not written.
    prefs->SetString("ListEquipmentcore", "[\"1234567\"");
    prefs->SetString("HeroesTeamhero5", "");
    EXPECT_TRUE(GameDatas::GetEquipments(EquipmentID::core).empty());
    EXPECT_TRUE(GameDatas::GetHeroesTeam(HeroID::hero5).empty());
    EXPECT_TRUE(log.Contains("ListEquipmentcore"));
}

TEST_F(GameDatasTest, BoolsReadTrueOnlyForOne) {
    // IsVoice is true by default, so false here comes from the stored number: anything other than
    // 1 counts as off, including 2 and -1.
    for (int stored : {0, 2, -1}) {
        SavePrefs::SetInt("IsVoice", stored);
        EXPECT_FALSE(GameDatas::IsVoice()) << stored;
    }
    SavePrefs::SetInt("IsVoice", 1);
    EXPECT_TRUE(GameDatas::IsVoice());
    GameDatas::ActivateBoard(BoardID::saleHeroCelen, false);
    EXPECT_FALSE(GameDatas::IsActivateBoard(BoardID::saleHeroCelen));
}

TEST_F(GameDatasTest, TheNameAndCountryDefaultToTheDevicesUntilStored) {
    struct Case {
        const char* deviceName;
        const char* region;
        std::string name;
        CountryCode country;
    };
    // A device name that is empty or "n/a" gives way to "Profile". Region codes match in lower
    // case too, so "fr" becomes FR, and an unknown or empty code gives none.
    const Case cases[] = {
        {"Pixel", "fr", "Pixel", CountryCode::FR},
        {"n/a", "", "Profile", CountryCode::none},
        {"", "ZZ", "Profile", CountryCode::none},
        {"Tab", "vn", "Tab", CountryCode::VN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviceName);
        // The facts are functions asked at the time of reading, and nothing is stored during the
        // loop, so each case sees its own device.
        DeviceFacts::Current().name = [&] { return std::string(c.deviceName); };
        DeviceFacts::Current().region = [&] { return std::string(c.region); };
        EXPECT_EQ(GameDatas::playerName(), c.name);
        EXPECT_EQ(GameDatas::national(), c.country);
    }
    // An empty name that was stored is still a stored name: it reads back as "" and falls back
    // neither to the device nor to "Profile".
    GameDatas::SetPlayerName("");
    GameDatas::SetNational(CountryCode::JP);
    EXPECT_EQ(GameDatas::playerName(), "");
    EXPECT_EQ(GameDatas::national(), CountryCode::JP);
}

TEST_F(GameDatasTest, TheTrialHeroPlaysOnlyInATrial) {
    GameDatas::SetHeroSelected(HeroID::hero2);
    GameDatas::SetDroneSelected(DroneID::fronzy);
    // heroTry is set before both checks, so the difference between them comes from gameMode alone:
    // hero2 in normal mode, hero7 in tryHero.
    GameSetup::heroTry = HeroID::hero7;
    GameSetup::gameMode = GameMode::normal;
    EXPECT_EQ(GameSetup::heroSelected(), HeroID::hero2);
    GameSetup::gameMode = GameMode::tryHero;
    EXPECT_EQ(GameSetup::heroSelected(), HeroID::hero7);
    // A trial swaps the hero but not the drone, which still comes from the stored choice.
    EXPECT_EQ(GameSetup::droneSelected(), DroneID::fronzy);
}

}  // namespace
