#include "engine/animation/SkeletonData.h"

#include "engine/animation/ContentJson.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace cj = content_json;

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    for (const auto& a : animations) {
        if (a.name == animation) return &a;
    }
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

namespace {

bool ReadAnimation(const nlohmann::json& j, const std::string& where, SkeletonAnimationData& out) {
    out.name = cj::String(j, "name", "", where);
    if (out.name.empty()) {
        LogError("{}: an animation without a name is skipped", where);
        return false;
    }
    const std::string at = where + "/" + out.name;
    out.duration = cj::Float(j, "duration", 0.0f, at);
    if (out.duration < 0.0f) {
        LogError("{}: negative duration {}; 0 is used", at, out.duration);
        out.duration = 0.0f;
    }
    out.loop = cj::Bool(j, "loop", false, at);
    for (const auto& e : cj::Array(j, "events", at)) {
        SkeletonEventData ev;
        ev.name = cj::String(e, "name", "", at + ".events");
        if (ev.name.empty()) {
            LogError("{}: an event without a name is skipped", at);
            continue;
        }
        const std::string evAt = at + "." + ev.name;
        ev.time = cj::Float(e, "time", 0.0f, evAt);
        if (ev.time < 0.0f) {
            LogError("{}: negative time {}; 0 is used", evAt, ev.time);
            ev.time = 0.0f;
        }
        if (ev.time > out.duration) LogWarning("{}: at {} s, after the end, so it never fires", evAt, ev.time);
        ev.intValue = cj::Int(e, "int", 0, evAt);
        ev.floatValue = cj::Float(e, "float", 0.0f, evAt);
        ev.stringValue = cj::String(e, "string", "", evAt);
        out.events.push_back(std::move(ev));
    }
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const SkeletonEventData& a, const SkeletonEventData& b) { return a.time < b.time; });
    for (const auto& f : cj::Array(j, "frames", at)) {
        if (f.is_string()) {
            out.frames.push_back(f.get<std::string>());
        } else {
            LogError("{}.frames: expected sprite names", at);
        }
    }
    out.frameRate = cj::Float(j, "frameRate", 0.0f, at);
    if (out.frameRate < 0.0f) out.frameRate = 0.0f;
    return true;
}

}  // namespace

std::vector<SkeletonData> ParseSkeletonData(std::string_view json, std::string_view source) {
    std::vector<SkeletonData> result;
    nlohmann::json doc = cj::ParseObject(json, source);
    if (doc.is_null()) return result;
    const std::string src(source);
    for (const auto& s : cj::Array(doc, "skeletons", src)) {
        SkeletonData data;
        data.name = cj::String(s, "name", "", src);
        if (data.name.empty()) {
            LogError("{}: a skeleton without a name is skipped", src);
            continue;
        }
        const std::string where = src + ": " + data.name;
        data.setupSprite = cj::String(s, "setup", "", where);
        for (const auto& k : cj::Array(s, "skins", where)) {
            if (k.is_string()) data.skins.push_back(k.get<std::string>());
        }
        for (const auto& a : cj::Array(s, "animations", where)) {
            SkeletonAnimationData anim;
            if (!ReadAnimation(a, where, anim)) continue;
            if (data.FindAnimation(anim.name)) {
                LogError("{}: animation \"{}\" appears twice; the first is kept", where, anim.name);
                continue;
            }
            data.animations.push_back(std::move(anim));
        }
        bool duplicate = std::any_of(result.begin(), result.end(),
                                     [&](const SkeletonData& d) { return d.name == data.name; });
        if (duplicate) {
            LogError("{}: skeleton \"{}\" appears twice; the first is kept", src, data.name);
            continue;
        }
        result.push_back(std::move(data));
    }
    return result;
}

}  // namespace engine
