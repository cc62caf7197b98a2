#pragma once
// The leaderboard: the 200 published profiles with the highest unlocked stage, the viewer added
// when not among them, sorted by stage, stars, heroes and drones, one row a frame, and a pinned
// row with the viewer's own place.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/rewards/ElementStruct.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "online/database/OnlineContext.h"
#include "online/profile/Profile.h"

class NationalFlag;
namespace platform::db {
class Value;
}

// The name of the value is the child key the database orders the profiles by.
enum class LeaderboardID : std::int32_t { stageUnlocked = 0 };

class LeaderboardAPI {
public:
    using Profiles = std::map<std::string, Profile>;
    using Callback = std::function<void(const std::optional<Profiles>&)>;

    static constexpr const char* path = "Profile/";
    static constexpr int kCount = 200;

    // The query; none when nothing could be read (offline, a failed read, nothing stored). The
    // profiles are read one by one: one that doesn't read, or whose id is not its key, is left
    // out, so a single bad record written by any client cannot empty the board.
    static void LoadDatas(LeaderboardID id, Callback callback, OnlineContext& ctx = OnlineContext::Game());

    // The profiles of the answer's children, keyed by player id; none when it is not an object.
    static std::optional<Profiles> ReadProfiles(const platform::db::Value& answer);
    // Higher stage first, then more stars, more heroes, more drones.
    static void Sort(std::vector<Profile>& profiles);
};

class LeaderboardElement : public engine::Behaviour {
public:
    engine::Ref<engine::Text> rankText, nameText, valueText;
    engine::Ref<NationalFlag> flag;
    // 0: the viewer's own row below the top three; 1 to 3: the medals; 4: every other row.
    std::vector<engine::Ref<engine::GameObject>> backgrounds;
    Profile profile;

    void Setup(int rank, const Profile& shown);
    void SetBackground(int index);
    // The row's button: another player's popup with this row's record, without a read.
    void Select();
};

// The board that holds the panel; it has nothing of its own to do when shown or hidden.
class BoardLeaderboard : public engine::Behaviour, public IBoard {
public:
    void OnBegin() override {}
    void OnClose() override {}
};

class LeaderboardGenerator : public engine::Behaviour {
public:
    ElementStruct generateStruct;
    engine::Ref<LeaderboardElement> mineElement;
    LeaderboardID id = LeaderboardID::stageUnlocked;
    Profile mine;

    void OnEnable() override;

private:
    void Show(std::vector<Profile> profiles);
    engine::Routine IEShow(std::vector<Profile> profiles, int mineRank);

    // Answers of an earlier opening that come late are dropped.
    int opening_ = 0;
};
