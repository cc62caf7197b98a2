#pragma once
// The HUD clock: in a normal stage the time left of all its waves ("Boss" while a boss is
// fought), in the other modes the time survived.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"

class TimeGameCatcher : public engine::Behaviour {
public:
    struct Def {
        engine::Text* timeText = nullptr;
    };
    void Apply(const Def& def) { timeText = def.timeText; }

    engine::Ref<engine::Text> timeText;
    engine::TimeSpan maxTime;

    void Start() override;

    // What the clock reads for this run time.
    std::string ClockText(engine::TimeSpan time) const;
};
