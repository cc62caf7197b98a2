#pragma once
// A page of the menu's tab bar. OnBegin: the page is being shown. OnClose: it is being left.
class IMenuItem {
public:
    virtual ~IMenuItem() = default;
    virtual void OnBegin() = 0;
    virtual void OnClose() = 0;
};
