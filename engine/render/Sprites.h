#pragma once
// The sprite library: sprites by name, filled from content. Sprites never unload, so a pointer
// from here may be kept for the life of the process.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class Sprites {
public:
    // Registers every sprite of the library text (a later entry of a name replaces the earlier)
    // and its sorting layers. Returns how many sprites were read.
    static int LoadLibrary(std::string_view jsonText, std::string_view sourceName);
    static int LoadLibraryFile(const std::string& path);
    static void Register(SpriteDef def);
    static void Register(std::shared_ptr<Sprite> sprite);

    // The named sprite; an unknown name gives a labelled grey box, with a warning once per name.
    static std::shared_ptr<Sprite> Get(std::string_view name);
    // Null when unknown, and silent.
    static std::shared_ptr<Sprite> Find(std::string_view name);
};

}  // namespace engine
