#include "opponents/bosses/projectiles/MatrixBullet.h"

#include "battle/projectiles/ProjectileHit.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

void MatrixBullet::Awake() { anim = gameObject().GetComponent<engine::Animator>(); }

void MatrixBullet::Fire() {
    size = kStartSize;
    angle = transform().eulerAngles().z;
    dirRotate = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    transform().SetLocalScale(engine::Vector3(size, size, size));
}

void MatrixBullet::Update() {
    const float dt = engine::Time::deltaTime();
    size += dt * speed;
    transform().SetLocalScale(engine::Vector3(size, size, size));
    angle += speedRotate * dirRotate * dt * 10.0f;
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    // Asked every frame from then on; the animator does not restart a state it is playing.
    if (size > kFadeSize && anim) anim->Play("fade");
}

void MatrixBullet::OnTriggerStay2D(engine::Collider2D& other) {
    // No hurt while the game stands still.
    if (engine::Time::timeScale() == 0.0f) return;
    ProjectileHit::Hit(other, layerTarget, damager);
}
