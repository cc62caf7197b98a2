/*
 * Adds contact handling to the curved shot: touching a target layer runs Explosive, and touching
 * the movement's blocking layer runs DestroyObj.
 */
#include "opponents/bosses/projectiles/BulletCurve_Boss10.h"

#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

void BulletCurve_Boss10::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!gameObject().activeInHierarchy()) return;
    if (GameExtension::EqualsLayer(other, layerTarget)) Explosive();
    if (pathMovement && GameExtension::EqualsLayer(other, pathMovement->layerBlock)) DestroyObj();
}
