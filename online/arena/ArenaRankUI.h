#pragma once
// The picture of one arena rank: every image shows the rank's sprite; the lock covers a rank the
// player has not reached.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ArenaRankUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> lockObj;
    std::vector<engine::Ref<engine::ui::Image>> images;
    // One sprite name per rank, index rank - 1.
    std::vector<std::string> sprites;

    // The lock shows when false.
    void Active(bool active);
    // Full size when true, half when false.
    void Highlight(bool highlight);
    // The rank is clamped to the arena's ranks first, so a record from elsewhere cannot pick a
    // picture that is not there.
    void SetRank(int rank);

    int rank() const { return rank_; }

private:
    int rank_ = 1;
};

// The strip of all ten ranks: ranks above the player's locked, the player's own at full size and
// slid to the middle, its name above.
class ArenaRankSort : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Text> rankText;
    // Every rank icon below the strip in hierarchy order, rank 1 first; taken when it is created.
    std::vector<engine::Ref<ArenaRankUI>> arenaRankUIs;

    void Awake() override;
    void SetRank(int rank);

private:
    engine::Routine IESetRank(int rank);
};

// The title of one rank's section on the information board; its rank is the place of its parent
// among the parent's siblings, plus one.
class ArenaRankTitle : public engine::Behaviour {
public:
    engine::Ref<ArenaRankUI> ui;
    engine::Ref<engine::Text> nameText;

    void Start() override { Setup(); }
    void Setup();
    int rank() const;
};
