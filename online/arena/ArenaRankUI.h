#pragma once
// The picture of one arena rank: every image shows the rank's sprite; the lock covers a rank the
// player has not reached.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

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
