#pragma once
// The one door to the player's stored state: one accessor per stored value, read from and
// written to the preference store at the moment of the call, never cached. Setters store first
// and then post their event, so a listener that reads back sees the new value.
//
// Keys are fixed texts or patterns; a pattern takes the NAME of an enum value ("LevelHero{0}"
// with hero3 is LevelHerohero3) and the digits of a number ("StarStage{0}" with 12). The cloud
// backup copies these keys by name, kind and default, so all three belong to the saved format.
//
// Kinds: ints are scrambled (SavePrefs); a bool is an int, 1 for true, and reads true only when
// it holds 1; an enum is an int holding the value's number; strings are plain; a time is a plain
// string holding its JSON text (empty for the empty time); a list is a plain string holding its
// JSON array.
#include "core/state/CountryCode.h"
#include "core/state/GameEnums.h"
#include "core/state/HeroTeamStruct.h"
#include "engine/text/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

class GameDatas {
public:
    // Not stored.
    static constexpr int stagePopBeginer = 3;
    static constexpr int stagePopSaleEquipment = 5;
    static constexpr int stageActivateArena = 5;
    // Set at the end of a stage when it was lost; the menu reminds the player and clears it.
    static inline bool remindUpgradeHero = false;

    // The player and the session.
    static bool isPrivacyPolicy();
    static void SetIsPrivacyPolicy(bool value);
    // The highest stage unlocked: every stage with the test switch openMap, else 1.
    static int StageCurrent();
    static void SetStageCurrent(int value);
    // Times the first screen was left.
    static int numberOpenGame();
    static void SetNumberOpenGame(int value);
    static HeroID heroSelected();
    static void SetHeroSelected(HeroID value);
    static DroneID droneSelected();
    static void SetDroneSelected(DroneID value);
    // Defaults to the device's name.
    static std::string playerName();
    static void SetPlayerName(const std::string& value);
    // Defaults to the device's region.
    static CountryCode national();
    static void SetNational(CountryCode value);
    static int playerLevel();
    static void SetPlayerLevel(int value);
    static int playerExp();
    // Applies the level rule: while the experience exceeds what the next level costs, it is
    // spent on that level. Posts the new level (when it changed) before the experience left.
    static void SetPlayerExp(int value);
    static int GetPlayerExpForLevel(int level);

    // Currencies.
    static int Gold();
    static void SetGold(int value);
    // Every rise counts toward the gems-earned quest counter and every fall toward gems-used,
    // before GemChanged is posted.
    static int Gem();
    static void SetGem(int value);
    static int AncientCoin();
    static void SetAncientCoin(int value);

    // Settings.
    static int Graphic();
    static void SetGraphic(int value);
    static bool uiGamePlayAnchorLeft();
    static void SetUiGamePlayAnchorLeft(bool value);
    static bool IsVibration();
    static void SetIsVibration(bool value);
    static bool IsVoice();
    static void SetIsVoice(bool value);

    // Daily gifts, sales, revivals and advertisement rewards.
    static engine::DateTime timeTargetDailyGift();
    static void SetTimeTargetDailyGift(engine::DateTime value);
    static int dayClaimDailyGift();
    static void SetDayClaimDailyGift(int value);
    static DroneID droneSale();
    static void SetDroneSale(DroneID value);
    static engine::DateTime timeChangeDroneSale();
    static void SetTimeChangeDroneSale(engine::DateTime value);
    static int CountReborn();
    static void SetCountReborn(int value);
    static engine::DateTime TimeGetAdsChestNormal();
    static void SetTimeGetAdsChestNormal(engine::DateTime value);
    static int indexAdsReward();
    static void SetIndexAdsReward(int value);
    static int adsRewardGoldStore();
    static void SetAdsRewardGoldStore(int value);
    static int adsRewardGemStore();
    static void SetAdsRewardGemStore(int value);
    static engine::DateTime timeLifeBoxReserve();
    static void SetTimeLifeBoxReserve(engine::DateTime value);
    static engine::DateTime timeAdsReward();
    static void SetTimeAdsReward(engine::DateTime value);

    // The upgrade trees. Without an upgrade the level is the general tree's ("LevelGeneralUpgrade",
    // from 1); with one it is that upgrade's ("LevelGeneralUpgrade{0}", from 0): two keys.
    static int GetLevelGeneralUpgrade();
    static void SetLevelGeneralUpgrade(int value);
    static int GetLevelGeneralUpgrade(GeneralUpgradeID upgrade);
    static void SetLevelGeneralUpgrade(GeneralUpgradeID upgrade, int value);
    static int GetNodeGeneralUpgrade();
    static void SetNodeGeneralUpgrade(int value);
    static int GetLevelSpecialUpgrade();
    static void SetLevelSpecialUpgrade(int value);

    // Stages and zones: five stages make a zone.
    static int maxMap();
    static int GetStarStage(int stage);
    static void SetStarStage(int stage, int value);
    static int stars();
    static int GetZoneOfStage(int stage);
    static int GetStarRequire(int zone);
    static bool IsZoneUnlocked(int zone);
    // Zone 1 has no reward to claim and always reads claimed.
    static bool ClaimedZone(int zone);
    static void ClaimZone(int zone);

    // Heroes.
    static int GetLevelHero(HeroID hero);
    static void SetLevelHero(HeroID hero, int value);
    static int GetRankHero(HeroID hero);
    static void SetRankHero(HeroID hero, int value);
    static bool IsUnlockedHero(HeroID hero);
    static void UnlockHero(HeroID hero);
    // Skills 1, 2 and 3. The setter posts the skill's new level, not the hero.
    static int GetLevelSkillHero(HeroID hero, int skill);
    static void SetLevelSkillHero(HeroID hero, int skill, int value);
    // A new list on every call; changing it changes nothing until it is given back.
    static std::vector<HeroTeamStruct> GetHeroesTeam(HeroID mainHero);
    static void SetHeroesTeam(HeroID mainHero, const std::vector<HeroTeamStruct>& team);

    // Drones and vehicles.
    static int GetLevelDrone(DroneID drone);
    static void SetLevelDrone(DroneID drone, int value);
    static bool IsUnlockedDrone(DroneID drone);
    static void UnlockDrone(DroneID drone);
    static int GetLevelVehicle(VehicleID vehicle);
    static void SetLevelVehicle(VehicleID vehicle, int value);

    // Equipment: the owned item ids of a kind, in the order they were added, and each item's rank,
    // level and slot. Each item setter posts EquipmentChanged with the pair (kind, id).
    static std::vector<std::string> GetEquipments(EquipmentID kind);
    static void SetEquipments(EquipmentID kind, const std::vector<std::string>& ids);
    static int GetRankEquipment(EquipmentID kind, const std::string& id);
    static void SetRankEquipment(EquipmentID kind, const std::string& id, int value);
    static int GetLevelEquipment(EquipmentID kind, const std::string& id);
    static void SetLevelEquipment(EquipmentID kind, const std::string& id, int value);
    static int GetUsedEquipment(EquipmentID kind, const std::string& id);
    static void SetUsedEquipment(EquipmentID kind, const std::string& id, int slot);

    // Offer boards, gem packs, the menu tutorial and new talents.
    static bool IsActivateBoard(BoardID board);
    static void ActivateBoard(BoardID board, bool value);
    static engine::DateTime GetTimePopBoard(BoardID board);
    static void SetTimePopBoard(BoardID board, engine::DateTime value);
    static int GetCountPopBoard(BoardID board);
    static void SetCountPopBoard(BoardID board, int value);
    static bool GetOwnGemShopItem(GemShopID pack);
    static void SetOwnGemShopItem(GemShopID pack, bool value);
    static bool IsClearTutorial(TutorialID step);
    static void ClearTutorial(TutorialID step);
    static bool GetFirstAppear(TalentID talent);
    static void SetFirstAppear(TalentID talent, bool value);

    // The time read and write behind every time accessor: the empty time (0 ticks) is stored as an
    // empty text; absent, empty or unreadable text reads as the empty time.
    static engine::DateTime GetTimeSave(std::string_view key);
    static void SetTimeSave(std::string_view key, engine::DateTime value);

    // A bool under the int conventions above.
    static bool GetBool(std::string_view key, bool valueDefault);
    static void SetBool(std::string_view key, bool value);
};
