/*
 * Builds the two addresses from a content file read on first use, and opens a given address
 * through the bound device services. Without those services Open refuses, while linkGame falls
 * back on default platform settings for the application identifier.
 */
#include "core/device/Link.h"

#include <optional>

#include "core/device/DeviceServices.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "platform/app/AppInfo.h"
#include "platform/app/UrlOpener.h"
#include "platform/task/Services.h"

namespace {

struct LinkAddresses {
    std::string store;
    std::string privacyPolicy;
};
ENGINE_RECORD(LinkAddresses, store, privacyPolicy)

const LinkAddresses& Addresses() {
    static std::optional<LinkAddresses> addresses;
    if (!addresses) {
        // Filling in an empty record first means a missing or unreadable file is not tried again:
        // the addresses stay empty for the rest of the run.
        addresses.emplace();
        if (auto text = engine::Resources::ReadContentFile("settings/Links.json")) {
            if (auto read = engine::FromJson<LinkAddresses>(*text)) {
                addresses = *read;
            } else {
                engine::LogWarning("Link: settings/Links.json does not read; no web addresses");
            }
        }
    }
    return *addresses;
}

}  // namespace

std::string Link::linkGame() {
    platform::Services* services = DeviceServices::Get();
    const std::string id = platform::AppInfo::Id(services ? services->Settings() : platform::PlatformSettings{});
    return Addresses().store + "/store/apps/details?id=" + id;
}

std::string Link::linkPrivacy() { return Addresses().privacyPolicy; }

bool Link::Open(std::string_view url) {
    platform::Services* services = DeviceServices::Get();
    if (!services) {
        engine::LogWarning("Link: no device services bound; '{}' is not opened", url);
        return false;
    }
    return services->Urls().Open(url);
}
