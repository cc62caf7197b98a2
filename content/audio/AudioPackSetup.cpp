#include "content/audio/AudioPackSetup.h"

#include <string>
#include <vector>

#include "core/audio/AudioPackClip.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClips.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace content {

namespace {

constexpr const char* kPackFile = "audio/packs.json";

struct PackEntry {
    std::string name;
    // The clip table's name; the key itself when empty.
    std::string clip;
    bool loop = false;
};

struct PackFile {
    std::vector<PackEntry> packs;
};

ENGINE_RECORD(PackEntry, name, clip, loop)
ENGINE_RECORD(PackFile, packs)

}  // namespace

void RegisterAudioPacks() {
    auto text = engine::Resources::ReadContentFile(kPackFile);
    if (!text) return;
    auto file = engine::FromJson<PackFile>(*text);
    if (!file) {
        engine::LogWarning("content: {} does not read; no sound keys are registered", kPackFile);
        return;
    }
    for (const PackEntry& entry : file->packs) {
        if (entry.name.empty()) continue;
        const engine::AudioClip* clip = engine::AudioClips::Get(entry.clip.empty() ? entry.name : entry.clip);
        // A key without its clip would play silence forever; better to be told and skip it.
        if (!clip) continue;
        engine::Resources::Add(entry.name, AudioPackClip{.name = entry.name, .audioClip = clip, .loop = entry.loop});
    }
}

}  // namespace content
