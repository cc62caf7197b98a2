#pragma once
// The arena board. Each showing checks the app version and whether the arena is open, closes the
// player's finished room and hands out its reward, makes sure the player is listed in a current
// room, and shows that room: its ranked entries with the promotion and demotion lines, the
// player's rank, the head count and a countdown to the room's end (or, in the summary hour, to
// its closing), at whose end the board starts over. Play sends the player into an arena run on
// the room's stage.
#include <string>
#include <vector>

#include "core/ui/IBoard.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "online/arena/Arena.h"
#include "online/arena/ArenaAPI.h"
#include "online/database/OnlineContext.h"

class ArenaRankSort;
class ArenaRankUI;
class BoardRewardArena;
class ImageSprite;
class ProfileAvatar;
struct ArenaReward;

// One row of the list.
class ArenaPlayerItem : public engine::Behaviour {
public:
    engine::Ref<ProfileAvatar> avatar;
    engine::Ref<engine::Text> rankText, nameText, countKilledText, timeText;
    // The frame of the player's own row.
    engine::Ref<engine::GameObject> borderMineObj;
    // 0: the player's own row from place 4 on; 1 to 3: places 1 to 3; 4: every other row.
    std::vector<engine::Ref<engine::GameObject>> backgrounds;
    engine::Ref<ImageSprite> herosUsedItem, droneUsedItem;
    // [0] the up arrow, [1] the down arrow.
    std::vector<engine::Ref<engine::GameObject>> rankPlusObjs;
    std::string id;
    // The player's own id when empty: the game's.
    OnlineContext* online = nullptr;

    void Setup(int place, int rankPlus, const Arena_RankData_Room_PlayerData& entry);
    // The row's button: the profile popup of the row's player.
    void ShowProfile();
    int backgroundShown() const { return background_; }

private:
    int background_ = 4;
};

// A promotion or demotion line between two rows.
class ArenaBarrierItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> describe;
    engine::Ref<engine::GameObject> upObj, downObj;

    void Setup(int rankPlus);
    int rankPlus() const { return rankPlus_; }

private:
    int rankPlus_ = 0;
};

class BoardArena : public engine::Behaviour, public IBoard {
public:
    static constexpr const char* kName = "BoardArena";

    engine::TemplateRef playerItemSource;
    engine::TemplateRef barrierItemSource;
    engine::Ref<engine::Transform> playerItemParent;
    engine::Ref<engine::GameObject> noticeNoData;
    engine::Ref<ArenaRankSort> rankSort;
    engine::Ref<engine::Text> roomText, noticeText, durationText;
    engine::Ref<BoardRewardArena> boardReward;
    engine::Ref<engine::GameObject> buttonPlay;
    engine::Ref<ArenaRankUI> rankUIBG;
    const ArenaReward* arenaReward = nullptr;
    engine::Ref<ArenaPlayerItem> mine;
    // The game's when empty (a simulated device in tests carries its own).
    OnlineContext* online = nullptr;

    // The rows and lines on show, in list order.
    std::vector<engine::Ref<engine::GameObject>> poolsPlayerItem, poolsBarrierItem;
    // The stage of the room shown.
    int stageSelected = 1;

    void OnBegin() override;
    void OnClose() override {}
    void Play();
    void CloseArena();

    // The stage a room this device opens is played on: 5 to the number of stages.
    static int PlaceholderStage();
    // Shown rank changes of a room's entries, best first, as the closing would give them.
    static std::vector<Arena_RankData_Room_ResultData> Places(const Arena_RankData_Room& room, int rank);

private:
    OnlineContext& Online() const { return online ? *online : OnlineContext::Game(); }
    void ResetView();
    void Close();
    void Disconnected();
    void Reward(const Arena_RankData_Room_ResultData& result);
    void PostPlaceholder(int showing);
    void ShowCurrent(const ArenaRoomCurrent& current);
    void BuildList(const Arena_RankData_Room& room);
    void ShowRoom(int room, int duration, int count, const engine::DateTime& created);
    engine::Routine IECountTime(engine::DateTime now, engine::DateTime target);
    engine::Routine IECloseNextFrame();

    // Every showing has its own number; an answer of an earlier showing that comes late is
    // dropped, so a showing grants, posts and lists once.
    int showing_ = 0;
};
