#pragma once
// The home page of the tab bar: nothing to set up when it is shown or left.
#include "engine/object/Behaviour.h"
#include "menu/shell/IMenuItem.h"

class TabHome : public engine::Behaviour, public IMenuItem {
public:
    void OnBegin() override {}
    void OnClose() override {}
};
