/*
 * Keeps sprites by name in the resource registry. Find reads the content library on the first miss
 * and then looks again; Get falls back to a grey box for a name that is still missing. Those boxes
 * live in a map of their own, so Find goes on returning null for them and a sprite registered
 * later is what Get then returns.
 */
#include "engine/render/Sprites.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpritePainter.h"

namespace engine {

namespace {
constexpr const char* kLibraryFile = "sprites/sprites.json";

std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& Placeholders() {
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> placeholders;
    return placeholders;
}

void EnsureContentLibrary() {
    static bool tried = false;
    if (tried) return;
    // Set whether or not the file is found, so a missing library costs one read and not one per
    // unknown name.
    tried = true;
    if (auto text = Resources::ReadContentFile(kLibraryFile)) Sprites::LoadLibrary(*text, kLibraryFile);
}
}  // namespace

int Sprites::LoadLibrary(std::string_view jsonText, std::string_view sourceName) {
    SpriteLibraryData data = ParseSpriteLibrary(jsonText, sourceName);
    int count = static_cast<int>(data.sprites.size());
    for (SpriteDef& def : data.sprites) Register(std::move(def));
    if (!data.sortingLayers.empty()) SortingLayers::SetNames(std::move(data.sortingLayers));
    return count;
}

Sprite& Sprites::Register(SpriteDef def) {
    // Copied out first, because def is moved from in the call that also needs the name.
    std::string name = def.name;
    ForgetSpriteShapes();
    return Resources::Add<Sprite>(name, Sprite(std::move(def)));
}

Sprite* Sprites::Find(std::string_view name) {
    std::string key(name);
    if (!Resources::Contains<Sprite>(key)) EnsureContentLibrary();
    return Resources::Contains<Sprite>(key) ? Resources::Load<Sprite>(key) : nullptr;
}

Sprite* Sprites::Get(std::string_view name) {
    if (Sprite* found = Find(name)) return found;
    auto& p = Placeholders();
    auto it = p.find(name);
    if (it != p.end()) return it->second.get();
    LogWarningOnce(fmt::format("sprite:{}", name), "Unknown sprite \"{}\"; drawing a grey box", name);
    auto placeholder = std::make_unique<Sprite>(Sprite::Placeholder(name));
    Sprite* out = placeholder.get();
    p.emplace(std::string(name), std::move(placeholder));
    return out;
}

}  // namespace engine
