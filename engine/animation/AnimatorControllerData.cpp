#include "engine/animation/AnimatorControllerData.h"

#include "engine/animation/ContentJson.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace cj = content_json;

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
            key.time = std::max(0.0f, cj::Float(k, "time", 0.0f, trackAt));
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
        if (track.keys.empty()) {
            LogError("{}: no keys; the track is skipped", trackAt);
            continue;
        }
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimatorKey& a, const AnimatorKey& b) { return a.time < b.time; });
        out.tracks.push_back(std::move(track));
    }
}

bool ReadState(const nlohmann::json& j, const std::string& where, AnimatorStateData& out) {
    out.name = cj::String(j, "name", "", where);
    if (out.name.empty()) {
        LogError("{}: a state without a name is skipped", where);
        return false;
    }
    const std::string at = where + "/" + out.name;
    out.length = cj::Float(j, "length", 0.0f, at);
    if (out.length < 0.0f) {
        LogError("{}: negative length {}; 0 is used", at, out.length);
        out.length = 0.0f;
    }
    out.loop = cj::Bool(j, "loop", false, at);
    out.speed = cj::Float(j, "speed", 1.0f, at);
    if (out.speed < 0.0f) {
        LogError("{}: negative speed {}; 0 is used", at, out.speed);
        out.speed = 0.0f;
    }
    for (const auto& e : cj::Array(j, "events", at)) {
        AnimatorEventData ev;
        ev.function = cj::String(e, "function", "", at + ".events");
        if (ev.function.empty()) {
            LogError("{}: an event without a function is skipped", at);
            continue;
        }
        const std::string evAt = at + "." + ev.function;
        ev.time = std::max(0.0f, cj::Float(e, "time", 0.0f, evAt));
        if (ev.time > out.length) LogWarning("{}: at {} s, after the end, so it never fires", evAt, ev.time);
        ev.stringParameter = cj::String(e, "string", "", evAt);
        ev.floatParameter = cj::Float(e, "float", 0.0f, evAt);
        ev.intParameter = cj::Int(e, "int", 0, evAt);
        out.events.push_back(std::move(ev));
    }
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimatorEventData& a, const AnimatorEventData& b) { return a.time < b.time; });
    ReadTracks(j, at, out);
    return true;
}

bool ReadParameter(const nlohmann::json& j, const std::string& where, AnimatorParameterData& out) {
    out.name = cj::String(j, "name", "", where);
    if (out.name.empty()) {
        LogError("{}: a parameter without a name is skipped", where);
        return false;
    }
    const std::string at = where + "." + out.name;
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

}  // namespace

std::vector<AnimatorControllerData> ParseAnimatorControllers(std::string_view json, std::string_view source) {
    std::vector<AnimatorControllerData> result;
    nlohmann::json doc = cj::ParseObject(json, source);
    if (doc.is_null()) return result;
    const std::string src(source);
    for (const auto& c : cj::Array(doc, "controllers", src)) {
        AnimatorControllerData data;
        data.name = cj::String(c, "name", "", src);
        if (data.name.empty()) {
            LogError("{}: a controller without a name is skipped", src);
            continue;
        }
        const std::string where = src + ": " + data.name;
        for (const auto& s : cj::Array(c, "states", where)) {
            AnimatorStateData state;
            if (!ReadState(s, where, state)) continue;
            if (data.FindState(state.name)) {
                LogError("{}: state \"{}\" appears twice; the first is kept", where, state.name);
                continue;
            }
            data.states.push_back(std::move(state));
        }
        data.defaultState = cj::String(c, "defaultState", data.states.empty() ? "" : data.states.front().name, where);
        for (const auto& p : cj::Array(c, "parameters", where)) {
            AnimatorParameterData param;
            if (!ReadParameter(p, where, param)) continue;
            if (data.FindParameter(param.name)) {
                LogError("{}: parameter \"{}\" appears twice; the first is kept", where, param.name);
                continue;
            }
            data.parameters.push_back(std::move(param));
        }
        CheckStateNames(data, where);
        bool duplicate = std::any_of(result.begin(), result.end(),
                                     [&](const AnimatorControllerData& d) { return d.name == data.name; });
        if (duplicate) {
            LogError("{}: controller \"{}\" appears twice; the first is kept", src, data.name);
            continue;
        }
        result.push_back(std::move(data));
    }
    return result;
}

}  // namespace engine
