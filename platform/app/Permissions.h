#pragma once
// Runtime permissions (notifications). The desktop asks nobody: every request is granted, and
// its callback runs in the next frame like any other answer.
#include "platform/task/MainThreadQueue.h"

#include <functional>
#include <set>
#include <string>

namespace platform {

class Permissions {
public:
    explicit Permissions(MainThreadQueue& queue) : queue_(queue) {}

    void Request(const std::string& name, std::function<void(bool granted)> onDone);
    bool Has(const std::string& name) const { return granted_.count(name) != 0; }

private:
    MainThreadQueue& queue_;
    std::set<std::string> granted_;
};

}  // namespace platform
