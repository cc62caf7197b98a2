/*
 * Sets the frame rate, then asks for the notification permission if it is missing. The rate comes
 * first, so it applies even when no device services are bound.
 */
#include "core/startup/StaticInitial.h"

#include "core/device/DeviceServices.h"
#include "engine/runtime/Application.h"
#include "platform/app/Permissions.h"
#include "platform/task/Services.h"

void StaticInitial::Init() {
    engine::Application::SetTargetFrameRate(60);
    platform::Services* services = DeviceServices::Get();
    if (!services) return;
    platform::Permissions& permissions = services->Permission();
    if (!permissions.Has(kNotificationPermission)) permissions.Request(kNotificationPermission, {});
}
