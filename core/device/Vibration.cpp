/*
 * Passes a vibration request to the device services, asking the player's setting first, so that
 * with vibration off neither the services nor the warning about unbound ones is reached.
 */
#include "core/device/Vibration.h"

#include "core/device/DeviceServices.h"
#include "core/state/GameDatas.h"
#include "engine/log/Log.h"
#include "platform/app/Haptics.h"
#include "platform/task/Services.h"

void Vibration::Vibrate(int milliseconds) {
    if (!GameDatas::IsVibration()) return;
    platform::Services* services = DeviceServices::Get();
    if (!services) {
        engine::LogWarningOnce("vibration-unbound", "Vibration: no device services bound; nothing vibrates");
        return;
    }
    services->Vibration().Vibrate(milliseconds);
}
