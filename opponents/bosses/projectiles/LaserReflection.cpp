/*
 * Traces a bouncing path, shows it as a hint line and then burns along it. Setup fills points and
 * pointsV2 in step and gives them to both lines and the edge collider. Fire does not trace
 * anything itself, so Setup must run first; it swaps the hint for the beam, enables the collider
 * and schedules TurnOff, which disables all three.
 */
#include "opponents/bosses/projectiles/LaserReflection.h"

#include "battle/projectiles/ProjectileHit.h"
#include "battle/waves/Wall.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"

void LaserReflection::Setup(engine::Vector2 direction) {
    if (engine::LineRenderer* hint = lineHint.Get()) hint->SetEnabled(true);
    if (engine::LineRenderer* beam = line.Get()) beam->SetEnabled(false);
    if (engine::EdgeCollider2D* edge = col.Get()) edge->SetEnabled(false);
    points.clear();
    pointsV2.clear();
    const engine::Vector3 start = transform().position();
    points.push_back(start);
    pointsV2.push_back({start.x, start.y});
    // There is one cast more than countReflect: with 4, up to 5 segments and 6 points, the start
    // included.
    for (int i = 0; i <= countReflect; ++i) {
        // Starting a little way along the new direction keeps the cast from hitting the wall it
        // has just left.
        const engine::Vector2 from = pointsV2.back() + direction * 0.1f;
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, direction, 1000.0f, layerBlock);
        const Wall* wall = hit ? hit.collider->gameObject().GetComponent<Wall>() : nullptr;
        // A cast that meets no wall ends the path: every later cast would start from the same point.
        if (!wall) break;
        points.push_back({hit.point.x, hit.point.y, 0.0f});
        pointsV2.push_back(hit.point);
        direction = wall->GetReflection(direction);
    }
    if (points.size() < 2) return;
    if (engine::LineRenderer* hint = lineHint.Get()) hint->SetPositions(points);
    if (engine::LineRenderer* beam = line.Get()) beam->SetPositions(points);
    if (engine::EdgeCollider2D* edge = col.Get()) edge->SetPoints(pointsV2);
}

void LaserReflection::Fire() {
    if (engine::LineRenderer* hint = lineHint.Get()) hint->SetEnabled(false);
    if (engine::LineRenderer* beam = line.Get()) beam->SetEnabled(true);
    if (engine::EdgeCollider2D* edge = col.Get()) {
        // The path is in world points; the collider's object must add nothing to them.
        edge->transform().SetRotation(engine::Quaternion::identity);
        const engine::Vector3 p = edge->transform().position();
        // At unit scale, an object at (3, 2) gets offset (-3, -2), so path point (5, 2) stays at
        // (5, 2) in the world.
        edge->SetOffset({-p.x, -p.y});
        edge->SetEnabled(true);
    }
    // Firing again during a burn restarts the full 4 seconds.
    CancelInvoke("TurnOff");
    Invoke("TurnOff", [this] { TurnOff(); }, kBurn);
}

void LaserReflection::TurnOff() {
    if (engine::LineRenderer* hint = lineHint.Get()) hint->SetEnabled(false);
    if (engine::LineRenderer* beam = line.Get()) beam->SetEnabled(false);
    if (engine::EdgeCollider2D* edge = col.Get()) edge->SetEnabled(false);
}

void LaserReflection::OnTriggerEnter2D(engine::Collider2D& other) {
    // The edge is disabled during the warning, so contact then does no damage.
    if (col && col->enabled()) ProjectileHit::Hit(other, layerTarget, damager);
}
