#pragma once
// Asks for the lowest app version the operators still accept and, when this app is older, asks
// the player to update (OK opens the store page). No answer (offline, no record) shows nothing.
#include <functional>
#include <optional>

#include "core/startup/Version.h"
#include "engine/object/Behaviour.h"

class VersionChecker : public engine::Behaviour {
public:
    using VersionCallback = std::function<void(std::optional<Version>)>;
    // Where the version comes from: the hosted database's version record, set by start-up once
    // the database client exists. Unset, no version is known.
    static inline std::function<void(VersionCallback)> getVersion;

    void Start() override;
    // The app's own version against the one received.
    void OnVersion(const std::optional<Version>& required);
};
