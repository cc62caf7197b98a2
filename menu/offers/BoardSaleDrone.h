#pragma once
// "BoardSaleDrone": a drone the player lacks, with gems and gold on top. The drone on offer moves
// on to the next locked one at most every twelve hours, when the board is shown.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/text/DateTime.h"

#include <vector>

namespace engine {
class Text;
}
class DroneDatabase;

class BoardSaleDrone : public engine::Behaviour, public IBoard {
public:
    static constexpr double kChangeHours = 12;

    std::vector<DroneDatabase*> databases;
    int gemBonus = 0;
    int goldBonus = 0;
    engine::Ref<engine::Text> describeText;

    // The entry at the stored index; null when the index is outside the list.
    DroneDatabase* database() const;
    static engine::DateTime timeChangeDrone();

    void OnBegin() override { Setup(); }
    void OnClose() override {}
    void Setup();
    void Claim();
};
