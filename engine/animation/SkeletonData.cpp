/*
 * Turns skeleton JSON into plain data and answers lookups by name on it. Parsing goes top down:
 * the document's list hands each entry to the skeleton reader, which hands its animations to the
 * animation reader. Either reader returns false only when the entry has no usable name; other
 * fields have fallbacks.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/animation/ContentJson.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace cj = content_json;

// The result points into `animations`, so changing that vector can leave it dangling.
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
    if (!cj::RequiredString(j, "name", "animation", where, out.name)) return false;
    // Builds the label for messages: with `where` "a.json: bat", animation "fly" and event "flap",
    // they name "a.json: bat/fly.flap".
    const std::string at = where + "/" + out.name;
    out.duration = cj::NonNegativeFloat(j, "duration", 0.0f, at);
    out.loop = cj::Bool(j, "loop", false, at);
    for (const auto& e : cj::Array(j, "events", at)) {
        SkeletonEventData ev;
        if (!cj::RequiredString(e, "name", "event", at, ev.name)) continue;
        const std::string evAt = at + "." + ev.name;
        ev.time = cj::NonNegativeFloat(e, "time", 0.0f, evAt);
        // Needs the duration read above. The event is kept all the same.
        if (ev.time > out.duration) LogWarning("{}: at {} s, after the end, so it never fires", evAt, ev.time);
        ev.intValue = cj::Int(e, "int", 0, evAt);
        ev.floatValue = cj::Float(e, "float", 0.0f, evAt);
        ev.stringValue = cj::String(e, "string", "", evAt);
        out.events.push_back(std::move(ev));
    }
    // Stable, so events sharing a time keep their authored order.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const SkeletonEventData& a, const SkeletonEventData& b) { return a.time < b.time; });
    for (const auto& f : cj::Array(j, "frames", at)) {
        if (f.is_string()) {
            out.frames.push_back(f.get<std::string>());
        } else {
            // The bad item takes no slot, so later frames move up by one.
            LogError("{}.frames: expected sprite names", at);
        }
    }
    out.frameRate = cj::NonNegativeFloat(j, "frameRate", 0.0f, at);
    return true;
}

bool ReadSkeleton(const nlohmann::json& s, const std::string& src, SkeletonData& data) {
    if (!cj::RequiredString(s, "name", "skeleton", src, data.name)) return false;
    const std::string where = src + ": " + data.name;
    data.setupSprite = cj::String(s, "setup", "", where);
    for (const auto& k : cj::Array(s, "skins", where)) {
        // Items that are not strings are passed over without a message.
        if (k.is_string()) data.skins.push_back(k.get<std::string>());
    }
    data.animations = cj::ReadNamed<SkeletonAnimationData>(cj::Array(s, "animations", where), where, "animation",
                                                           ReadAnimation);
    return true;
}

}  // namespace

std::vector<SkeletonData> ParseSkeletonData(std::string_view json, std::string_view source) {
    nlohmann::json doc = cj::ParseObject(json, source);
    // A null document yields an empty list.
    if (doc.is_null()) return {};
    const std::string src(source);
    return cj::ReadNamed<SkeletonData>(cj::Array(doc, "skeletons", src), src, "skeleton", ReadSkeleton);
}

}  // namespace engine
