#pragma once
// Tweens: moves, jumps, scales, rotations, fades and delayed calls, advanced in the tween phase.
//
//     Tween::Move(transform(), target, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//     co_await Tween::Scale(transform(), Vector3::one, 0.2f);
//
// A Tween is a small handle: it never dangles, and every call on a tween that has ended does
// nothing. A tween first advances in the frame after it was made and reads its start value when
// it starts (after any delay); at completion the value is exactly the target and OnComplete runs
// once. It dies, with OnKill but no OnComplete, when its target's object or its link is
// deactivated or destroyed, so a pooled object never comes back in the middle of its old tween;
// routines awaiting it go on either way.
#include <cstdint>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FadeAccess.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;

    // ---- making ----
    static Tween Move(Transform& target, const Vector3& to, float duration);
    static Tween LocalMove(Transform& target, const Vector3& to, float duration);
    static Tween Scale(Transform& target, const Vector3& to, float duration);
    static Tween Scale(Transform& target, float to, float duration) { return Scale(target, Vector3(to, to, to), duration); }
    // World rotation to the given Euler angles, the short way round.
    static Tween Rotate(Transform& target, const Vector3& euler, float duration);
    // Local position to `to` in `jumps` hops that rise `power` above the straight path; with
    // `snapping` every written component is a whole unit. Linear by default.
    static Tween LocalJump(Transform& target, const Vector3& to, float power, int jumps, float duration,
                           bool snapping = false);
    template <Fadable T>
    static Tween Fade(T& target, float alpha, float duration) {
        return MakeFade(target, &FadeGet<T>, &FadeSet<T>, alpha, duration);
    }
    // Any value with a getter and a setter; no target, so link it with SetLink where it matters.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);
    // Calls fn once `seconds` have passed, as a tween with no target.
    static Tween DelayedCall(float seconds, std::function<void()> fn);

    // Kills every tween whose target or link is `obj`; returns how many.
    static int KillAll(const GameObject& obj, bool complete = false);

    // ---- settings (each returns this handle, for chaining) ----
    // OutQuad unless set; Linear for jumps.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `loops` plays in all, -1 for endless; a Yoyo play runs back from the end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens run on the real clock, so they go on at time scale 0.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetUpdate(bool unscaled) { return SetUnscaled(unscaled); }
    // Dies with obj, like with its own target. A tween has at most one link; the last one set wins.
    Tween& SetLink(GameObject& obj);
    // Sets the object KillAll finds this tween by and whose deactivation kills it.
    Tween& SetTarget(GameObject& obj);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // ---- control ----
    // With `complete`, jumps to the end and runs OnComplete first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    // Alive: neither finished nor killed.
    bool IsActive() const;
    // Ran to its end (or was completed); stays true after it has died, until its slot is reused.
    bool IsComplete() const;
    bool IsPlaying() const;

    bool operator==(const Tween&) const = default;

    // A routine awaiting a tween goes on in the same phase, right after the tween ends for any
    // reason; awaiting one that has already ended goes straight on.
    RoutineWaitList::Awaiter operator co_await() const;

private:
    friend class TweenModule;
    Tween(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

    using FadeGetFn = float (*)(Component&);
    using FadeSetFn = void (*)(Component&, float);
    template <typename T>
    static float FadeGet(Component& c) {
        return FadeAccess<T>::Get(static_cast<T&>(c));
    }
    template <typename T>
    static void FadeSet(Component& c, float a) {
        FadeAccess<T>::Set(static_cast<T&>(c), a);
    }
    // Applies f to this tween's settings while it is alive.
    template <typename F>
    Tween& Edit(F&& f);
    static Tween MakeFade(Component& target, FadeGetFn get, FadeSetFn set, float alpha, float duration);

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
