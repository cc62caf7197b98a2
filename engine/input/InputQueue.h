#pragma once
// The one queue all input enters: the window's events, test injection, automatic sources and
// replays. It is drained once per frame, in the input phase, so input state is constant within a
// frame and a run can be recorded and replayed.
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputQueue {
public:
    void Push(InputEvent e) { events_.push_back(std::move(e)); }
    const std::vector<InputEvent>& pending() const { return events_; }
    // Hands the events over and leaves the queue empty (keeping its buffer).
    void TakeInto(std::vector<InputEvent>& out) {
        out.clear();
        out.swap(events_);
    }

private:
    std::vector<InputEvent> events_;
};

// Pushes events by itself each frame, before the queue drains (autoplay, replays).
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(int frame, InputQueue& queue) = 0;
};

}  // namespace engine
