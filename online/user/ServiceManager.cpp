/*
 * Asks the bound platform services for reachability, and defines the pure virtual destructor that
 * any derived class's destructor calls.
 */
#include "online/user/ServiceManager.h"

#include "core/device/DeviceServices.h"
#include "platform/app/Reachability.h"
#include "platform/task/Services.h"

ServiceManager::~ServiceManager() = default;

bool ServiceManager::IsOnline() {
    platform::Services* services = DeviceServices::Get();
    return services && services->Net().IsOnline();
}
