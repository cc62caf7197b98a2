#pragma once
// One attack or move of a boss, a component on the boss root. The controller asks which moves may
// run, starts one and waits the seconds it returns: the boss's pace, not the move's length, so a
// move may go on running while the next one starts.
class IBossAction {
public:
    virtual ~IBossAction() = default;
    virtual bool CanAction() = 0;
    // Starts the move and returns at once.
    virtual float Action() = 0;
};
