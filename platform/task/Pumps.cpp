#include "platform/task/Pumps.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <exception>

namespace platform {

int Pumps::Add(PumpStage stage, std::string name, Drain drain, Exit onExit) {
    int id = nextId_++;
    Entry entry{id, stage, std::move(name), std::move(drain), std::move(onExit)};
    // Stable: after the last pump of the same or an earlier stage.
    auto at = std::find_if(pumps_.begin(), pumps_.end(), [stage](const Entry& e) { return e.stage > stage; });
    pumps_.insert(at, std::move(entry));
    return id;
}

void Pumps::Remove(int id) {
    for (auto& e : pumps_) {
        if (e.id == id) e.removed = true;
    }
    if (!running_) std::erase_if(pumps_, [](const Entry& e) { return e.removed; });
}

void Pumps::RunAll() {
    running_ = true;
    // Index loop over a count fixed at the start: a pump may add another (which lands at the end
    // of its stage and so may shift entries), so walk a snapshot of the ids.
    std::vector<int> ids;
    ids.reserve(pumps_.size());
    for (const auto& e : pumps_) ids.push_back(e.id);
    for (int id : ids) {
        auto it = std::find_if(pumps_.begin(), pumps_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == pumps_.end() || it->removed || !it->drain) continue;
        // Copies: the drain may add pumps, which can reallocate the vector under it.
        Drain drain = it->drain;
        std::string name = it->name;
        try {
            drain();
        } catch (const std::exception& ex) {
            engine::LogError("platform.services: pump '{}' threw: {}", name, ex.what());
        } catch (...) {
            engine::LogError("platform.services: pump '{}' threw a non-standard exception", name);
        }
    }
    running_ = false;
    std::erase_if(pumps_, [](const Entry& e) { return e.removed; });
}

void Pumps::RunExit() {
    std::vector<Exit> exits;
    for (auto& e : pumps_) {
        if (!e.removed && e.onExit) exits.push_back(std::move(e.onExit));
        e.onExit = {};
    }
    for (auto& fn : exits) {
        try {
            fn();
        } catch (...) {
            engine::LogError("platform.services: an exit hook threw");
        }
    }
}

}  // namespace platform
