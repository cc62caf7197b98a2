/*
 * Closes a share of the remaining gap each frame, 0.2 of it at a 0.02 s frame; from 0.1 s up the
 * clamp lands it on the hero instead of past him.
 */
#include "arsenal/drones/BatOrbit.h"

#include "engine/object/GameObject.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

void BatOrbit::LateUpdate() {
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    const engine::Vector3 at = transform().position();
    const float t = engine::Mathf::Clamp01(kFactor * engine::Time::deltaTime());
    transform().SetPosition(at + (hero->transform().position() - at) * t);
}
