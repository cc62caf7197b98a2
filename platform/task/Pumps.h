#pragma once
// The per-frame drains that Services runs at the start of every frame, in a fixed order, so an
// answer from any worker reaches game code at the same point of the frame whatever produced it.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The order in which the stages run inside BeginFrame; pumps of one stage run in the order they
// were added.
enum class PumpStage { Database, Http, Tasks, Ads };

class Pumps {
public:
    using Drain = std::function<void()>;
    using Exit = std::function<void()>;

    // Returns an id for Remove. `onExit` (optional) runs once from RunExit, in stage order, so an
    // owner with workers can give its queue a last bounded chance before the process ends.
    int Add(PumpStage stage, std::string name, Drain drain, Exit onExit = {});
    void Remove(int id);

    // Runs every pump once. A pump added or removed while this runs takes effect next frame.
    void RunAll();
    void RunExit();

    std::size_t Count() const { return pumps_.size(); }

private:
    struct Entry {
        int id;
        PumpStage stage;
        std::string name;
        Drain drain;
        Exit onExit;
        bool removed = false;
    };
    std::vector<Entry> pumps_;
    int nextId_ = 1;
    bool running_ = false;
};

}  // namespace platform
