#pragma once
// "PopupRemindUpgrade": after a lost stage, asks the player to go and make the hero stronger.
#include "core/ui/IPopup.h"
#include "engine/object/Behaviour.h"

#include <functional>

class PopupRemindUpgrade : public engine::Behaviour, public IPopup {
public:
    // Either may be empty.
    std::function<void()> onIgnore;
    std::function<void()> action;

    void Setup(std::function<void()> ignore, std::function<void()> act);
    void Ignore();
    void Continue();
    void InitPopup() override {}
};
