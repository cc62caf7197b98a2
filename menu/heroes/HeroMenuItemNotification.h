#pragma once
// The red dot of the heroes button of the tab bar: some hero can be raised a level now.
#include "engine/object/Behaviour.h"
#include "menu/heroes/INotice.h"

class HeroMenuItemNotification : public engine::Behaviour, public INotice {
public:
    bool NoticeActivate() override;
};
