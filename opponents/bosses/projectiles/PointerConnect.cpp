/*
 * Puts the object at the midpoint, scales x to the distance and turns it toward the second point:
 * (0,0) to (3,4) gives centre (1.5, 2) and x scale 5.
 */
#include "opponents/bosses/projectiles/PointerConnect.h"

#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"

void PointerConnect::Setup(const engine::Vector2& p1, const engine::Vector2& p2) {
    start = p1;
    end = p2;
    const engine::Vector2 mid = (p1 + p2) * 0.5f;
    transform().SetPosition({mid.x, mid.y, 0.0f});
    transform().SetLocalScale({engine::Vector2::Distance(p1, p2), 1.0f, 1.0f});
    GameExtension::LookAt(transform(), startDirection, {p2.x, p2.y, 0.0f});
}
