/*
 * Forwards static physics calls to the current PhysicsWorld, turning engine vectors into Box2D
 * ones and checking or clamping arguments on the way. With no world, setters do nothing and
 * queries come back empty. Raycast reduces its direction and distance to an end point, so it and
 * Linecast share the world's Cast.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

bool CheckLayers(int a, int b, const char* what) {
    if (IsValidLayer(a) && IsValidLayer(b)) return true;
    LogWarningOnce(std::string("Physics2D.") + what, "Physics2D.{}: layers {} and {} must be 0-31; nothing changed",
                   what, a, b);
    return false;
}

}  // namespace

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!CheckLayers(a, b, "IgnoreLayerCollision")) return;
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetLayersCollide(a, b, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    // A bad layer must be caught here: the table says such a pair does not collide, which the
    // negation below would report as ignored.
    if (!CheckLayers(a, b, "GetIgnoreLayerCollision")) return false;
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && !world->LayersCollide(a, b);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& centre, float radius, std::uint32_t layerMask) {
    std::vector<Collider2D*> out;
    ContactFilter2D filter;
    filter.layerMask = layerMask;
    OverlapCircle(centre, radius, filter, out);
    return out;
}

int Physics2D::OverlapCircle(const Vector2& centre, float radius, const ContactFilter2D& filter,
                             std::vector<Collider2D*>& out) {
    // Cleared before the world is looked up, so that without a world the old contents are not
    // counted as results.
    out.clear();
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->OverlapCircle(b2Vec2(centre.x, centre.y), radius, filter, out);
    return static_cast<int>(out.size());
}

RaycastHit2D Physics2D::Linecast(const Vector2& a, const Vector2& b, std::uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return {};
    return world->Cast(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y), layerMask);
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                std::uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return {};
    // NaN has to be refused before the clamp, since it fails both comparisons there and would pass
    // through. An infinite distance is allowed and gets cut.
    if (std::isnan(distance) || !std::isfinite(direction.x) || !std::isfinite(direction.y)) {
        LogWarningOnce("Physics2D.Raycast.nan", "Physics2D.Raycast: direction or distance is not a number; nothing hit");
        return {};
    }
    const Vector2 dir = direction.normalized();
    float reach = distance < 0.0f ? 0.0f : (distance > kMaxCastDistance ? kMaxCastDistance : distance);
    // With zero reach the end equals the origin, and Cast tests that single point instead of
    // tracing a ray. A negative distance ends up there too. Otherwise direction (3, 4) and
    // distance 10 end at origin + (6, 8).
    if (dir.sqrMagnitude() == 0.0f) reach = 0.0f;
    const Vector2 end = origin + dir * reach;
    return world->Cast(b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y), layerMask);
}

}  // namespace engine
