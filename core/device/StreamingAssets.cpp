/*
 * Reads and writes whole files through the bound device services, after testing that the folder
 * and file names are plain. Saving and loading pass the same two gates, Checked for the names and
 * GameFiles for the services, and give up when either yields nothing. The picture methods are a
 * layer over the byte methods: a texture is encoded to PNG before SaveDatas and decoded after
 * LoadDatas, so the same name rules hold for both.
 */
#include "core/device/StreamingAssets.h"

#include "core/device/DeviceServices.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "platform/files/FileName.h"
#include "platform/files/Files.h"
#include "platform/task/Services.h"

namespace {

// Caps a read, so a planted huge file costs nothing.
constexpr std::size_t kMaxFileBytes = std::size_t{8} << 20;

// The ranges are spelled out in ASCII, so the answer does not depend on the locale, and a dot, a
// slash or a byte of an accented letter is refused.
bool IsPlainChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// A word has 1 to 64 characters; the 65th makes it fail.
bool IsPlainWord(std::string_view word) {
    if (word.empty() || word.size() > 64) return false;
    for (char c : word) {
        if (!IsPlainChar(c)) return false;
    }
    return true;
}

// The name must pass the rules here before FileName::Make sees it. Make can still refuse it, which
// is logged with its own text, so the log tells which of the two said no.
std::optional<platform::FileName> Checked(std::string_view folder, std::string_view name) {
    if (!StreamingAssets::IsPlainFolder(folder) || !StreamingAssets::IsPlainName(name)) {
        engine::LogWarning("StreamingAssets: '{}/{}' is not a plain folder and file name; refused", folder, name);
        return std::nullopt;
    }
    auto checked = platform::FileName::Make(folder, name);
    if (!checked) engine::LogWarning("StreamingAssets: '{}/{}' refused by the file store", folder, name);
    return checked;
}

platform::Files* GameFiles() {
    platform::Services* services = DeviceServices::Get();
    if (!services) {
        engine::LogWarningOnce("streaming-unbound", "StreamingAssets: no device services bound; no files");
        return nullptr;
    }
    return &services->GameFiles();
}

}  // namespace

bool StreamingAssets::IsPlainFolder(std::string_view folder) { return IsPlainWord(folder); }

bool StreamingAssets::IsPlainName(std::string_view name) {
    // Splitting at the first dot leaves a second one in the extension, where IsPlainChar refuses
    // it: "us.png" gives "us" and "png" and passes, while "a.b.c", ".png", "us." and ".." fail.
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) return IsPlainWord(name);
    return IsPlainWord(name.substr(0, dot)) && IsPlainWord(name.substr(dot + 1));
}

std::filesystem::path StreamingAssets::streamingAssetPath() {
    platform::Services* services = DeviceServices::Get();
    // Files keeps the game's own files below files/ of the data folder.
    return services ? services->Folder().Path() / "files" : std::filesystem::path();
}

bool StreamingAssets::SaveDatas(std::string_view folder, std::string_view name, std::string_view bytes) {
    // Both gates run before the test, so a refused name and unbound services are each logged.
    auto file = Checked(folder, name);
    platform::Files* files = GameFiles();
    if (!file || !files) return false;
    if (!files->Write(*file, bytes)) {
        engine::LogWarning("StreamingAssets: writing '{}' failed", file->Text());
        return false;
    }
    return true;
}

std::optional<std::string> StreamingAssets::LoadDatas(std::string_view folder, std::string_view name) {
    auto file = Checked(folder, name);
    platform::Files* files = GameFiles();
    if (!file || !files) return std::nullopt;
    return files->Read(*file, kMaxFileBytes);
}

bool StreamingAssets::SaveImage(std::string_view folder, const engine::Texture2D& texture) {
    const std::string png = texture.EncodeToPNG();
    // Stopping here keeps an existing file from being replaced by an empty one.
    if (png.empty()) {
        engine::LogWarning("StreamingAssets: texture '{}' is empty; nothing saved", texture.name);
        return false;
    }
    // The texture's name must itself pass IsPlainName, and no extension is added, so LoadImage
    // needs exactly this name to find the file again.
    return SaveDatas(folder, texture.name, png);
}

std::unique_ptr<engine::Texture2D> StreamingAssets::LoadImage(std::string_view folder, std::string_view name) {
    std::optional<std::string> bytes = LoadDatas(folder, name);
    if (!bytes) return nullptr;
    auto texture = std::make_unique<engine::Texture2D>();
    texture->name = std::string(name);
    // The half-made texture is freed by its unique_ptr when the bytes do not decode.
    if (!texture->LoadImage(*bytes)) return nullptr;
    return texture;
}
