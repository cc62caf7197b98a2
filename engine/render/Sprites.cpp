#include "engine/render/Sprites.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
struct Library {
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> placeholders;
};
Library& Lib() {
    static Library lib;
    return lib;
}
}  // namespace

int Sprites::LoadLibrary(std::string_view jsonText, std::string_view sourceName) {
    SpriteLibraryData data = ParseSpriteLibrary(jsonText, sourceName);
    int count = static_cast<int>(data.sprites.size());
    for (SpriteDef& def : data.sprites) Register(std::move(def));
    if (!data.sortingLayers.empty()) SortingLayers::SetNames(std::move(data.sortingLayers));
    return count;
}

int Sprites::LoadLibraryFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogErrorOnce("sprites-file:" + path, "Cannot read the sprite library {}; sprites draw as grey boxes", path);
        return 0;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadLibrary(ss.str(), path);
}

void Sprites::Register(SpriteDef def) {
    Register(std::make_shared<Sprite>(std::move(def)));
}

void Sprites::Register(std::shared_ptr<Sprite> sprite) {
    if (!sprite || sprite->name().empty()) return;
    Lib().sprites[sprite->name()] = std::move(sprite);
}

std::shared_ptr<Sprite> Sprites::Find(std::string_view name) {
    auto& s = Lib().sprites;
    auto it = s.find(name);
    return it == s.end() ? nullptr : it->second;
}

std::shared_ptr<Sprite> Sprites::Get(std::string_view name) {
    if (auto found = Find(name)) return found;
    auto& p = Lib().placeholders;
    auto it = p.find(name);
    if (it != p.end()) return it->second;
    LogWarningOnce(fmt::format("sprite:{}", name), "Unknown sprite \"{}\"; drawing a grey box", name);
    auto placeholder = Sprite::Placeholder(name);
    p.emplace(std::string(name), placeholder);
    return placeholder;
}

}  // namespace engine
