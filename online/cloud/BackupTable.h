#pragma once
// The backup panel of the profile board: backs the progress up and recovers it, each after a
// confirmation, and shows the date of the last backup and the player id.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "online/database/OnlineContext.h"

namespace engine {
class Text;
}

class BackupTable : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Text> idText;
    engine::Ref<engine::Text> dateText;
    // The game's when empty.
    OnlineContext* online = nullptr;

    void OnEnable() override { Setup(); }
    void Setup();
    // The buttons.
    void Backup();
    void Recover();

    // The date of a backup as the panel shows it: the local date and time, in yellow.
    static std::string DateLabel(engine::DateTime date);

private:
    OnlineContext& Online() const { return online ? *online : OnlineContext::Game(); }
};
