#pragma once
// Counts a span down in real seconds, so a paused game (time scale 0) still counts: reward
// timers and offer clocks keep going behind an open board. Reports every whole second, then the
// end. Deactivating the object stops the count without reporting an end.
#include "engine/object/Behaviour.h"
#include "engine/sequence/Coroutine.h"
#include "engine/sequence/Routine.h"
#include "engine/text/TimeSpan.h"

#include <functional>

class CountDown : public engine::Behaviour {
public:
    using OnTime = std::function<void(engine::TimeSpan remaining)>;
    using OnTimeEnd = std::function<void()>;

    // The count advances only while this holds.
    bool active = false;

    // Calls onTime with the span, then once a second with a second less, until it is zero or
    // below; then onTime once more and onTimeEnd. A span that is not whole seconds therefore ends
    // on a negative remainder. Restarts a count already running; on an inactive object only sets
    // `active`.
    void Action(engine::TimeSpan span, OnTime onTime, OnTimeEnd onTimeEnd);
    // A pause holds at the next second boundary: the second under way finishes first.
    void Pause() { active = false; }
    void UnPause() { active = true; }

private:
    engine::Routine Count(engine::TimeSpan remaining, OnTime onTime, OnTimeEnd onTimeEnd);

    engine::Coroutine running_;
};
