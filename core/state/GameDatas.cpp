/*
 * Maps the player's state to keys in SavePrefs, each with a default that holds until something is
 * stored. A getter builds its key and reads; a setter writes under the same key, and many then
 * post an event. GetBool, GetTimeSave and ReadList turn stored ints and texts into bools, times
 * and lists. Some setters do more: SetPlayerExp raises the level through SetPlayerLevel, and
 * SetGem moves the quest counters before it stores. Star totals and zone locks are computed from
 * the stage entries at each call.
 */
#include "core/state/GameDatas.h"

#include "core/events/EventDispatcher.h"
#include "core/state/DeviceFacts.h"
#include "core/state/JsonParse.h"
#include "core/state/SavePrefs.h"
#include "core/tables/GameSettings.h"
#include "core/tables/ResourcesData.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "menu/quests/QuestValue.h"
#include "online/user/LocalUser.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

namespace {

template <typename E>
int Number(E value) {
    return static_cast<int>(value);
}

// Sums are made in 64 bits and clamped here, so 2147483647 plus 30 stays at 2147483647 instead of
// overflowing.
int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The argument travels as std::any, so a listener has to ask for the exact type passed in: an int
// for GoldChanged, but a HeroID, not an int, for HeroUnlocked.
void Post(EventID id, std::any argument = {}) { EventDispatcher::PostEvent(id, argument); }

// A list kept as JSON text: absent or empty text is an empty list; text that does not read is
// reported and read as empty too, since the game itself never writes such text.
template <typename T>
std::vector<T> ReadList(const std::string& key) {
    std::optional<std::string> text = SavePrefs::GetString(key);
    if (!text || text->empty()) return {};
    if (auto list = engine::FromJson<std::vector<T>>(*text)) return std::move(*list);
    engine::LogWarningOnce("unreadable-list:" + key, "state: the stored list '{}' does not read; taken as empty", key);
    return {};
}

std::string EquipmentKey(std::string_view pattern, EquipmentID kind, const std::string& id) {
    return engine::Format(pattern, ToName(kind), id);
}

void PostEquipment(EquipmentID kind, const std::string& id) {
    Post(EventID::EquipmentChanged, std::pair<EquipmentID, std::string>(kind, id));
}

}  // namespace

// ---- conventions ----

bool GameDatas::GetBool(std::string_view key, bool valueDefault) {
    // The default passes through the same test as a stored value; a stored number other than 1
    // reads false even where the default is true.
    return SavePrefs::GetInt(key, valueDefault ? 1 : 0) == 1;
}

void GameDatas::SetBool(std::string_view key, bool value) { SavePrefs::SetInt(key, value ? 1 : 0); }

engine::DateTime GameDatas::GetTimeSave(std::string_view key) {
    return JsonParse::FromJson<engine::DateTime>(SavePrefs::GetString(key, ""));
}

void GameDatas::SetTimeSave(std::string_view key, engine::DateTime value) {
    SavePrefs::SetString(key, value.Ticks() == 0 ? std::string() : JsonParse::ToJson(value));
}

// ---- the player and the session ----

bool GameDatas::isPrivacyPolicy() { return GetBool("isPrivacyPolicy", false); }
void GameDatas::SetIsPrivacyPolicy(bool value) { SetBool("isPrivacyPolicy", value); }

// With openMap on and nothing stored this is the number of maps, which is 0 while maxMap finds no
// registry; a stored stage wins over the switch.
int GameDatas::StageCurrent() { return SavePrefs::GetInt("StageCurrent", GameSettings::OpenMap() ? maxMap() : 1); }
void GameDatas::SetStageCurrent(int value) { SavePrefs::SetInt("StageCurrent", value); }

// The key differs from the method's name; renaming it would lose the count in existing saves.
int GameDatas::numberOpenGame() { return SavePrefs::GetInt("timeOpenGame", 0); }
void GameDatas::SetNumberOpenGame(int value) { SavePrefs::SetInt("timeOpenGame", value); }

// The enum's number is what is stored, so renumbering HeroID would change which hero an existing
// save selects.
HeroID GameDatas::heroSelected() {
    return static_cast<HeroID>(SavePrefs::GetInt("HeroSelected", Number(HeroID::hero1)));
}
void GameDatas::SetHeroSelected(HeroID value) {
    SavePrefs::SetInt("HeroSelected", Number(value));
    Post(EventID::HeroUsedChanged);
}

DroneID GameDatas::droneSelected() {
    return static_cast<DroneID>(SavePrefs::GetInt("DroneSelected", Number(DroneID::none)));
}
void GameDatas::SetDroneSelected(DroneID value) {
    SavePrefs::SetInt("DroneSelected", Number(value));
    Post(EventID::DroneUsedChanged);
}

std::string GameDatas::playerName() {
    // An absent name and an empty one differ here: a stored empty name is returned as it is, and
    // only an absent one falls back to the user name, which is not written back.
    if (std::optional<std::string> name = SavePrefs::GetString("PlayerName")) return *name;
    return LocalUser::instance().userName();
}
void GameDatas::SetPlayerName(const std::string& value) {
    SavePrefs::SetString("PlayerName", value);
    // PlayerChanged carries a string here but an int from SetPlayerLevel and SetPlayerExp, so a
    // listener has to look at the type held.
    Post(EventID::PlayerChanged, value);
}

CountryCode GameDatas::national() {
    // An unbound region is an empty text, which does not parse and so gives none. The region is
    // only a default and is not stored here.
    const CountryCode region = ParseCountryCode(DeviceFacts::Region()).value_or(CountryCode::none);
    return static_cast<CountryCode>(SavePrefs::GetInt("CountryCode", Number(region)));
}
void GameDatas::SetNational(CountryCode value) {
    SavePrefs::SetInt("CountryCode", Number(value));
    Post(EventID::NationalChanged);
}

int GameDatas::playerLevel() { return SavePrefs::GetInt("PlayerLevel", 1); }
void GameDatas::SetPlayerLevel(int value) {
    SavePrefs::SetInt("PlayerLevel", value);
    Post(EventID::PlayerChanged, value);
}

int GameDatas::playerExp() { return SavePrefs::GetInt("PlayerExp", 0); }
// Takes the new amount held at the current level, not an amount to add. From level 1, 1000
// experience first pays 400 for level 2, leaving 600; level 3 costs 600, and since only an excess
// is spent, the result is level 2 with 600. One call can climb several levels.
void GameDatas::SetPlayerExp(int value) {
    const int storedLevel = playerLevel();
    std::int64_t level = storedLevel;
    std::int64_t exp = value;
    // The 64-bit level keeps this product from overflowing. The cost matches
    // GetPlayerExpForLevel(level + 1) and grows by 200 a level, in step with the loop.
    std::int64_t cost = 200 * level + 200;
    while (cost < exp) {
        exp -= cost;
        ++level;
        cost += 200;
    }
    // The level is stored and posted while PlayerExp still holds the old amount; without the
    // comparison each change of experience would post the level too.
    if (level != storedLevel) SetPlayerLevel(Saturated(level));
    SavePrefs::SetInt("PlayerExp", Saturated(exp));
    Post(EventID::PlayerChanged, Saturated(exp));
}

// The price of reaching the given level from the one before: 400 for level 2, 600 for level 3.
int GameDatas::GetPlayerExpForLevel(int level) { return Saturated(std::int64_t{200} * level); }

// ---- currencies ----

int GameDatas::Gold() { return SavePrefs::GetInt("Gold", 0); }
void GameDatas::SetGold(int value) {
    SavePrefs::SetInt("Gold", value);
    Post(EventID::GoldChanged, value);
}

int GameDatas::Gem() { return SavePrefs::GetInt("Gem", 0); }
void GameDatas::SetGem(int value) {
    // The old amount has to be read before the store below, because the counters move by the
    // difference: going from 50 to 80 adds 30 to gems earned, from 80 to 20 adds 60 to gems used.
    // An equal amount moves neither but is still stored and posted.
    const int before = Gem();
    if (value > before) {
        QuestValue::SetCountEarnCrystalQuest(
            Saturated(std::int64_t{QuestValue::countEarnCrystalQuest()} + value - before));
    } else if (value < before) {
        QuestValue::SetCountUseCrystal(Saturated(std::int64_t{QuestValue::countUseCrystal()} + before - value));
    }
    SavePrefs::SetInt("Gem", value);
    Post(EventID::GemChanged, value);
}

int GameDatas::AncientCoin() { return SavePrefs::GetInt("AncientCoin", 0); }
void GameDatas::SetAncientCoin(int value) {
    SavePrefs::SetInt("AncientCoin", value);
    Post(EventID::AncientCoinChanged, value);
}

// ---- settings ----

int GameDatas::Graphic() { return SavePrefs::GetInt("Graphic", 3); }
void GameDatas::SetGraphic(int value) {
    SavePrefs::SetInt("Graphic", value);
    Post(EventID::GraphicChanged, value);
}

bool GameDatas::uiGamePlayAnchorLeft() { return GetBool("UiGamePlayAnchorLeft", false); }
void GameDatas::SetUiGamePlayAnchorLeft(bool value) {
    SetBool("UiGamePlayAnchorLeft", value);
    Post(EventID::UIGamePlayAnchorChanged);
}

bool GameDatas::IsVibration() { return GetBool("IsVibration", true); }
void GameDatas::SetIsVibration(bool value) { SetBool("IsVibration", value); }
bool GameDatas::IsVoice() { return GetBool("IsVoice", true); }
void GameDatas::SetIsVoice(bool value) { SetBool("IsVoice", value); }

// ---- daily gifts, sales, revivals and advertisement rewards ----

engine::DateTime GameDatas::timeTargetDailyGift() { return GetTimeSave("TimeTargetDailyGift"); }
void GameDatas::SetTimeTargetDailyGift(engine::DateTime value) {
    SetTimeSave("TimeTargetDailyGift", value);
    Post(EventID::TimeTargetDailyGiftChanged);
}

int GameDatas::dayClaimDailyGift() { return SavePrefs::GetInt("DayClaimDailyGift1", 1); }
void GameDatas::SetDayClaimDailyGift(int value) { SavePrefs::SetInt("DayClaimDailyGift1", value); }

DroneID GameDatas::droneSale() { return static_cast<DroneID>(SavePrefs::GetInt("DroneSale", Number(DroneID::none))); }
void GameDatas::SetDroneSale(DroneID value) { SavePrefs::SetInt("DroneSale", Number(value)); }

engine::DateTime GameDatas::timeChangeDroneSale() { return GetTimeSave("TimeChangeDroneSale"); }
void GameDatas::SetTimeChangeDroneSale(engine::DateTime value) { SetTimeSave("TimeChangeDroneSale", value); }

int GameDatas::CountReborn() { return SavePrefs::GetInt("CountReborn", 0); }
void GameDatas::SetCountReborn(int value) { SavePrefs::SetInt("CountReborn", value); }

engine::DateTime GameDatas::TimeGetAdsChestNormal() { return GetTimeSave("TimeGetAdsChestNormal"); }
void GameDatas::SetTimeGetAdsChestNormal(engine::DateTime value) {
    SetTimeSave("TimeGetAdsChestNormal", value);
    Post(EventID::TimeGetAdsChestNormal);
}

int GameDatas::indexAdsReward() { return SavePrefs::GetInt("IndexAdsReward", 1); }
void GameDatas::SetIndexAdsReward(int value) {
    SavePrefs::SetInt("IndexAdsReward", value);
    Post(EventID::IndexAdsRewardChanged);
}

// Unlike SetIndexAdsReward, the setters of these two counters post nothing, so a screen showing
// them has to read them again itself.
int GameDatas::adsRewardGoldStore() { return SavePrefs::GetInt("AdsRewardGoldStore", 0); }
void GameDatas::SetAdsRewardGoldStore(int value) { SavePrefs::SetInt("AdsRewardGoldStore", value); }
int GameDatas::adsRewardGemStore() { return SavePrefs::GetInt("AdsRewardGemStore", 0); }
void GameDatas::SetAdsRewardGemStore(int value) { SavePrefs::SetInt("AdsRewardGemStore", value); }

engine::DateTime GameDatas::timeLifeBoxReserve() { return GetTimeSave("TimeLifeBoxReserve"); }
void GameDatas::SetTimeLifeBoxReserve(engine::DateTime value) { SetTimeSave("TimeLifeBoxReserve", value); }
engine::DateTime GameDatas::timeAdsReward() { return GetTimeSave("TimeAdsReward"); }
void GameDatas::SetTimeAdsReward(engine::DateTime value) { SetTimeSave("TimeAdsReward", value); }

// ---- upgrade trees ----

int GameDatas::GetLevelGeneralUpgrade() { return SavePrefs::GetInt("LevelGeneralUpgrade", 1); }
void GameDatas::SetLevelGeneralUpgrade(int value) {
    SavePrefs::SetInt("LevelGeneralUpgrade", value);
    Post(EventID::LevelGeneralUpgrade);
}

int GameDatas::GetLevelGeneralUpgrade(GeneralUpgradeID upgrade) {
    // Read on every enemy's drop: the key is built once per upgrade.
    static std::map<GeneralUpgradeID, std::string> keys;
    // A miss adds the finished key. The setter builds its text from the same pattern, and the two
    // have to match or a level written would not be read.
    auto it = keys.find(upgrade);
    if (it == keys.end()) it = keys.emplace(upgrade, engine::Format("LevelGeneralUpgrade{0}", ToName(upgrade))).first;
    return SavePrefs::GetInt(it->second, 0);
}
// Posts no event, unlike the overload without an upgrade.
void GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID upgrade, int value) {
    SavePrefs::SetInt(engine::Format("LevelGeneralUpgrade{0}", ToName(upgrade)), value);
}

int GameDatas::GetNodeGeneralUpgrade() { return SavePrefs::GetInt("NodeGeneralUpgrade", 0); }
void GameDatas::SetNodeGeneralUpgrade(int value) {
    SavePrefs::SetInt("NodeGeneralUpgrade", value);
    Post(EventID::NodeGeneralUpgrade);
}

int GameDatas::GetLevelSpecialUpgrade() { return SavePrefs::GetInt("LevelSpecialUpgrade", 1); }
void GameDatas::SetLevelSpecialUpgrade(int value) {
    SavePrefs::SetInt("LevelSpecialUpgrade", value);
    Post(EventID::LevelSpecialUpgrade);
}

// ---- stages and zones ----

int GameDatas::maxMap() {
    // Stages are numbered from 1, so the number of map entries is also the highest stage. Without
    // a registry this is 0, and stars() then adds up nothing.
    const ResourcesData* registry = ResourcesData::Instance();
    return registry ? static_cast<int>(registry->GetMapDatabases().size()) : 0;
}

// A stage without a stored result counts 3 stars when openMap is on, so stars() rises with it; a
// stored 0 stays 0.
int GameDatas::GetStarStage(int stage) {
    return SavePrefs::GetInt(engine::Format("StarStage{0}", stage), GameSettings::OpenMap() ? 3 : 0);
}
void GameDatas::SetStarStage(int stage, int value) { SavePrefs::SetInt(engine::Format("StarStage{0}", stage), value); }

int GameDatas::stars() {
    std::int64_t sum = 0;
    const int stages = maxMap();
    for (int stage = 1; stage <= stages; ++stage) sum += GetStarStage(stage);
    return Saturated(sum);
}

// Integer division groups the stages by five: stage 5 gives 4 / 5 + 1 = 1, stage 6 gives 5 / 5 + 1
// = 2.
int GameDatas::GetZoneOfStage(int stage) { return (stage - 1) / 5 + 1; }

// Zones 2 to 5 come from the table (9, 15, 45, 60) and each later zone adds 15, so zone 6 needs 75
// and zone 7 needs 90. The formula starts from the table's last entry, so changing that 60 in one
// place needs the same change in the other.
int GameDatas::GetStarRequire(int zone) {
    static constexpr int kFirstZones[] = {0, 9, 15, 45, 60};
    if (zone <= 1) return 0;
    if (zone <= 5) return kFirstZones[zone - 1];
    return Saturated(60 + std::int64_t{15} * (zone - 5));
}

// Looks only at the star total, not at StageCurrent or ClaimedZone, and adds the stars up again at
// each call.
bool GameDatas::IsZoneUnlocked(int zone) { return stars() >= GetStarRequire(zone); }

bool GameDatas::ClaimedZone(int zone) {
    if (zone == 1) return true;
    return GetBool(engine::Format("ClaimedZone{0}", zone), false);
}
// Records the claim and posts it; the star requirement is not checked here and is left to the
// caller.
void GameDatas::ClaimZone(int zone) {
    SetBool(engine::Format("ClaimedZone{0}", zone), true);
    Post(EventID::ZoneRewardClaimed);
}

// ---- heroes ----

int GameDatas::GetLevelHero(HeroID hero) { return SavePrefs::GetInt(engine::Format("LevelHero{0}", ToName(hero)), 1); }
void GameDatas::SetLevelHero(HeroID hero, int value) {
    SavePrefs::SetInt(engine::Format("LevelHero{0}", ToName(hero)), value);
    Post(EventID::HeroLevelChanged, hero);
}

int GameDatas::GetRankHero(HeroID hero) { return SavePrefs::GetInt(engine::Format("RankHero{0}", ToName(hero)), 1); }
// Rank and level share HeroLevelChanged, so a listener that needs to tell them apart has to read
// both back.
void GameDatas::SetRankHero(HeroID hero, int value) {
    SavePrefs::SetInt(engine::Format("RankHero{0}", ToName(hero)), value);
    Post(EventID::HeroLevelChanged, hero);
}

bool GameDatas::IsUnlockedHero(HeroID hero) { return GetBool(engine::Format("UnlockedHero{0}", ToName(hero)), false); }
// Nothing is compared first, so unlocking a hero again posts HeroUnlocked again.
void GameDatas::UnlockHero(HeroID hero) {
    SetBool(engine::Format("UnlockedHero{0}", ToName(hero)), true);
    Post(EventID::HeroUnlocked, hero);
}

int GameDatas::GetLevelSkillHero(HeroID hero, int skill) {
    // The placeholders are numbered, not taken in order: hero3 with skill 2 gives
    // LevelSkill2Herohero3.
    return SavePrefs::GetInt(engine::Format("LevelSkill{1}Hero{0}", ToName(hero), skill), 0);
}
void GameDatas::SetLevelSkillHero(HeroID hero, int skill, int value) {
    SavePrefs::SetInt(engine::Format("LevelSkill{1}Hero{0}", ToName(hero), skill), value);
    Post(EventID::HeroLevelSkillChanged, value);
}

std::vector<HeroTeamStruct> GameDatas::GetHeroesTeam(HeroID mainHero) {
    return ReadList<HeroTeamStruct>(engine::Format("HeroesTeam{0}", ToName(mainHero)));
}
void GameDatas::SetHeroesTeam(HeroID mainHero, const std::vector<HeroTeamStruct>& team) {
    SavePrefs::SetString(engine::Format("HeroesTeam{0}", ToName(mainHero)), JsonParse::ToJson(team));
    Post(EventID::HeroesTeamChanged);
}

// ---- drones and vehicles ----

int GameDatas::GetLevelDrone(DroneID drone) {
    return SavePrefs::GetInt(engine::Format("LevelDrone{0}", ToName(drone)), 1);
}
void GameDatas::SetLevelDrone(DroneID drone, int value) {
    SavePrefs::SetInt(engine::Format("LevelDrone{0}", ToName(drone)), value);
    Post(EventID::DroneLevelChanged, drone);
}

bool GameDatas::IsUnlockedDrone(DroneID drone) {
    return GetBool(engine::Format("UnlockedDrone{0}", ToName(drone)), false);
}
void GameDatas::UnlockDrone(DroneID drone) {
    SetBool(engine::Format("UnlockedDrone{0}", ToName(drone)), true);
    Post(EventID::DroneUnlocked, drone);
}

int GameDatas::GetLevelVehicle(VehicleID vehicle) {
    return SavePrefs::GetInt(engine::Format("LevelVehicle{0}", ToName(vehicle)), 1);
}
void GameDatas::SetLevelVehicle(VehicleID vehicle, int value) {
    SavePrefs::SetInt(engine::Format("LevelVehicle{0}", ToName(vehicle)), value);
    Post(EventID::VehicleLevelChanged, vehicle);
}

// ---- equipment ----

std::vector<std::string> GameDatas::GetEquipments(EquipmentID kind) {
    return ReadList<std::string>(engine::Format("ListEquipment{0}", ToName(kind)));
}
// Only the id list changes here. Rank, level and slot live under their own keys, so an item taken
// out and added later finds its old values unless they are reset.
void GameDatas::SetEquipments(EquipmentID kind, const std::vector<std::string>& ids) {
    SavePrefs::SetString(engine::Format("ListEquipment{0}", ToName(kind)), JsonParse::ToJson(ids));
    Post(EventID::ListEquipmentChanged, kind);
}

int GameDatas::GetRankEquipment(EquipmentID kind, const std::string& id) {
    return SavePrefs::GetInt(EquipmentKey("RankEquipment{0}{1}", kind, id), 1);
}
void GameDatas::SetRankEquipment(EquipmentID kind, const std::string& id, int value) {
    SavePrefs::SetInt(EquipmentKey("RankEquipment{0}{1}", kind, id), value);
    PostEquipment(kind, id);
}

int GameDatas::GetLevelEquipment(EquipmentID kind, const std::string& id) {
    return SavePrefs::GetInt(EquipmentKey("LevelEquipment{0}{1}", kind, id), 1);
}
void GameDatas::SetLevelEquipment(EquipmentID kind, const std::string& id, int value) {
    SavePrefs::SetInt(EquipmentKey("LevelEquipment{0}{1}", kind, id), value);
    PostEquipment(kind, id);
}

int GameDatas::GetUsedEquipment(EquipmentID kind, const std::string& id) {
    // An item that was never given a slot reads -1, which keeps it apart from a stored 0.
    return SavePrefs::GetInt(EquipmentKey("UsedEquipment{0}{1}", kind, id), -1);
}
void GameDatas::SetUsedEquipment(EquipmentID kind, const std::string& id, int slot) {
    SavePrefs::SetInt(EquipmentKey("UsedEquipment{0}{1}", kind, id), slot);
    PostEquipment(kind, id);
}

// ---- boards, gem packs, tutorial, talents ----

bool GameDatas::IsActivateBoard(BoardID board) {
    // Boards start active: an absent key reads true, and it takes a stored value to switch one
    // off.
    return GetBool(engine::Format("ActivateBoard{0}", ToName(board)), true);
}
void GameDatas::ActivateBoard(BoardID board, bool value) {
    SetBool(engine::Format("ActivateBoard{0}", ToName(board)), value);
    Post(EventID::ActivateBoardChanged);
}

engine::DateTime GameDatas::GetTimePopBoard(BoardID board) {
    return GetTimeSave(engine::Format("TimePopBoard{0}", ToName(board)));
}
void GameDatas::SetTimePopBoard(BoardID board, engine::DateTime value) {
    SetTimeSave(engine::Format("TimePopBoard{0}", ToName(board)), value);
}

int GameDatas::GetCountPopBoard(BoardID board) {
    return SavePrefs::GetInt(engine::Format("CountPopBoard{0}", ToName(board)), 0);
}
// Posts once the count is stored, while SetTimePopBoard posts nothing; storing the time first lets
// a listener of this event read both new values.
void GameDatas::SetCountPopBoard(BoardID board, int value) {
    SavePrefs::SetInt(engine::Format("CountPopBoard{0}", ToName(board)), value);
    Post(EventID::CountPopBoardChanged);
}

bool GameDatas::GetOwnGemShopItem(GemShopID pack) {
    return GetBool(engine::Format("GetOwnGemShopItem{0}", ToName(pack)), false);
}
void GameDatas::SetOwnGemShopItem(GemShopID pack, bool value) {
    SetBool(engine::Format("GetOwnGemShopItem{0}", ToName(pack)), value);
    Post(EventID::OwGemShopItemChanged);
}

bool GameDatas::IsClearTutorial(TutorialID step) {
    return GetBool(engine::Format("ClearTutorial{0}", ToName(step)), false);
}
void GameDatas::ClearTutorial(TutorialID step) { SetBool(engine::Format("ClearTutorial{0}", ToName(step)), true); }

bool GameDatas::GetFirstAppear(TalentID talent) {
    return GetBool(engine::Format("FirstAppear{0}", ToName(talent)), false);
}
// Takes the value as given, so unlike ClearTutorial it can also set the mark back to false;
// neither posts an event.
void GameDatas::SetFirstAppear(TalentID talent, bool value) {
    SetBool(engine::Format("FirstAppear{0}", ToName(talent)), value);
}
