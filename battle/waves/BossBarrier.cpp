/*
 * Places the boss fence, clamped so that it stays within the map, and reports its position and
 * size. Awake finds the settings; Start then caches the map's bounds and half the fence's size,
 * which every later clamp uses. A size or map area changed after Start does not reach the clamp.
 */
#include "battle/waves/BossBarrier.h"

#include "battle/waves/BarrierSettings.h"
#include "battle/waves/InsideBounds.h"
#include "battle/waves/Map.h"
#include "engine/object/Transform.h"

void BossBarrier::Awake() {
    Instance = this;
    settings = GetComponentInChildren<BarrierSettings>(true);
}

void BossBarrier::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BossBarrier::Start() {
    if (Map::Instance) bounds = Map::Instance->bounds();
    if (settings) extents = engine::Vector3{settings->size.x * 0.5f, settings->size.y * 0.5f, 0.0f};
}

engine::Vector3 BossBarrier::GetPosInBound(const engine::Vector3& pos) const { return InsideBounds(pos, bounds, extents); }

void BossBarrier::ActiveBarrier(bool on, engine::Vector3& pos) {
    // The point is clamped before the barrier check, so the caller gets a usable point even
    // without a fence object.
    pos = GetPosInBound(pos);
    if (!barrier) return;
    barrier->SetActive(on);
    barrier->transform().SetPosition(pos);
}

engine::Vector4 BossBarrier::data() const {
    const engine::Vector3 at = barrier ? barrier->transform().position() : engine::Vector3{};
    const engine::Vector2 size = settings ? settings->size : engine::Vector2{};
    return {at.x, at.y, size.x, size.y};
}
