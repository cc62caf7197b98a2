/*
 * Turns controller JSON into AnimatorControllerData and finds states and parameters by name. Each
 * controller entry goes through ReadController, which reads its states, then the default state and
 * the parameters, and then checks the state names these mention. The states must come first,
 * because the default falls back to the first of them and the check searches them. A bad entry is
 * dropped and a bad value replaced, with a log line, so one mistake does not cost the rest of the
 * document.
 */
#include "engine/animation/AnimatorControllerData.h"

#include "engine/animation/ContentJson.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace cj = content_json;

// The result points into `states`, so it holds only as long as that vector is neither changed nor
// destroyed.
const AnimatorStateData* AnimatorControllerData::FindState(std::string_view state) const {
    for (const auto& s : states) {
        if (s.name == state) return &s;
    }
    return nullptr;
}

const AnimatorParameterData* AnimatorControllerData::FindParameter(std::string_view parameter) const {
    for (const auto& p : parameters) {
        if (p.name == parameter) return &p;
    }
    return nullptr;
}

namespace {

// Takes two or three numbers, a missing z being 0: [1, 2] gives (1, 2, 0). `out` is written only
// on success.
bool ReadVector(const nlohmann::json& v, Vector3& out) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    float f[3] = {0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        f[i] = v[i].get<float>();
        if (!std::isfinite(f[i])) return false;
    }
    out = Vector3(f[0], f[1], f[2]);
    return true;
}

void ReadTracks(const nlohmann::json& j, const std::string& at, AnimatorStateData& out) {
    for (const auto& t : cj::Array(j, "tracks", at)) {
        AnimatorTrackData track;
        track.path = cj::String(t, "path", "", at + ".tracks");
        const std::string trackAt = at + ".tracks[" + track.path + "]";
        const std::string property = cj::String(t, "property", "", trackAt);
        if (property == "localPosition") {
            track.property = AnimatorProperty::LocalPosition;
        } else if (property == "localScale") {
            track.property = AnimatorProperty::LocalScale;
        } else if (property == "active") {
            track.property = AnimatorProperty::Active;
        } else {
            LogError("{}: unknown property \"{}\"; the track is skipped", trackAt, property);
            continue;
        }
        for (const auto& k : cj::Array(t, "keys", trackAt)) {
            AnimatorKey key;
            // A time below 0 is moved to the start: -0.5 becomes 0.
            key.time = std::max(0.0f, cj::Float(k, "time", 0.0f, trackAt));
            // find() needs an object, so for any other entry end() stands for "not found" and the
            // key is reported as having no usable value.
            const auto value = k.is_object() ? k.find("value") : k.end();
            bool ok = value != k.end();
            if (ok && track.property == AnimatorProperty::Active) {
                ok = value->is_boolean();
                if (ok) key.active = value->get<bool>();
            } else if (ok) {
                ok = ReadVector(*value, key.value);
            }
            if (!ok) {
                LogError("{}: a key at {} s has no usable value; it is skipped", trackAt, key.time);
                continue;
            }
            track.keys.push_back(key);
        }
        // Bad keys were dropped above, so this keeps the rule that a stored track has at least one
        // key.
        if (track.keys.empty()) {
            LogError("{}: no keys; the track is skipped", trackAt);
            continue;
        }
        // Keys with equal times stay in their authored order, which a plain sort would not
        // promise.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimatorKey& a, const AnimatorKey& b) { return a.time < b.time; });
        out.tracks.push_back(std::move(track));
    }
}

// The name is read first because every later report uses it. Returning false makes ReadNamed drop
// the state.
bool ReadState(const nlohmann::json& j, const std::string& where, AnimatorStateData& out) {
    if (!cj::RequiredString(j, "name", "state", where, out.name)) return false;
    const std::string at = where + "/" + out.name;
    out.length = cj::NonNegativeFloat(j, "length", 0.0f, at);
    out.loop = cj::Bool(j, "loop", false, at);
    out.speed = cj::NonNegativeFloat(j, "speed", 1.0f, at);
    for (const auto& e : cj::Array(j, "events", at)) {
        AnimatorEventData ev;
        if (!cj::RequiredString(e, "function", "event", at, ev.function)) continue;
        const std::string evAt = at + "." + ev.function;
        ev.time = std::max(0.0f, cj::Float(e, "time", 0.0f, evAt));
        // An event exactly at the end is still in reach: with length 1, time 1.0 passes quietly
        // and 1.2 is warned about, though both are stored.
        if (ev.time > out.length) LogWarning("{}: at {} s, after the end, so it never fires", evAt, ev.time);
        ev.stringParameter = cj::String(e, "string", "", evAt);
        ev.floatParameter = cj::Float(e, "float", 0.0f, evAt);
        ev.intParameter = cj::Int(e, "int", 0, evAt);
        out.events.push_back(std::move(ev));
    }
    // AnimatorPlayback::Update stops at the first event past the length and reports events in list
    // order, so both rely on this sort. Events at the same time fire in authored order.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimatorEventData& a, const AnimatorEventData& b) { return a.time < b.time; });
    ReadTracks(j, at, out);
    return true;
}

bool ReadParameter(const nlohmann::json& j, const std::string& where, AnimatorParameterData& out) {
    if (!cj::RequiredString(j, "name", "parameter", where, out.name)) return false;
    const std::string at = where + "." + out.name;
    // A parameter without a type is read as a bool. Only the members that belong to the chosen
    // type are read; the rest keep their initial values.
    const std::string type = cj::String(j, "type", "bool", at);
    if (type == "bool") {
        out.type = AnimatorParameterType::Bool;
        out.defaultBool = cj::Bool(j, "default", false, at);
        out.onTrue = cj::String(j, "true", "", at);
        out.onFalse = cj::String(j, "false", "", at);
    } else if (type == "trigger") {
        out.type = AnimatorParameterType::Trigger;
        out.onTrigger = cj::String(j, "state", "", at);
    } else if (type == "float") {
        out.type = AnimatorParameterType::Float;
        out.defaultFloat = cj::Float(j, "default", 0.0f, at);
        out.threshold = cj::Float(j, "threshold", 0.0f, at);
        out.above = cj::String(j, "above", "", at);
        out.atOrBelow = cj::String(j, "atOrBelow", "", at);
    } else {
        LogError("{}: unknown parameter type \"{}\"; the parameter is skipped", at, type);
        return false;
    }
    return true;
}

void CheckStateNames(const AnimatorControllerData& c, const std::string& where) {
    // An empty name is allowed, since it means that nothing plays. A missing one is only reported
    // and stays in the data; playing it later logs a warning and keeps the current state.
    auto check = [&](const std::string& state, std::string_view role) {
        if (!state.empty() && !c.FindState(state))
            LogError("{}: {} names the missing state \"{}\"", where, role, state);
    };
    check(c.defaultState, "defaultState");
    for (const auto& p : c.parameters) {
        for (const std::string* s : {&p.onTrue, &p.onFalse, &p.onTrigger, &p.above, &p.atOrBelow})
            check(*s, p.name);
    }
}

bool ReadController(const nlohmann::json& c, const std::string& src, AnimatorControllerData& data) {
    if (!cj::RequiredString(c, "name", "controller", src, data.name)) return false;
    const std::string where = src + ": " + data.name;
    data.states = cj::ReadNamed<AnimatorStateData>(cj::Array(c, "states", where), where, "state", ReadState);
    // The conditional yields a temporary string that lives until this call has returned its own
    // copy. An explicit "" in the JSON is kept, so such a controller starts with no state.
    data.defaultState = cj::String(c, "defaultState", data.states.empty() ? "" : data.states.front().name, where);
    data.parameters =
        cj::ReadNamed<AnimatorParameterData>(cj::Array(c, "parameters", where), where, "parameter", ReadParameter);
    CheckStateNames(data, where);
    return true;
}

}  // namespace

std::vector<AnimatorControllerData> ParseAnimatorControllers(std::string_view json, std::string_view source) {
    nlohmann::json doc = cj::ParseObject(json, source);
    if (doc.is_null()) return {};
    const std::string src(source);
    return cj::ReadNamed<AnimatorControllerData>(cj::Array(doc, "controllers", src), src, "controller", ReadController);
}

}  // namespace engine
