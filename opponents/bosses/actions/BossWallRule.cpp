/*
 * Both rules cast the same planar line from boss to spot and differ only in the end from which the
 * one unit is measured: FromBoss counts from the boss, BackFromWall from the wall. With nothing in
 * the way the spot comes back untouched, height included.
 */
#include "opponents/bosses/actions/BossWallRule.h"

#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace {

engine::RaycastHit2D WallBetween(const engine::Vector3& boss, const engine::Vector3& spot) {
    return engine::Physics2D::Linecast({boss.x, boss.y}, {spot.x, spot.y}, engine::LayerMask::GetMask("Wall"));
}

}  // namespace

engine::Vector3 BossWallRule::FromBoss(const engine::Vector3& boss, const engine::Vector3& spot) {
    const engine::RaycastHit2D hit = WallBetween(boss, spot);
    if (!hit) return spot;
    const engine::Vector2 from(boss.x, boss.y);
    const engine::Vector2 d = hit.point - from;
    if (d.magnitude() <= 1.0f) return {hit.point.x, hit.point.y, 0.0f};
    // With the boss at (0, 0) and the wall hit at (5, 0) this gives (1, 0), where BackFromWall
    // gives (4, 0). The distance test above also keeps a zero-length vector away from
    // normalized().
    const engine::Vector2 p = from + d.normalized();
    return {p.x, p.y, boss.z};
}

engine::Vector3 BossWallRule::BackFromWall(const engine::Vector3& boss, const engine::Vector3& spot) {
    const engine::RaycastHit2D hit = WallBetween(boss, spot);
    if (!hit) return spot;
    const engine::Vector2 from(boss.x, boss.y);
    const engine::Vector2 d = hit.point - from;
    if (d.magnitude() <= 1.0f) return boss;
    const engine::Vector2 p = hit.point - d.normalized();
    return {p.x, p.y, spot.z};
}
