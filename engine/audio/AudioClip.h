#pragma once
// Clips are named in content with their length, so game timing never depends on whether a sound
// file exists or a device is open. A clip without a file gets a synthesised tone in the window.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
    int channels = 2;
    int frequency = 44100;
    // Absolute path of the sound file; empty means "no file: synthesise a tone".
    std::string file;
    // The placeholder tone's slot, given out by the clip registry; -1 until registered.
    int toneSlot = -1;
};

// Reads a clip table: {"clips": [{"name": "gold", "length": 0.4, "file": "gold.ogg"}, ...]}.
// Relative file names are taken from `baseDir`. Bad entries are skipped with a warning once.
std::vector<AudioClip> ParseClipTable(std::string_view jsonText, std::string_view sourceName,
                                      std::string_view baseDir);

}  // namespace engine
