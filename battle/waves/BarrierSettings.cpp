/*
 * Turns one width and height into local positions for four sides and four corners around the
 * object's centre, and resizes each side's collider and sprite to match.
 */
#include "battle/waves/BarrierSettings.h"

#include "engine/object/Transform.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float kSideWidth = 1.28f;

// Rotation is left alone and the line is laid along local y, so a horizontal side must already be
// turned. With size 10 by 6, the top goes to (0, 3) and its points run from (0, -5) to (0, 5).
void PlaceSide(engine::GameObject* side, engine::Vector2 at, float length) {
    if (!side) return;
    side->transform().SetLocalPosition({at.x, at.y, 0.0f});
    if (auto* edge = side->GetComponent<engine::EdgeCollider2D>()) edge->SetPoints({{0.0f, -length / 2.0f}, {0.0f, length / 2.0f}});
    if (auto* renderer = side->GetComponent<engine::SpriteRenderer>()) renderer->size = {kSideWidth, length};
}

void PlaceCorner(engine::GameObject* corner, engine::Vector2 at) {
    if (corner) corner->transform().SetLocalPosition({at.x, at.y, 0.0f});
}

}  // namespace

void BarrierSettings::Generate() {
    const float w = size.x;
    const float h = size.y;
    PlaceSide(top.Get(), {0.0f, h / 2.0f}, w);
    PlaceSide(left.Get(), {w / 2.0f, 0.0f}, h);
    PlaceSide(bot.Get(), {0.0f, -h / 2.0f}, w);
    PlaceSide(right.Get(), {-w / 2.0f, 0.0f}, h);
    PlaceCorner(topLeft.Get(), {-w / 2.0f, h / 2.0f});
    PlaceCorner(topRight.Get(), {w / 2.0f, h / 2.0f});
    PlaceCorner(botRight.Get(), {w / 2.0f, -h / 2.0f});
    PlaceCorner(botLeft.Get(), {-w / 2.0f, -h / 2.0f});
}
