#pragma once
// The talent wheel, opened by a talent box. It fills its slots, grants one, three or five of them
// at once, then turns the pointer onto each granted slot in turn and hands the grants to the
// detail board. It runs on real time, over a paused game.
#include <utility>
#include <vector>

#include "core/state/GameEnums.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Spin;
class SpinTalentItem;
class TalentDatabase;

class BoardTalentSpin : public engine::Behaviour, public IBoard {
public:
    struct Def {
        Spin* spin = nullptr;
        std::vector<SpinTalentItem*> items;
    };
    void Apply(const Def& def);

    static constexpr const char* kBoardName = "BoardTalentSpin";

    engine::Ref<Spin> spin;
    std::vector<engine::Ref<SpinTalentItem>> items;
    // What this spin granted: the talent and the level it reached.
    std::vector<std::pair<TalentID, int>> talents;

    void OnClose() override {}
    void OnBegin() override {}

    // Fills the wheel, grants and starts the show. With nothing to grant the board closes and
    // play goes on.
    void Setup();
    // The grants are already made: only the show is cut short.
    void Skip();
    void Consumary();

    // The tables the wheel may be filled from now.
    std::vector<TalentDatabase*> Pool() const;
    bool running() const { return running_; }

private:
    static engine::Routine IESpin(BoardTalentSpin* self, std::vector<engine::Ref<SpinTalentItem>> granted);

    bool running_ = false;
};
