#pragma once
// Puts the game's static state facades on this run's platform services: the preference store
// behind SavePrefs, the application id behind the scrambling, the time server behind TimeOnline
// and the device behind LocalUser and the country default. Start-up calls Bind before the first
// scene; the services must outlive the game.
namespace platform {
class Services;
}

class StateServices {
public:
    static void Bind(platform::Services& services);
    static void Unbind();
};
