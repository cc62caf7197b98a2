#pragma once
// The platform services the game's device helpers stand on (vibrator, web addresses, the data
// folder's files, the device's language). Start-up binds them once; until then, and in tests that
// bind nothing, every helper does nothing or answers empty, with a log line, rather than crash.
namespace platform {
class Services;
}

class DeviceServices {
public:
    // The services must outlive the binding.
    static void Bind(platform::Services& services);
    static void Unbind();
    // Null while nothing is bound.
    static platform::Services* Get();
};
