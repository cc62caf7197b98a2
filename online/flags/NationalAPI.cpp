/*
 * Finds a country's flag in the quickest place that has it: the sprites decoded this run, then the
 * file on the device, then a download. GetIcon drives the search and answers with the default
 * sprite when a step can't go on. Bytes from the file and from the network both pass through Keep,
 * which decodes them and remembers the sprite, so a download is saved only after it has given one.
 * FileName supplies the name that both the cached file and the address are built from.
 */
#include "online/flags/NationalAPI.h"

#include <map>
#include <memory>

#include "core/device/DeviceServices.h"
#include "core/device/StreamingAssets.h"
#include "core/helpers/GameExtension.h"
#include "core/tables/SpriteLibraryAsset.h"
#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "online/downloader/Downloader.h"
#include "platform/files/FileName.h"
#include "platform/files/Files.h"
#include "platform/task/Services.h"

namespace {

// The entry owns the texture, and the sprite is a plain pointer made from it, so the entry has to
// last as long as the sprite is shown.
struct Decoded {
    std::unique_ptr<engine::Texture2D> texture;
    engine::Sprite* sprite = nullptr;
};

// Sprites are never released, so each country's picture is decoded at most once a run.
std::map<CountryCode, Decoded>& DecodedFlags() {
    static std::map<CountryCode, Decoded> flags;
    return flags;
}

engine::ImageLimits FlagLimits() {
    engine::ImageLimits limits;
    // 512 << 10 is 524,288 bytes. GetIcon passes the same cap to the download, so a body that fits
    // there is not refused here for its byte count.
    limits.maxBytes = NationalAPI::kMaxBytes;
    return limits;
}

// The picture of the bytes, kept for the run; null when they don't decode.
const engine::Sprite* Keep(CountryCode country, const std::string& name, const std::string& bytes) {
    // Tested first against the flag limits, because LoadImage below is called without them.
    if (!NationalAPI::Decodes(bytes)) return nullptr;
    // Two answers for one country: the first picture stays, since sprites shown hold its texture.
    if (auto it = DecodedFlags().find(country); it != DecodedFlags().end()) return it->second.sprite;
    auto texture = std::make_unique<engine::Texture2D>();
    texture->name = name;
    if (!texture->LoadImage(bytes)) return nullptr;
    // The slot is made only after the picture has loaded, so a failure leaves no entry behind and
    // a later call can try again.
    Decoded& slot = DecodedFlags()[country];
    slot.texture = std::move(texture);
    slot.sprite = GameExtension::ToSprite(*slot.texture);
    return slot.sprite;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

const engine::Sprite* NationalAPI::GetIconDefault() {
    const SpriteLibraryAsset* library = SpriteLibraryAsset::Instance();
    return library ? library->GetSprite(kDefaultTag) : nullptr;
}

std::optional<std::string> NationalAPI::FileName(CountryCode country) {
    if (country == CountryCode::none) return std::nullopt;
    const std::string name = ToName(country);
    const std::optional<CountryCode> back = ParseCountryCode(name);
    // Any number can be cast to CountryCode, so the name has to parse back to the same value and
    // be two characters long before it may name a file.
    if (!back || *back != country || name.size() != 2) return std::nullopt;
    return name;
}

std::optional<std::string> NationalAPI::Address(CountryCode country) {
    const std::optional<std::string> code = FileName(country);
    platform::Services* services = DeviceServices::Get();
    if (!code || !services) return std::nullopt;
    std::string pattern = services->Settings().String(kAddressSetting);
    const auto at = pattern.find("{0}");
    if (pattern.empty() || at == std::string::npos) return std::nullopt;
    std::string lower = *code;
    for (char& c : lower) c = Lower(c);
    // Three is the length of "{0}". A pattern ending in "/{0}.png" ends in "/ax.png" for AX; only
    // the first "{0}" is replaced.
    return pattern.replace(at, 3, lower);
}

bool NationalAPI::Decodes(const std::string& bytes) {
    return engine::ImageCodec::Decode(bytes, FlagLimits()).has_value();
}

void NationalAPI::ForgetDecoded() { DecodedFlags().clear(); }

void NationalAPI::GetIcon(CountryCode country, IconCallback callback) {
    if (!callback) return;
    const std::optional<std::string> name = FileName(country);
    if (!name) return callback(GetIconDefault());
    // From here the answer can come inside the call, so callers must be ready for the callback
    // before they call GetIcon.
    if (auto it = DecodedFlags().find(country); it != DecodedFlags().end()) return callback(it->second.sprite);

    if (std::optional<std::string> cached = StreamingAssets::LoadDatas(kFolder, *name)) {
        if (const engine::Sprite* sprite = Keep(country, *name, *cached)) return callback(sprite);
        engine::LogWarning("NationalAPI: the cached flag {} does not decode; fetching it again", *name);
        if (platform::Services* services = DeviceServices::Get()) {
            if (auto file = platform::FileName::Make(kFolder, *name)) services->GameFiles().Remove(*file);
        }
    }

    const std::optional<std::string> address = Address(country);
    if (!address) return callback(GetIconDefault());
    const engine::Coroutine transfer = Downloader::Download(
        *address, {},
        [country, file = *name, callback](const DownloadResult* result) {
            const engine::Sprite* sprite = result ? Keep(country, file, result->bytes) : nullptr;
            if (!sprite) return callback(GetIconDefault());
            callback(sprite);
            // Reached only with a sprite, and so with a non-null result. The caller already has
            // its flag by now and does not wait for the file.
            StreamingAssets::SaveDatas(kFolder, file, result->bytes);
        },
        kMaxBytes);
    // No downloader lives: nothing will answer, so the default flag stands.
    if (!transfer) callback(GetIconDefault());
}
