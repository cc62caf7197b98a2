/*
 * Flashes the screen by driving the alpha of one image up to 1 and back to 0 in a coroutine.
 */
#include "battle/camera/LightScreen.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void LightScreen::Awake() {
    Instance = this;
    image = gameObject().GetComponent<engine::ScreenFlash>();
    if (!image) engine::LogError("LightScreen '{}' has no flash image", gameObject().name);
}

void LightScreen::Action(float time) {
    LightScreen* self = Instance.Get();
    if (!self || !self->image || !self->gameObject().activeInHierarchy()) return;
    self->StopCoroutine("flash");
    // Cleared before the length check, so a call with no length also wipes a flash cut off midway.
    self->image->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    // A flash of no length would divide by zero; it shows nothing instead.
    if (time <= 0.0f) return;
    self->StartCoroutine("flash", IEAction(self, time));
}

engine::Routine LightScreen::IEAction(LightScreen* self, float time) {
    for (float goal : {1.0f, 0.0f}) {
        // The exact comparison ends because MoveTowards lands on the goal itself. At a time of 0.4
        // alpha moves 5 a second, 0.2 seconds each way.
        while (self->image && self->image->color.a != goal) {
            co_await engine::NextFrame();
            // The image may have gone during the wait.
            if (!self->image) break;
            self->image->color.a = engine::Mathf::MoveTowards(self->image->color.a, goal, 2.0f * engine::Time::deltaTime() / time);
        }
    }
}
