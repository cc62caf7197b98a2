/*
 * Stores clips in the resource registry and gives each a placeholder tone slot as it is
 * registered. Find looks in the registry first, and a miss triggers the single load of the content
 * table before a second look; Get adds a warning to that. Table entries and clips made in code
 * both pass through Register, which keeps a name on the same tone slot.
 */
#include "engine/audio/AudioClips.h"

#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/ToneSynth.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr const char* kTableFile = "audio/clips.json";

void EnsureContentTable() {
    static bool tried = false;
    if (tried) return;
    // Set before the read, so a missing table is not looked for again on every unknown name.
    tried = true;
    if (auto text = Resources::ReadContentFile(kTableFile)) {
        AudioClips::LoadTable(*text, kTableFile, Resources::contentRoot() + "/audio");
    }
}
// Which clip holds each placeholder tone slot.
std::map<int, std::string>& ToneOwners() {
    static std::map<int, std::string> owners;
    return owners;
}

// Probes upwards from the name's preferred slot and wraps at the end: if 3 is held by another clip
// it tries 4, and after the last slot 0.
int GiveToneSlot(const std::string& name) {
    auto& owners = ToneOwners();
    const int preferred = PreferredToneSlot(name);
    for (int i = 0; i < kToneSlots; ++i) {
        const int slot = (preferred + i) % kToneSlots;
        auto it = owners.find(slot);
        if (it == owners.end()) {
            owners.emplace(slot, name);
            return slot;
        }
        if (it->second == name) return slot;
    }
    return preferred;  // more clips than tones: sharing is the only choice left
}
}  // namespace

int AudioClips::LoadTable(std::string_view jsonText, std::string_view sourceName, std::string_view baseDir) {
    auto clips = ParseClipTable(jsonText, sourceName, baseDir);
    for (AudioClip& c : clips) {
        std::error_code ec;
        // A missing file only warns. The clip is still registered, because its length drives game
        // timing.
        if (!c.file.empty() && !std::filesystem::is_regular_file(c.file, ec)) {
            LogWarningOnce(fmt::format("clip-file:{}", c.name), "Clip \"{}\": no file at {}; it stays silent", c.name,
                           c.file);
        }
        Register(std::move(c));
    }
    // The moved-from elements still count, so a name listed twice adds two.
    return static_cast<int>(clips.size());
}

const AudioClip& AudioClips::Register(AudioClip clip) {
    // Copied because the clip is moved away in the last statement.
    std::string name = clip.name;
    // A replacement takes over the old clip's slot, whatever slot the caller filled in.
    if (const AudioClip* old = Resources::Contains<AudioClip>(name) ? Resources::Load<AudioClip>(name) : nullptr) {
        clip.toneSlot = old->toneSlot;
    }
    if (clip.toneSlot < 0) clip.toneSlot = GiveToneSlot(name);
    return Resources::Add<AudioClip>(name, std::move(clip));
}

const AudioClip* AudioClips::Find(std::string_view name) {
    std::string key(name);
    if (!Resources::Contains<AudioClip>(key)) EnsureContentTable();
    return Resources::Contains<AudioClip>(key) ? Resources::Load<AudioClip>(key) : nullptr;
}

const AudioClip* AudioClips::Get(std::string_view name) {
    if (const AudioClip* c = Find(name)) return c;
    LogWarningOnce(fmt::format("clip:{}", name), "Unknown audio clip \"{}\"; it stays silent", name);
    return nullptr;
}

}  // namespace engine
