/*
 * Runs one showing of the arena board as a chain of asynchronous calls. OnBegin checks the
 * connection, the app version and the server, settles the finished room, grants its reward, posts
 * a starting entry and then draws the current room; each step starts from the answer of the one
 * before. A showing number taken at the start lets late answers be recognised and dropped. The
 * chain leaves the rank in ArenaSetup and the stage in stageSelected, where BuildList and Play
 * pick them up. ShowRoom ends it with a countdown that calls OnBegin again.
 */
#include "online/arena/BoardArena.h"

#include <algorithm>

#include "battle/run/GamePlay_Data.h"
#include "core/device/Link.h"
#include "core/helpers/GameExtension.h"
#include "core/helpers/TextIcon.h"
#include "core/language/LanguageManager.h"
#include "core/loading/LoadingManager.h"
#include "core/rewards/ElementStruct.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/GameNotice.h"
#include "core/ui/Popup_UIs.h"
#include "core/visual/ImageSprite.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/sequence/Waits.h"
#include "engine/text/Format.h"
#include "engine/time/Random.h"
#include "online/account/AccountAPI.h"
#include "online/account/GameVersion.h"
#include "online/arena/ArenaRankUI.h"
#include "online/arena/ArenaReward.h"
#include "online/arena/ArenaSetup.h"
#include "online/arena/BoardRewardArena.h"
#include "core/pools/PoolingManager.h"
#include "online/flags/NationalFlag.h"
#include "online/profile/Profile.h"
#include "online/profile/ProfileTable.h"
#include "platform/app/AppInfo.h"

namespace {

using language::LanguageManager;

// A reference with no label behind it is passed over, so a board with unset parts still runs
// through its whole chain.
void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.Get()) t->SetText(text);
}

void SetShown(const engine::Ref<engine::GameObject>& ref, bool shown) {
    if (engine::GameObject* o = ref.Get()) o->SetActive(shown);
}

// An icon by sprite name, hidden when the table or its picture is not there.
void ShowIcon(ImageSprite* item, const std::string* sprite) {
    if (!item) return;
    const engine::Sprite* picture = sprite ? engine::Sprites::Find(*sprite) : nullptr;
    item->gameObject().SetActive(picture != nullptr);
    if (picture) item->Setup(picture);
}

// Stages are numbered from 1, not 0: with 20 map tables, 1 to 20 pass while 0 and 21 fail.
bool IsStage(int map) { return map >= 1 && map <= static_cast<int>(ResourcesData::GetMapDatabases().size()); }

}  // namespace

// --- rows ----------------------------------------------------------------------------------------

void ArenaPlayerItem::Setup(int place, int rankPlus, const Arena_RankData_Room_PlayerData& entry) {
    // Rows come from a pool, so both arrows are set on each call; a change of 0 hides both. The
    // size checks let a row carry fewer than two arrows.
    if (rankPlusObjs.size() > 0) SetShown(rankPlusObjs[0], rankPlus > 0);
    if (rankPlusObjs.size() > 1) SetShown(rankPlusObjs[1], rankPlus < 0);
    SetText(rankText, std::to_string(place));
    // Written by any client: shown whole as plain text (the label's rich text is off).
    SetText(nameText, Profile::ShownName(entry.playerName));
    SetText(countKilledText, engine::Format("Killed: {0}", entry.countKilled));
    SetText(timeText, GameExtension::GetDisplay(entry.time));
    // The id none is not looked up. It gives a null table, just as a failed lookup does, and
    // ShowIcon then hides the icon.
    const HeroDatabase* hero = entry.heroSelected == HeroID::none ? nullptr : ResourcesData::GetHeroDatabase(entry.heroSelected);
    ShowIcon(herosUsedItem.Get(), hero ? &hero->icon : nullptr);
    const DroneDatabase* drone =
        entry.droneSelected == DroneID::none ? nullptr : ResourcesData::GetDroneDatabase(entry.droneSelected);
    ShowIcon(droneUsedItem.Get(), drone ? &drone->icon : nullptr);
    // Kept for ShowProfile, which runs later from the row's button, and compared with the player's
    // own id just below.
    id = entry.id;
    const bool own = id == (online ? *online : OnlineContext::Game()).PlayerId();
    SetShown(borderMineObj, own);
    // The top three places keep their own background even for the player's own row. Own row at
    // place 2 gives 2, own row at place 7 gives 0, and another player's row at place 7 gives 4.
    background_ = own && place > 3 ? 0 : (place >= 1 && place <= 3 ? place : 4);
    for (std::size_t i = 0; i < backgrounds.size(); ++i) SetShown(backgrounds[i], static_cast<int>(i) == background_);
    if (ProfileAvatar* flag = avatar.Get()) flag->SetNational(entry.countryCode);
}

// Opens the profile of whoever the last Setup put in this row, so Setup must have run first.
// Nothing happens when the popup can't be opened.
void ArenaPlayerItem::ShowProfile() {
    if (auto* popup = Popup_UIs::OpenPopup<PopupProfilePlayer>("PopupProfilePlayer")) popup->Setup(id);
}

// Only the sign of the change counts: it picks the text and which of the two marks is shown, and 0
// shows neither.
void ArenaBarrierItem::Setup(int plus) {
    rankPlus_ = plus;
    SetText(describe, LanguageManager::GetText(plus > 0 ? "arena_rank_increase"
                                                        : (plus < 0 ? "arena_rank_decrease" : "arena_rank_noChange")));
    SetShown(upObj, plus > 0);
    SetShown(downObj, plus < 0);
}

// --- the board -----------------------------------------------------------------------------------

int BoardArena::PlaceholderStage() {
    const int stages = static_cast<int>(ResourcesData::GetMapDatabases().size());
    // The content test keeps at least five stages; with fewer, the last one.
    if (stages < 5) return std::max(stages, 1);
    // Range yields a zero-based index that starts at 4, and the added 1 turns it into a stage
    // number. With 20 stages the result lies between 5 and 20.
    return engine::Random::Range(4, stages) + 1;
}

// Works from its arguments alone and changes nothing, so the changes it lists are a forecast from
// the entries as they stand, not a settled result.
std::vector<Arena_RankData_Room_ResultData> BoardArena::Places(const Arena_RankData_Room& room, int rank) {
    std::vector<Arena_RankData_Room_ResultData> places;
    for (auto& [id, result] : ArenaAPI::RankEntries(room.playerDatas, rank)) places.push_back(result);
    // BuildList draws rows in this order and finds the promotion and demotion lines by comparing
    // neighbours, so place 1 has to come first.
    std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
    return places;
}

// Brings the board back to its state before any answer, since OnBegin also runs on a board already
// on show. Stopping the coroutines ends the countdown of the earlier showing, which would
// otherwise go on writing to durationText and restart the board a second time.
void BoardArena::ResetView() {
    StopAllCoroutines();
    if (ArenaRankSort* strip = rankSort.Get()) strip->SetRank(1);
    if (ArenaRankUI* badge = rankUIBG.Get()) {
        badge->Active(true);
        badge->Highlight(true);
        badge->SetRank(1);
    }
    SetShown(noticeNoData, true);
    SetText(roomText, "***");
    SetText(noticeText, "");
    SetText(durationText, "");
    SetShown(buttonPlay, false);
    for (auto* list : {&poolsPlayerItem, &poolsBarrierItem}) {
        for (auto& ref : *list)
            if (engine::GameObject* o = ref.Get()) ReturnCell(*o);
        // The cells now belong to the pool. Left in the list, they would be returned again at the
        // next reset, perhaps while in use elsewhere.
        list->clear();
    }
}

void BoardArena::Close() {
    if (Board_UIs* boards = Board_UIs::Instance.Get()) boards->CloseBoard(gameObject().name);
}

// Leaves arena mode as well as the board. Close alone keeps the game mode as it is.
void BoardArena::CloseArena() {
    GameSetup::gameMode = GameMode::none;
    Close();
}

engine::Routine BoardArena::IECloseNextFrame() {
    // The board framework puts the board on its stack only after OnBegin: a close from inside
    // OnBegin would find nothing to close.
    co_await engine::NextFrame();
    Close();
}

// Ends the chain when posting fails or no usable room comes back. No countdown is started here, so
// the board stays in this state until OnBegin runs again. The rows need no clearing, as ResetView
// has already emptied the list.
void BoardArena::Disconnected() {
    SetShown(noticeNoData, true);
    SetText(noticeText, LanguageManager::GetText("notice_arenaDisconnected"));
    SetText(durationText, "");
    SetShown(buttonPlay, false);
}

void BoardArena::OnBegin() {
    // Taken before any request goes out. The callbacks below compare their copy with showing_, so
    // once OnBegin has run again the older chain stops at its next check.
    const int showing = ++showing_;
    ResetView();
    OnlineContext& ctx = Online();
    if (!ctx.Online()) {
        // Has to be started after ResetView, whose StopAllCoroutines would otherwise end it before
        // it could close the board.
        StartCoroutine("IECloseNextFrame", IECloseNextFrame());
        return;
    }
    const engine::Ref<BoardArena> self = Self<BoardArena>();
    // Gives the board only while it still exists and is still in the showing that sent the
    // request; otherwise null, and the caller stops.
    auto live = [self, showing]() -> BoardArena* {
        BoardArena* board = self.Get();
        return board && board->showing_ == showing ? board : nullptr;
    };
    OnlineContext* c = &ctx;
    GameVersion::GetVersion([self, live, c](std::optional<Version> required) {
        BoardArena* board = live();
        if (!board) return;
        const std::optional<Version> own = Version::Parse(platform::AppInfo::Version());
        // Only a known requirement above a readable own version stops the chain. If either version
        // is missing, the check is passed over and the board carries on.
        if (required && own && *own < *required) {
            GameNotice::PushConfirm(engine::Format(LanguageManager::GetText("notice_updateGame"), required->ToString()),
                                    [] { Link::Open(Link::linkGame()); }, [] {});
            board->Close();
            return;
        }
        ArenaAPI::CheckServer([self, live, c](bool open) {
            BoardArena* board = live();
            if (!board) return;
            if (!open) {
                board->Close();
                GameNotice::PushNotice(LanguageManager::GetText("notice_maintenanceSystem"));
                return;
            }
            // Set only once the version and the server have passed, so a showing turned away
            // earlier does not switch the game to arena mode.
            GameSetup::gameMode = GameMode::arena;
            // The finished room is settled before the reward is asked for, and the reward before a
            // new entry is posted. The bool is ignored: the next step runs whatever the answer
            // was.
            ArenaAPI::CaculateAndCleanCurrentRoom([self, live, c](bool) {
                if (!live()) return;
                ArenaAPI::CaculateRewardAndRank([self, live](std::optional<Arena_RankData_Room_ResultData> result) {
                    // The result is already gone from the database: it is granted even when the
                    // board has started over meanwhile, or nobody would ever get it.
                    if (result) {
                        if (BoardArena* board = self.Get()) board->Reward(*result);
                    }
                    // Runs with or without a result, since a player who has no reward waiting
                    // still needs a place in a current room.
                    if (BoardArena* board = live()) board->PostPlaceholder(board->showing_);
                }, *c);
            }, *c);
        }, *c);
    }, ctx);
}

// The gifts are used before they are moved to the panel, because the move empties the list.
// Granting does not depend on the panel: with none set, the player still receives them. Without a
// reward table the list is empty and the panel shows only the rank and the place.
void BoardArena::Reward(const Arena_RankData_Room_ResultData& result) {
    GiftList gifts = arenaReward ? arenaReward->GetGift(result.rank, result.top) : GiftList{};
    for (auto& gift : gifts) gift->Use();
    if (BoardRewardArena* panel = boardReward.Get()) panel->Setup(result.rank, result.rankPlus, result.top, std::move(gifts));
}

// Lists the player in a room before any run has been played, then reads that room back to show it.
// The room is read only after the post has succeeded, so that the player's entry can be part of
// what is shown.
void BoardArena::PostPlaceholder(int showing) {
    OnlineContext* c = &Online();
    // Set before PostData so that a stage is ready if this device has to open a new room. Play
    // later replaces it with the stage of the room on show.
    GameSetup::stageSelected = PlaceholderStage();
    Arena_RankData_Room_PlayerData entry;
    entry.id = c->PlayerId();
    entry.playerName = GameDatas::playerName();
    entry.playerLevel = GameDatas::playerLevel();
    entry.countryCode = GameDatas::national();
    entry.heroSelected = GameSetup::heroSelected();
    // By CompareTo a longer time is the better entry whatever the kills, so this one second ranks
    // below any longer run.
    entry.time = engine::TimeSpan::FromSeconds(1);
    entry.countKilled = GamePlay_Data::CountEnemiesKilled();
    entry.droneSelected = DroneID::none;
    entry.goldCollected = 0;
    const engine::Ref<BoardArena> self = Self<BoardArena>();
    auto live = [self, showing]() -> BoardArena* {
        BoardArena* board = self.Get();
        return board && board->showing_ == showing ? board : nullptr;
    };
    ArenaAPI::PostData(entry, [live, c](bool posted) {
        BoardArena* board = live();
        if (!board) return;
        if (!posted) return board->Disconnected();
        ArenaAPI::GetRoomCurrent([live](const ArenaRoomCurrent& current) {
            if (BoardArena* board = live()) board->ShowCurrent(current);
        }, *c);
    }, *c);
}

void BoardArena::ShowCurrent(const ArenaRoomCurrent& current) {
    // A room read from elsewhere must name a stage the game has, or Play would start none.
    if (current.room == -1 || !current.data || !IsStage(current.data->info.map)) return Disconnected();
    const Arena_RankData_Room& room = *current.data;
    const int rank = ArenaRecords::ClampRank(current.rank);
    // Has to come before BuildList, which takes the rank for its forecast from here.
    ArenaSetup::rankCurrent = rank;
    // Play reads this when the button is pressed. It is the room's own stage, not the one
    // PostPlaceholder picked.
    stageSelected = room.info.map;
    BuildList(room);
    if (ArenaRankSort* strip = rankSort.Get()) strip->SetRank(rank);
    if (ArenaRankUI* badge = rankUIBG.Get()) {
        badge->Active(true);
        badge->Highlight(true);
        badge->SetRank(rank);
    }
    ShowRoom(current.room, current.duration, static_cast<int>(room.playerDatas.size()), room.info.timeCreated());
}

// Fills the list from top to bottom: one row for each ranked entry, with a line where the rank
// change drops a step. The player's own entry is drawn twice, in the list and in the separate row
// `mine`, which stays hidden if the player is not among the places.
void BoardArena::BuildList(const Arena_RankData_Room& room) {
    SetShown(noticeNoData, room.playerDatas.empty());
    if (ArenaPlayerItem* own = mine.Get()) own->gameObject().SetActive(false);
    const std::string me = Online().PlayerId();
    int before = 0;
    bool first = true;
    for (const Arena_RankData_Room_ResultData& place : Places(room, ArenaSetup::rankCurrent)) {
        auto entry = room.playerDatas.find(place.id);
        if (entry == room.playerDatas.end()) continue;
        const int plus = place.rankPlus;
        // Compares each change with that of the row above. Changes of 1, 1, 0, 0, -1 put a
        // promotion line before the third row and a demotion line before the fifth. No line can
        // stand above the first row.
        if (!first && ((before > 0 && plus == 0) || (before == 0 && plus < 0))) {
            if (engine::GameObject* line = PoolingManager::GetObjectPooled(barrierItemSource, playerItemParent.Get())) {
                line->transform().SetAsLastSibling();
                if (auto* barrier = line->GetComponent<ArenaBarrierItem>()) barrier->Setup(before > 0 ? 1 : -1);
                poolsBarrierItem.emplace_back(*line);
            }
        }
        if (engine::GameObject* row = PoolingManager::GetObjectPooled(playerItemSource, playerItemParent.Get())) {
            // A pooled cell may sit anywhere among its siblings, so each row and line is moved to
            // the end to keep the list in ranked order.
            row->transform().SetAsLastSibling();
            if (auto* item = row->GetComponent<ArenaPlayerItem>()) {
                // Handed over before Setup, which needs it to tell whether the row is the player's
                // own.
                item->online = online;
                item->Setup(place.top, plus, entry->second);
            }
            poolsPlayerItem.emplace_back(*row);
        }
        if (place.id == me) {
            if (ArenaPlayerItem* own = mine.Get()) {
                own->gameObject().SetActive(true);
                own->online = online;
                own->Setup(place.top, plus, entry->second);
            }
        }
        before = plus;
        first = false;
    }
}

// The room is open for `duration` hours from its creation, then in summary for timeDelay more. The
// phase decides the notice, the Play button and what the countdown runs to.
void BoardArena::ShowRoom(int room, int duration, int count, const engine::DateTime& created) {
    if (room == -1) {
        SetText(roomText, LanguageManager::GetText("notice_noRoomArena"));
    } else {
        const std::string heads = engine::Format("<color=#3FAF24>{0}/{1}", count, ArenaSetup::minCountOnRoom);
        SetText(roomText, engine::Format("{0}: <color=#F8D229>{1} ({2} {3})", LanguageManager::GetText("room"), room,
                                         heads, std::string(TextIcon::person)));
    }
    const engine::DateTime now = Online().UtcNow();
    const engine::DateTime end = created.AddHours(duration);
    // The exact end still counts as open. A room created at 10:00 with a duration of 24 can be
    // played up to and including 10:00 the next day.
    const bool open = !(now > end);
    SetShown(buttonPlay, open);
    engine::DateTime target = end;
    if (open) {
        SetText(noticeText, LanguageManager::GetText("endIn"));
    } else {
        target = end.AddHours(ArenaSetup::timeDelay);
        SetText(noticeText, LanguageManager::GetText("notice_summaryArena"));
    }
    StartCoroutine("IECountTime", IECountTime(now, target));
}

// Counts on from the time it was given and adds one second per wait instead of asking the clock
// again. The wait is in real time, so a paused or slowed game does not hold it up.
engine::Routine BoardArena::IECountTime(engine::DateTime now, engine::DateTime target) {
    while (now < target) {
        SetText(durationText, engine::Format("{0}: <color=#F3C74A>{1}", LanguageManager::GetText("endIn"),
                                             GameExtension::GetDisplay(target - now)));
        now = now.AddSeconds(1);
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
    // Must stay the last step: OnBegin resets the board, which stops this very coroutine, and then
    // starts a new showing that moves from open to summary or on to a new room.
    OnBegin();
}

// Goes through the ban list and then a push of the player's profile before the scene loads. The
// callbacks check only that the board still exists, not its showing number, so a restart in
// between does not cancel the start; the stage is read at the end and is the one held by then.
void BoardArena::Play() {
    OnlineContext* c = &Online();
    if (!c->Online()) return;
    const engine::Ref<BoardArena> self = Self<BoardArena>();
    AccountAPI::GetListBanned([self, c](std::vector<std::string> banned) {
        BoardArena* board = self.Get();
        if (!board) return;
        if (std::find(banned.begin(), banned.end(), c->PlayerId()) != banned.end()) {
            GameNotice::PushNotice(LanguageManager::GetText("notice_banned"));
            return;
        }
        Profile::GetMine().Push([self](bool) {
            BoardArena* board = self.Get();
            if (!board) return;
            // The profile's answer is not looked at: the run starts anyway.
            GameSetup::stageSelected = board->stageSelected;
            GameSetup::gameLevel = GameLevel::normal;
            LoadingManager::LoadScene("GamePlay");
        }, *c);
    }, *c);
}
