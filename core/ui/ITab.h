#pragma once
// A sub-tab inside a board: told when it is selected.
class ITab {
public:
    virtual ~ITab() = default;
    virtual void OnBegin() = 0;
};
