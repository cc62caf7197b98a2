/*
 * Settles the player's identifier once and then serves it from a static cache. The order is cache,
 * device, stored preference, and last a newly generated identifier.
 */
#include "online/user/LocalUser.h"

#include "core/state/DeviceFacts.h"
#include "core/state/SavePrefs.h"
#include "engine/text/Guid.h"

namespace {

bool Absent(const std::string& text) { return text.empty() || text == "n/a"; }

}  // namespace

LocalUser& LocalUser::instance() {
    static LocalUser user;
    return user;
}

const std::string& LocalUser::id() {
    if (!cachedId.empty()) return cachedId;
    if (std::string device = DeviceFacts::UniqueId(); !Absent(device)) {
        cachedId = std::move(device);
        return cachedId;
    }
    cachedId = SavePrefs::GetString("LocalUserId", "");
    if (cachedId.empty()) {
        cachedId = engine::NewGuidHex();
        // Storing it lets the next run find the same identifier. A device identifier returns
        // earlier and is not written here.
        SavePrefs::SetString("LocalUserId", cachedId);
    }
    return cachedId;
}

std::string LocalUser::userName() const {
    std::string name = DeviceFacts::Name();
    return Absent(name) ? "Profile" : name;
}

void LocalUser::ResetCache() { cachedId.clear(); }
