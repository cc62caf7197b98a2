#pragma once
// The red dot of the shop button of the tab bar: the free chest is ready.
#include "engine/object/Behaviour.h"
#include "menu/heroes/INotice.h"

class ShopMenuItemNotification : public engine::Behaviour, public INotice {
public:
    bool NoticeActivate() override;
};
