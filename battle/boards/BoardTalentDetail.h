#pragma once
// After the talent wheel: the talents it granted, revealed one by one in real time, each with
// the text of the level it reached.
#include <utility>
#include <vector>

#include "core/rewards/ElementStruct.h"
#include "core/state/GameEnums.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"

class BoardTalentDetail : public engine::Behaviour, public IBoard {
public:
    static constexpr const char* kBoardName = "BoardTalentDetail";
    // Between two reveals, in real seconds.
    static constexpr float kRevealGap = 0.3f;

    // Cells of TalentDetailItem.
    ElementStruct items;

    void OnClose() override {}
    void OnBegin() override {}

    void Setup(const std::vector<std::pair<TalentID, int>>& talents);
    bool revealing() const { return revealing_; }
    void Close();

private:
    static engine::Routine IEReveal(BoardTalentDetail* self, std::vector<std::pair<TalentID, int>> talents);

    bool revealing_ = false;
};
