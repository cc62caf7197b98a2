#pragma once
// Who the player is to every online feature: the key of the public profile, the arena records,
// the cloud backup and the gift-code claims. The identifier is the platform's app-scoped install
// identifier, never one derived from the hardware; a device that gives none gets a generated one,
// kept in the plain preference "LocalUserId".
#include <string>

class LocalUser {
public:
    static LocalUser& instance();

    // Never empty; the same for the rest of the run once read.
    const std::string& id();
    // The device's name, or "Profile" when it has none; read afresh on every call.
    std::string userName() const;

    // Forgets the identifier worked out in this run, as a restart does (tests).
    static void ResetCache();

private:
    LocalUser() = default;
    static inline std::string cachedId;
};
