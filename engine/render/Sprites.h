#pragma once
// The sprite library: sprites by name in the resource registry. The content library
// (sprites/sprites.json under the content root) is read the first time a name is not found.
// Sprites never unload, so a pointer from here may be kept for the life of the process.
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class Sprites {
public:
    // Registers every sprite of the library text (a later entry of a name replaces the earlier)
    // and its sorting layers. Returns how many sprites were read.
    static int LoadLibrary(std::string_view jsonText, std::string_view sourceName);
    static Sprite& Register(SpriteDef def);

    // The named sprite; an unknown name gives a labelled grey box, with a warning once per name.
    static Sprite* Get(std::string_view name);
    // Null when unknown, and silent.
    static Sprite* Find(std::string_view name);
};

}  // namespace engine
