#pragma once
// Whether the internet can be expected to answer. No request is sent: on the desktop a
// non-loopback interface that is up with an address counts as online.
#include "platform/app/PlatformSettings.h"

#include <chrono>
#include <optional>

namespace platform {

class Reachability {
public:
    // net.reachability: "auto", "online" (loopback servers with no network) or "offline".
    explicit Reachability(const PlatformSettings& settings);

    // Checked at most once a second.
    bool IsOnline();
    // The test switch: a fixed answer, or nullopt for the setting's behaviour again.
    void Force(std::optional<bool> online) { forced_ = online; }

    // Reads the interfaces now.
    static bool InterfacesUp();

private:
    std::optional<bool> setting_;
    std::optional<bool> forced_;
    bool last_ = false;
    std::optional<std::chrono::steady_clock::time_point> checkedAt_;
};

}  // namespace platform
