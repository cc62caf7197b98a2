#pragma once
// The game's own files in the persistent data folder (the country-flag cache). Folder and file
// names are plain names only: letters, digits, '_' and '-', with at most one extension on the
// file. Anything else is refused and logged, so a name that came from outside (a country code in
// a downloaded record) can never reach a path elsewhere.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Texture2D;
}

class StreamingAssets {
public:
    // Where the files live; empty while no device services are bound.
    static std::filesystem::path streamingAssetPath();

    // Replaces an existing file; false when the name is refused or the write fails.
    static bool SaveDatas(std::string_view folder, std::string_view name, std::string_view bytes);
    // None when the file does not exist, the name is refused or it cannot be read.
    static std::optional<std::string> LoadDatas(std::string_view folder, std::string_view name);
    // As PNG, under the texture's name.
    static bool SaveImage(std::string_view folder, const engine::Texture2D& texture);
    // A texture named `name`, or null when the file is missing or is not a picture.
    static std::unique_ptr<engine::Texture2D> LoadImage(std::string_view folder, std::string_view name);

    static bool IsPlainFolder(std::string_view folder);
    static bool IsPlainName(std::string_view name);
};
