/*
 * Records the clamped duration and a running count of requests: 0 is stored as 1, and 9000 as
 * 5000.
 */
#include "platform/app/Haptics.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace platform {

void Haptics::Vibrate(int milliseconds) {
    last_ = std::clamp(milliseconds, 1, 5000);
    ++count_;
    engine::LogDebug("platform.haptics: vibrate {} ms (no vibration on the desktop)", last_);
}

}  // namespace platform
