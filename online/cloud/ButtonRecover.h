#pragma once
// The menu's offer to a player still on the first stage who has a backup in the cloud: recover
// it, without a confirmation, and open the menu afresh.
#include "engine/object/Behaviour.h"
#include "online/database/OnlineContext.h"

class ButtonRecover : public engine::Behaviour {
public:
    // The game's when empty.
    OnlineContext* online = nullptr;

    // Hidden until a backup is found, and only asked for at stage 1.
    void Awake() override;
    // The button.
    void Recover();

private:
    OnlineContext& Online() const { return online ? *online : OnlineContext::Game(); }
};
