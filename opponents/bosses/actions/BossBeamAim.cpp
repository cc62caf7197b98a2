/*
 * Turns a beam's gun in the plane: the direction from gun to hero becomes a rotation that carries
 * the right axis onto it, and the gun moves a fraction t of the way there per call.
 */
#include "opponents/bosses/actions/BossBeamAim.h"

#include <algorithm>

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/projectiles/ProjectileHit.h"
#include "core/helpers/Quaternion2D.h"
#include "engine/object/GameObject.h"

void BossBeamAim::Toward(engine::Transform& gun, float t) {
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    const engine::Vector2 d = ProjectileHit::PlanarDirection(gun.position(), hero->transform().position());
    const engine::Quaternion goal = Quaternion2D::FromToRotation(engine::Vector2::right, d);
    // Capping t at 1 lets a long frame land on the goal instead of swinging past it.
    gun.SetRotation(engine::Quaternion::Lerp(gun.rotation(), goal, std::min(t, 1.0f)));
}
