#include "battle/pickups/TrapBombEnemy.h"

#include "battle/camera/CameraManager.h"
#include "battle/pickups/ItemBomb.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"

void TrapBombEnemy::Start() { camView = CameraManager::GetCamera("main"); }

void TrapBombEnemy::OnTriggerEnter2D(engine::Collider2D& other) {
    // Two bodies entering in the same step must not set it off twice.
    if (!gameObject().activeInHierarchy()) return;
    if ((layerTarget & (1u << other.gameObject().layer())) == 0) return;
    ItemBomb::Blast(*this, transform().position(), layerTarget, camView.Get());
    gameObject().SetActive(false);
}
