#pragma once
// The tween phase and the storage behind Tween handles. Tweens advance in creation order, so a
// later tween on the same property writes last.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/runtime/RuntimeModule.h"
#include "engine/sequence/Waits.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenModule : public RuntimeModule {
public:
    TweenModule();
    ~TweenModule() override;

    int ModuleOrder() const override { return 300; }
    const char* ModuleName() const override { return "tweens"; }
    void Tweens() override;

    // The module of the current Runtime; null when none is up.
    static TweenModule* Current();

    std::size_t activeCount() const;

private:
    friend class Tween;

    enum class Kind : uint8_t { Move, LocalMove, Scale, Rotate, Jump, Fade, Float, Vec2, Vec3, Colour, Call };

    struct Slot {
        uint32_t generation = 1;
        bool alive = false;
        bool diedComplete = false;
        Kind kind = Kind::Call;
        // What it writes to, and the objects whose deactivation ends it.
        ObjectHandle component;
        ObjectHandle target;
        uint32_t targetDeactivations = 0;
        ObjectHandle link;
        uint32_t linkDeactivations = 0;
        Vector4 from;
        Vector4 to;
        float power = 0.0f;
        int jumps = 1;
        bool snapping = false;
        Tween::FadeGetFn fadeGet = nullptr;
        Tween::FadeSetFn fadeSet = nullptr;
        std::function<Vector4()> getter;
        std::function<void(const Vector4&)> setter;
        std::function<void()> call;
        std::function<void()> onComplete;
        std::function<void()> onKill;
        RoutineWaitList waiters;
        // Timing.
        float duration = 0.0f;
        float delay = 0.0f;
        double time = 0.0;  // since creation's first advance; past the delay once started
        int createdFrame = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        bool started = false;
        bool unscaled = false;
        bool paused = false;
    };

    Tween Make(Kind kind, float duration);
    // Null module (no Runtime): an empty handle.
    static Tween MakeTransform(TweenModule* m, Kind kind, Transform& target, const Vector4& to, float duration);
    static Tween MakeValue(TweenModule* m, Kind kind, std::function<Vector4()> getter,
                           std::function<void(const Vector4&)> setter, const Vector4& to, float duration);
    bool DiedComplete(const Tween& t) const;
    Slot* Get(const Tween& t);
    const Slot* Get(const Tween& t) const;
    bool Gone(const Slot& s) const;
    void Capture(Slot& s);
    void Apply(Slot& s, float progress, bool atEnd);
    // Ends a tween: OnComplete (and a delayed call's call) when completing, then OnKill, then the
    // waiting routines. The slot is freed before any of them runs, so they may make new tweens.
    void Finish(uint32_t index, bool complete);
    void Step(uint32_t index);
    // Jumps to the end and completes, or just dies when its target has gone.
    void CompleteNow(uint32_t index);
    static float EndProgress(const Slot& s);
    int KillAll(const GameObject& obj, bool complete);

    std::deque<Slot> slots_;           // index 0 unused, so a default Tween is never alive
    // Oldest freed first, so a dead handle keeps reading IsComplete for as long as possible.
    std::deque<uint32_t> free_;
    struct Live {
        uint32_t index;
        uint32_t generation;
    };
    std::vector<Live> order_;  // live tweens in creation order
};

}  // namespace engine
