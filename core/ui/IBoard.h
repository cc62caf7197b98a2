#pragma once
// A board's hooks. OnBegin: the board has become the visible top of the stack (every time).
// OnClose: it has stopped being visible.
class IBoard {
public:
    virtual ~IBoard() = default;
    virtual void OnClose() = 0;
    virtual void OnBegin() = 0;
};
