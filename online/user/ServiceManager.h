#pragma once
// The two questions every online feature asks first: who is the player, and can the internet be
// reached. Reachability is the platform's own judgement; no request is sent to find out.
#include "online/user/LocalUser.h"

class ServiceManager {
public:
    virtual ~ServiceManager() = 0;

    static LocalUser& GetUser() { return LocalUser::instance(); }
    // False while no platform services are bound (tools, tests that bind none).
    static bool IsOnline();
};
