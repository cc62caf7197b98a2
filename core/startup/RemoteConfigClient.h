#pragma once
// The remote configuration client of this run, for the start-up flow and the menus that read a
// value when they start. Unbound (tools, tests without services) every key reads its default.
#include <cstdint>

#include "core/startup/RemoteConfigID.h"

namespace platform {
class RemoteConfig;
}

class RemoteConfigClient {
public:
    // The client must outlive the binding.
    static void Bind(platform::RemoteConfig& config);
    static void Unbind();
    // Null while nothing is bound.
    static platform::RemoteConfig* Get();

    static bool GetBool(RemoteConfigID id);
    static std::int64_t GetLong(RemoteConfigID id);
};
