#pragma once
// Owns the frame. One Runtime is current at a time (the one most recently constructed); the
// statics of Time, Input and SceneManager read it. Tests drive it with Step/StepUntil; the window
// runner calls RunFrame with the measured real delta.
//
// The frame, in order: clock, input (then beginFrame), fixed block (per step: Start flush,
// FixedUpdate, modules' FixedStep), sequences, UI events, Update (after a Start flush), delayed
// calls, tweens, animation, LateUpdate (after a Start flush), layout, output, end of frame (Start
// flush, then end-of-frame waits), teardown, scene load, frame end (then endFrame).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/math/Vector2.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/Signal.h"
#include "engine/runtime/RuntimeModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/sequence/SequenceScheduler.h"
#include "engine/time/FrameClock.h"

namespace engine {

class VideoBackend;

namespace detail {
// Where FindModule<T> last looked: the runtime (by serial), how many modules it had then, and the
// T it found (null for none). Trivially destructible, so a lookup during exit still works.
struct ModuleSlot {
    uint64_t runtime = 0;
    std::size_t modules = 0;
    void* module = nullptr;
};
template <typename T>
inline ModuleSlot moduleSlot;
}  // namespace detail

struct RuntimeDef {
    bool headless = true;
    uint64_t seed = 0;
    // The fixed real step of a headless frame.
    double frameStep = 1.0 / 60.0;
    Vector2Int screen{1080, 1920};
};

enum class FramePhase {
    Idle, Clock, Input, Fixed, Sequences, UIEvents, Update, DelayedCalls, Tweens, Animation,
    LateUpdate, Layout, Output, EndOfFrame, Teardown, SceneLoad, FrameEnd
};

class Runtime {
public:
    explicit Runtime(const RuntimeDef& def = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    // Headless driving: frames of clock().realStep() each.
    void Step(int frames = 1);
    // Steps until pred holds after a frame, at most maxFrames; returns whether it held.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames);
    // One frame with the given real delta (clamped by the clock).
    void RunFrame(double realDelta);
    // Set-up only, outside a frame.
    void LoadSceneNow(const std::string& name);

    FrameClock& clock() { return clock_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    SceneManager& scenes() { return *scenes_; }
    InputSystem& input() { return *input_; }
    SequenceScheduler& sequences() { return *sequences_; }
    VideoBackend& video() { return *video_; }
    // Replaces the null video backend (the window runner does).
    void SetVideo(std::unique_ptr<VideoBackend> video);

    const RuntimeDef& def() const { return def_; }
    bool headless() const { return def_.headless; }
    Vector2Int screenSize() const { return screen_; }
    void SetScreenSize(Vector2Int s) { screen_ = s; }
    FramePhase phase() const { return phase_; }
    bool InFrame() const { return phase_ != FramePhase::Idle; }

    // Modules (see RuntimeModule.h).
    template <typename T>
    T& AddModule(std::unique_ptr<T> module) {
        T& ref = *module;
        AddModuleImpl(std::move(module));
        return ref;
    }
    // Modules are added at the back and leave only from the back (at shutdown), so a module found
    // among the first n stays the answer while there are at least n, and a miss holds while the
    // count is unchanged. Modules belong to the main thread (platform threads never look them up),
    // so the slot takes no lock.
    template <typename T>
    T* FindModule() const {
        detail::ModuleSlot& slot = detail::moduleSlot<T>;
        if (slot.runtime == serial_ &&
            (slot.module ? modules_.size() >= slot.modules : modules_.size() == slot.modules)) {
            return static_cast<T*>(slot.module);
        }
        T* found = nullptr;
        for (auto& m : modules_) {
            if (auto* t = dynamic_cast<T*>(m.get())) {
                found = t;
                break;
            }
        }
        slot = {serial_, modules_.size(), found};
        return found;
    }
    // Finds the module, or creates a default-constructed one on first use.
    template <typename T>
    T& Module() {
        if (T* t = FindModule<T>()) return *t;
        return AddModule(std::make_unique<T>());
    }

    // Carrying the real delta; apps/game connects the platform's per-frame drain here.
    Signal<double> beginFrame;
    // apps/game connects the platform's end-of-frame hand-off here.
    Signal<> endFrame;

private:
    void AddModuleImpl(std::unique_ptr<RuntimeModule> module);
    template <typename F>
    void EachModule(F&& f);

    RuntimeDef def_;
    uint64_t serial_;  // unique for the process, unlike the address (see FindModule)
    Vector2Int screen_;
    FramePhase phase_ = FramePhase::Idle;
    FrameClock clock_;
    Lifecycle lifecycle_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<SequenceScheduler> sequences_;
    std::unique_ptr<VideoBackend> video_;
    std::vector<std::unique_ptr<RuntimeModule>> modules_;
    std::vector<RuntimeModule*> ordered_;
    std::unique_ptr<SceneManager> scenes_;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
