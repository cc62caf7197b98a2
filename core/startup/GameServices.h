#pragma once
// Puts every game facade on this run's platform services in one go: the stored state and the
// device, analytics, the advertising client and its unit ids, the remote configuration. The app
// calls Bind before the first scene; the services must outlive the binding.
namespace platform {
class Services;
}

class GameServices {
public:
    static void Bind(platform::Services& services);
    static void Unbind();
};
