/*
 * Records each grant before posting its callback, so Has is already true when onDone runs; an
 * empty callback posts nothing.
 */
#include "platform/app/Permissions.h"

#include "engine/log/Log.h"

namespace platform {

void Permissions::Request(const std::string& name, std::function<void(bool granted)> onDone) {
    engine::LogInfo("platform.permissions: '{}' granted (the desktop has no permission prompt)", name);
    granted_.insert(name);
    if (onDone) queue_.Post([onDone = std::move(onDone)] { onDone(true); });
}

}  // namespace platform
