#pragma once
// A sound as the game asks for it: the key is the asset's name, so designers rename or swap a
// clip without touching code, and a looping clip says so itself.
#include <string>

#include "engine/audio/AudioClip.h"

struct AudioPackClip {
    std::string name;
    const engine::AudioClip* audioClip = nullptr;
    bool loop = false;
};
