#pragma once
// What the game asks of the device: its app-scoped install identifier, its name and its region.
// Start-up binds these to the platform's device services; tests put their own answers in. An
// unbound question answers "n/a" (identifier, name) or "" (region), the device's own words for
// "not known".
#include <functional>
#include <string>

struct DeviceFacts {
    std::function<std::string()> uniqueId;
    std::function<std::string()> name;
    std::function<std::string()> region;

    static DeviceFacts& Current();

    static std::string UniqueId();
    static std::string Name();
    static std::string Region();
};
