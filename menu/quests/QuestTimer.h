#pragma once
// The countdown to the daily quests' reset at the next local midnight. It only shows the time:
// the quests reset themselves at their next check.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}

class QuestTimer : public engine::Behaviour {
public:
    engine::Ref<engine::Text> timeResetText;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine IETime();
};
