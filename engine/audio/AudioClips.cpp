#include "engine/audio/AudioClips.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Table() {
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> table;
    return table;
}
}  // namespace

int AudioClips::LoadTable(std::string_view jsonText, std::string_view sourceName, std::string_view baseDir) {
    auto clips = ParseClipTable(jsonText, sourceName, baseDir);
    for (AudioClip& c : clips) Register(std::move(c));
    return static_cast<int>(clips.size());
}

int AudioClips::LoadTableFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogErrorOnce("clips-file:" + path, "Cannot read the clip table {}; no clips are known", path);
        return 0;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string dir = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
    return LoadTable(ss.str(), path, dir);
}

const AudioClip& AudioClips::Register(AudioClip clip) {
    auto& slot = Table()[clip.name];
    // Replace in place: sources may hold the old pointer.
    if (slot) {
        *slot = std::move(clip);
    } else {
        slot = std::make_unique<AudioClip>(std::move(clip));
    }
    return *slot;
}

const AudioClip* AudioClips::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second.get();
}

const AudioClip* AudioClips::Get(std::string_view name) {
    if (const AudioClip* c = Find(name)) return c;
    LogWarningOnce(fmt::format("clip:{}", name), "Unknown audio clip \"{}\"; it stays silent", name);
    return nullptr;
}

}  // namespace engine
