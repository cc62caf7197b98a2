/*
 * Runs the delayed switch-off as a coroutine under a fixed name, by which a later call finds and
 * stops it.
 */
#include "core/helpers/ObjectActivate.h"

#include "engine/object/GameObject.h"

void ObjectActivate::SetOff(float time) {
    // Without this, an earlier, shorter wait would still switch the object off too soon.
    StopCoroutine("SetOff");
    StartCoroutine("SetOff", IESetOff(time));
}

engine::Routine ObjectActivate::IESetOff(float time) {
    co_await engine::WaitForSeconds(time);
    gameObject().SetActive(false);
}
