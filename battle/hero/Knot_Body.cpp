#include "battle/hero/Knot_Body.h"

#include "battle/hero/Knot_Head.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/helpers/Quaternion2D.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"

void Knot_Body::Apply(const Def& def) {
    size = def.size;
    bodySkeleton = def.bodySkeleton;
    body = def.body;
}

void Knot_Body::SetTarget(Knot_Head* newHead, int newIndex) {
    head = newHead;
    index = newIndex;
    distance = size * static_cast<float>(newIndex);
}

void Knot_Body::LateUpdate() {
    const Knot_Head* h = head.Get();
    if (!h || h->points().empty()) return;
    const engine::Vector3 p = h->PositionAtDistance(distance);
    const engine::Vector3 at = transform().position();
    if (engine::Vector2::Distance({at.x, at.y}, {p.x, p.y}) < kAtPoint) return;
    if (const engine::GameObject* hero = GamePlay_LoadCharacter::Hero()) {
        const engine::Vector3 aim = hero->transform().position();
        if (engine::Transform* skeleton = bodySkeleton.Get()) Quaternion2D::Mirror(*skeleton, !(at.x - aim.x >= 0.0f));
        const engine::Vector3 up{aim.x - at.x, aim.y - at.y, 0.0f};
        // A car on the hero's very spot has no way to point.
        engine::GameObject* turning = body.Get();
        if (turning && up.sqrMagnitude() > kAtPoint * kAtPoint) turning->transform().SetUp(up);
    }
    // The trail gives only where the car stands on the ground; its depth is its own.
    transform().SetPosition({p.x, p.y, at.z});
}
