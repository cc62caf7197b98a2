/*
 * Reads configuration values from the bound client, or from the built-in defaults while none is
 * bound. The client is held by plain pointer and not owned.
 */
#include "core/startup/RemoteConfigClient.h"

#include <variant>

#include "platform/config/RemoteConfig.h"

namespace {
platform::RemoteConfig* bound = nullptr;

const platform::ConfigValue* Default(RemoteConfigID id) {
    // Built on the first call and kept for the whole run, so the returned pointers stay valid.
    static const auto defaults = RemoteConfigDefaults();
    auto it = defaults.find(ToName(id));
    return it == defaults.end() ? nullptr : &it->second;
}
}  // namespace

void RemoteConfigClient::Bind(platform::RemoteConfig& config) { bound = &config; }

void RemoteConfigClient::Unbind() { bound = nullptr; }

platform::RemoteConfig* RemoteConfigClient::Get() { return bound; }

bool RemoteConfigClient::GetBool(RemoteConfigID id) {
    if (bound) return bound->GetBool(ToName(id));
    const auto* value = Default(id);
    // A missing key or a default of another type reads as false: unbound, x2_value_gem_shop gives
    // true, but value_diamond_for_level gives false.
    const bool* flag = value ? std::get_if<bool>(value) : nullptr;
    return flag && *flag;
}

std::int64_t RemoteConfigClient::GetLong(RemoteConfigID id) {
    if (bound) return bound->GetLong(ToName(id));
    const auto* value = Default(id);
    // Same rule with 0 as the fallback; value_diamond_for_level gives 2 while unbound.
    const std::int64_t* number = value ? std::get_if<std::int64_t>(value) : nullptr;
    return number ? *number : 0;
}
