/*
 * Routes animation events by name: one kind is forwarded to the signal with its text, the other
 * deactivates the object, and other names are ignored.
 */
#include "core/visual/AnimatorEventCatcher.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/object/GameObject.h"

void AnimatorEventCatcher::Off() { gameObject().SetActive(false); }

void AnimatorEventCatcher::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.Is("FireEvent")) {
        FireEvent(e.stringParameter);
    } else if (e.Is("Off")) {
        Off();
    }
}
