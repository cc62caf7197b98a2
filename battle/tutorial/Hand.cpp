/*
 * One coroutine moves the hand and plays its press and release states in a loop. Both forms of
 * Hint end up there, a tap being a drag of no length, and each new hint stops the gesture before
 * it; Off also hides hand and panel.
 */
#include "battle/tutorial/Hand.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/math/Quaternion.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"

void Hand::Awake() {
    if (!anim) anim = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
}

void Hand::Hint(const engine::Vector3& from, const engine::Vector3& to, bool showPanel) {
    if (engine::GameObject* dim = panel.Get()) dim->SetActive(showPanel);
    gameObject().SetActive(true);
    StopCoroutine(*gesture_);
    *gesture_ = StartCoroutine(IEGesture(this, from, to));
}

void Hand::Hint(const engine::Vector3& point) {
    // Starts from zero to drop an earlier turn. A point at (5, 9) passes both limits and gets 180
    // around y and -90 around z.
    engine::Vector3 euler{0.0f, 0.0f, 0.0f};
    if (point.x > 3.0f) euler.y = 180.0f;
    if (point.y > 8.0f) euler.z = -90.0f;
    transform().SetRotation(engine::Quaternion::Euler(euler.x, euler.y, euler.z));
    Hint(point, point, false);
}

void Hand::Off() {
    StopCoroutine(*gesture_);
    if (engine::GameObject* dim = panel.Get()) dim->SetActive(false);
    gameObject().SetActive(false);
}

float Hand::Play(const std::string& state) {
    engine::SkeletonAnimator* skeleton = anim.Get();
    if (!skeleton || state.empty()) return 0.0f;
    return skeleton->state().SetAnimation(0, state, false).duration();
}

engine::Routine Hand::IEGesture(Hand* self, engine::Vector3 from, engine::Vector3 to) {
    while (true) {
        self->transform().SetPosition(from);
        // A missing animation still leaves a beat between two gestures.
        co_await engine::WaitForSecondsRealtime(self->Play(self->stateDown));
        while (true) {
            engine::Vector3 at = self->transform().position();
            const engine::Vector3 gap{to.x - at.x, to.y - at.y, 0.0f};
            const float distance = gap.magnitude();
            // A tap has no gap and leaves at once. Depth is ignored, so it cannot keep a drag
            // going.
            if (distance <= 0.0f) break;
            const float step = kDragSpeed * engine::Time::unscaledDeltaTime();
            // The last step lands exactly on the target instead of overshooting, which makes the
            // next distance 0.
            if (step >= distance) {
                at.x = to.x;
                at.y = to.y;
            } else {
                at.x += gap.x / distance * step;
                at.y += gap.y / distance * step;
            }
            self->transform().SetPosition(at);
            co_await engine::NextFrame();
        }
        co_await engine::WaitForSecondsRealtime(self->Play(self->stateUp));
        // Even with both states missing, each round gives up a frame, so the endless loop cannot
        // stall the game.
        co_await engine::NextFrame();
    }
}
