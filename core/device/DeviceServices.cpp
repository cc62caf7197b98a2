/*
 * Keeps one borrowed pointer for the whole program; Bind replaces it and Unbind clears it.
 */
#include "core/device/DeviceServices.h"

namespace {
platform::Services* bound = nullptr;
}

void DeviceServices::Bind(platform::Services& services) { bound = &services; }

void DeviceServices::Unbind() { bound = nullptr; }

platform::Services* DeviceServices::Get() { return bound; }
