/*
 * Flies a blade straight and switches it off at the end of the path, at a blocking collider or
 * when damaged. The hitter deals the contact damage; this object's own trigger looks only at
 * blocking layers.
 */
#include "opponents/bosses/projectiles/Bumerang.h"

#include "battle/projectiles/ProjectileHit.h"
#include "core/helpers/GameExtension.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

void Bumerang::Awake() {
    pointerMovement = gameObject().GetComponent<PointerMovement>();
    if (!pointerMovement) engine::LogError("Bumerang '{}' has no PointerMovement and cannot fly", gameObject().name);
    // The edge is not looked up here, so it must be assigned before Awake runs.
    if (!hitter) engine::LogError("Bumerang '{}' has no edge and hurts nothing", gameObject().name);
}

void Bumerang::Fire(const engine::Vector3& point) {
    if (BumerangHitter* edge = hitter.Get()) {
        // The edge gets its own copy at each Fire, so set damager and layerTarget before calling
        // it.
        edge->damager = damager;
        edge->layerTarget = layerTarget;
    }
    const engine::Vector2 dir = ProjectileHit::PlanarDirection(transform().position(), point);
    if (pointerMovement) {
        pointerMovement->SetDestination(transform().position() + engine::Vector3(dir.x, dir.y, 0.0f) * 20.0f,
                                        [this] { gameObject().SetActive(false); });
    }
}

void Bumerang::TakeDamage(Damager*) { gameObject().SetActive(false); }

void Bumerang::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!gameObject().activeInHierarchy()) return;
    if (pointerMovement && GameExtension::EqualsLayer(other, pointerMovement->layerBlock)) gameObject().SetActive(false);
}
