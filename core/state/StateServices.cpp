/*
 * Points the static state classes at one services object, and on Unbind detaches the store,
 * settings and device again.
 */
#include "core/state/StateServices.h"

#include "core/state/DeviceFacts.h"
#include "core/state/EncodingData.h"
#include "core/state/SavePrefs.h"
#include "core/time/TimeOnline.h"
#include "platform/app/AppInfo.h"
#include "platform/app/Device.h"
#include "platform/app/PlatformSettings.h"
#include "platform/task/Services.h"

void StateServices::Bind(platform::Services& services) {
    SavePrefs::SetStore(&services.Prefs());
    EncodingData::SetApplicationId(platform::AppInfo::Id(services.Settings()));
    TimeOnline::Configure(services.Settings());
    platform::Device& device = services.DeviceInfo();
    // The lambdas keep a reference to the device and ask it at each call, so the device must live
    // until Unbind replaces them.
    DeviceFacts::Current() = DeviceFacts{.uniqueId = [&device] { return device.UniqueId(); },
                                         .name = [&device] { return device.Name(); },
                                         .region = [&device] { return device.Region(); }};
}

void StateServices::Unbind() {
    // From here on SavePrefs falls back to its in-memory store.
    SavePrefs::SetStore(nullptr);
    TimeOnline::Configure(platform::PlatformSettings{});
    DeviceFacts::Current() = DeviceFacts{};
}
