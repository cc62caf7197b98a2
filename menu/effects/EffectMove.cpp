/*
 * Moves one icon in two stages inside a single coroutine. The first walks a curve computed once at
 * launch, one point a frame; the second chases the counter's current position and ends the flight.
 * Arrival runs onEnd and then switches the object off, so an owner that reuses icons can take it
 * again.
 */
#include "menu/effects/EffectMove.h"

#include <vector>

#include "core/helpers/Bezier.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace BE {

namespace {
// Compared with a squared distance, so an icon has arrived once it is within 1e-5 units.
constexpr float kArrived = 1e-10f;
constexpr float kDartFactor = 5.0f;

void SetAlpha(engine::GameObject& icon, float alpha) {
    const engine::Color color(1, 1, 1, alpha);
    if (auto* sprite = icon.GetComponent<engine::SpriteRenderer>()) sprite->color = color;
    if (auto* image = icon.GetComponent<engine::ui::Image>()) image->color = color;
}
}  // namespace

void EffectMove::Move(const engine::Vector3& turningPoint, const engine::Transform& end, float speed) {
    StartCoroutine(IEMove(turningPoint, engine::Ref<engine::Transform>(const_cast<engine::Transform&>(end)), speed));
}

engine::Routine EffectMove::IEMove(engine::Vector3 turningPoint, engine::Ref<engine::Transform> end, float speed) {
    engine::Transform& self = transform();
    const engine::Vector3 goal = end ? end->position() : self.position();
    // The step follows the frame's real length; that length is never 0, so the curve always ends.
    const std::vector<engine::Vector3> path =
        Bezier::GetBezier({self.position(), turningPoint, goal}, speed * engine::Time::unscaledDeltaTime());
    float alpha = 0.5f;
    // Alpha gains 1 in total over the curve: with 10 points it runs 0.5, 0.6, 0.7 and is full at
    // the sixth. The test avoids a division by zero on an empty path.
    const float alphaStep = path.empty() ? 0.0f : 1.0f / static_cast<float>(path.size());
    for (const engine::Vector3& point : path) {
        SetAlpha(gameObject(), alpha);
        alpha += alphaStep;
        self.SetPosition(point);
        co_await engine::NextFrame();
    }
    for (;;) {
        // A counter that is gone leaves the icon where it is: it has arrived.
        const engine::Vector3 target = end ? end->position() : self.position();
        if ((self.position() - target).sqrMagnitude() < kArrived) {
            if (onEnd) onEnd();
            gameObject().SetActive(false);
            co_return;
        }
        // MoveTowards does not step past the target, so the icon can land exactly on it and pass
        // the test a frame later. At speed 2 and a frame of 0.02 seconds the step is 0.2 units.
        self.SetPosition(
            engine::Vector3::MoveTowards(self.position(), target, speed * kDartFactor * engine::Time::unscaledDeltaTime()));
        co_await engine::NextFrame();
    }
}

}  // namespace BE
