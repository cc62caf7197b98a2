/*
 * Gives the lifecycle tests a component to attach and a journal to read. A hook call appends one
 * line and then runs an optional callback, through which a test can act in the middle of the
 * engine's walk.
 */
#pragma once
// A behaviour that writes every hook it receives into a shared journal, "Name.Hook".
#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace enginetest {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    void Clear() { lines.clear(); }
    // Only the lines whose hook is one of the given ones, in order.
    std::vector<std::string> Only(std::initializer_list<std::string> hooks) const {
        std::vector<std::string> out;
        for (auto& l : lines) {
            // Splits at the last dot, so a label may contain dots itself. Hooks match whole:
            // "Outer.AwakeEnds" is not picked by "Awake".
            auto dot = l.rfind('.');
            std::string hook = l.substr(dot + 1);
            for (auto& h : hooks) {
                if (h == hook) out.push_back(l);
            }
        }
        return out;
    }
};

inline Journal& journal() {
    // A static inside an inline function is one object across every source file that includes this
    // header.
    static Journal j;
    return j;
}

class Recorder : public engine::Behaviour {
public:
    struct Def {
        std::string label;
        int order = 0;
    };
    void Apply(const Def& d) {
        label = d.label;
        order = d.order;
    }

    std::string label;
    int order = 0;
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

    int ExecutionOrder() const override { return order; }
    void Awake() override { Log("Awake", onAwake); }
    void OnEnable() override { Log("OnEnable", onEnable); }
    void Start() override { Log("Start", onStart); }
    void Update() override { Log("Update", onUpdate); }
    void LateUpdate() override { Log("LateUpdate", onLateUpdate); }
    void OnDisable() override { Log("OnDisable", onDisable); }
    void OnDestroy() override { Log("OnDestroy", onDestroy); }

private:
    void Log(const char* hook, const std::function<void(Recorder&)>& fn) {
        // Written before the callback, so lines from hooks the callback sets off come after this
        // one.
        journal().Add((label.empty() ? gameObject().name : label) + "." + hook);
        if (fn) fn(*this);
    }
};

// Adds a recorder labelled `label` to obj.
inline Recorder& Record(engine::GameObject& obj, std::string label, int order = 0) {
    // The reference lets a caller set callbacks. For onAwake the object must still be inactive, so
    // that the callback is in place before activation runs Awake.
    return obj.AddComponent<Recorder>({.label = std::move(label), .order = order});
}

}  // namespace enginetest
