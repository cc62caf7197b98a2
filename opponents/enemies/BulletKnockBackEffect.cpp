/*
 * Handles each contact once, on entry: a layer filter, then a push on the body that owns the
 * collider, if there is one.
 */
#include "opponents/enemies/BulletKnockBackEffect.h"

#include "core/helpers/GameExtension.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

void BulletKnockBackEffect::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!GameExtension::EqualsLayer(other, layerTarget)) return;
    if (engine::Rigidbody2D* body = other.attachedRigidbody()) {
        const engine::Vector3 up = transform().up();
        // The minus sign turns the push against up; a delta time of 0.02 s gives a strength of 60.
        body->AddForce(engine::Vector2(up.x, up.y) * (-3000.0f * engine::Time::deltaTime()));
    }
    engine::LogInfo("cham vao Hero");
}
