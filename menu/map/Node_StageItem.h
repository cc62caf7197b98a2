#pragma once
// The dots of the path from one stage to the next; each child is one dot.
#include "engine/object/Behaviour.h"

class Node_StageItem : public engine::Behaviour {
public:
    void ShowAllChild();
    void HideAllChild();
    // The path drawn dot by dot, 0.1 s of game time apart: the way to the stage just opened.
    void ShowAllChildStage();
    int childCount() const;

private:
    engine::Routine IEShowAllChildStage();
};
