#pragma once
// Records what drains from the queue, stamped by frame, and replays it as a source.
#include <memory>
#include <utility>
#include <vector>

#include "engine/input/InputQueue.h"

namespace engine {

class InputRecorder {
public:
    struct Entry {
        int frame;
        InputEvent event;
    };
    // Call after each input phase with the events drained that frame.
    void Record(int frame, const std::vector<InputEvent>& events) {
        for (auto& e : events) entries_.push_back({frame, e});
    }
    const std::vector<Entry>& entries() const { return entries_; }

    // A source that pushes each recorded event again in its frame.
    std::unique_ptr<InputSource> Replay() const {
        struct Player : InputSource {
            std::vector<Entry> entries;
            std::size_t next = 0;
            void Poll(int frame, InputQueue& queue) override {
                while (next < entries.size() && entries[next].frame <= frame) queue.Push(entries[next++].event);
            }
        };
        auto p = std::make_unique<Player>();
        p->entries = entries_;
        return p;
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
