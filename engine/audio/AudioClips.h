#pragma once
// Clips by name in the resource registry. The content clip table (audio/clips.json under the
// content root) is read the first time a name is not found. Clips never unload, so a pointer
// from here may be kept for the life of the process.
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
public:
    // Registers the table's clips (a later entry of a name replaces the earlier); returns how many.
    static int LoadTable(std::string_view jsonText, std::string_view sourceName, std::string_view baseDir);
    static const AudioClip& Register(AudioClip clip);
    // Null for an unknown name, with a warning once per name.
    static const AudioClip* Get(std::string_view name);
    static const AudioClip* Find(std::string_view name);
};

}  // namespace engine
