/*
 * Answers whether the network is up from three sources in order: a forced value, the configured
 * value, then a probe of the interfaces. The constructor either fixes the configured answer or
 * leaves it empty so that IsOnline probes, and each probe's result is reused until it is a second
 * old.
 */
#include "platform/app/Reachability.h"

#include "engine/log/Log.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {

Reachability::Reachability(const PlatformSettings& settings) {
    std::string mode = settings.String("net.reachability", "auto");
    if (mode == "online") {
        setting_ = true;
    } else if (mode == "offline") {
        setting_ = false;
    } else if (mode != "auto") {
        engine::LogWarning("platform.net: net.reachability '{}' is not auto, online or offline; using auto", mode);
    }
}

bool Reachability::InterfacesUp() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // All the conditions must hold on the same interface, and the loop stops at the first that
        // meets them.
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(list);
    return up;
}

bool Reachability::IsOnline() {
    if (forced_) return *forced_;
    if (setting_) return *setting_;
    auto now = std::chrono::steady_clock::now();
    if (!checkedAt_ || now - *checkedAt_ >= std::chrono::seconds(1)) {
        last_ = InterfacesUp();
        checkedAt_ = now;
    }
    return last_;
}

}  // namespace platform
