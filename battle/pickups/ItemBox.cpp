/*
 * Cycles a crate between standing and broken. TakeDamage drops the loot, hides the crate through
 * Activate and starts IEReturn, which waits, shifts the crate and activates it again. The list of
 * drops links the two halves: SpawnItem adds to it, the drop's onUse callback removes from it, and
 * the return waits on its length. Only the body and the collider are switched off, so the crate's
 * own object can keep running the coroutine.
 */
#include "battle/pickups/ItemBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/pickups/Item.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Random.h"

namespace {
constexpr int kStartBrokenPercent = 60;
constexpr std::size_t kUncollectedThatHoldsTheReturn = 2;
constexpr float kReturnStep = 2.0f;

float EquipmentChance() {
    const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::spawnEquipmentOnKillBox);
    return upgrade ? upgrade->GetCurrentValue() : 0.0f;
}
}  // namespace

void ItemBox::Awake() {
    // Not every crate of a map stands at the start; the broken ones come in over the first half minute.
    if (engine::Random::Range(0, 100) < kStartBrokenPercent) {
        Activate(false);
        // Nothing has been dropped yet, so the first wait passes at once and the countdown is 8 to
        // 29 seconds.
        StartCoroutine(IEReturn(static_cast<float>(engine::Random::Range(8, 30))));
    }
}

void ItemBox::TakeDamage(Damager* damager) {
    // A hit on a broken crate would drop loot again and start a second return.
    if (!damager || !activate) return;
    PoolingManager::GetObjectPooled(explosiveSource, transform().position());
    SpawnItem();
    Activate(false);
    StartCoroutine(IEReturn(timeReload));
}

bool ItemBox::IsVisible() const { return col && col->enabled(); }

void ItemBox::Activate(bool value) {
    if (body) body->SetActive(value);
    if (col) col->SetEnabled(value);
    activate = value;
}

// Percentages are relative weights and need not add up to 100. With rows of 50, 30 and 20, rolls 0
// to 49 take the first, 50 to 79 the second and 80 to 99 the third. The result points into
// itemsSource, so it must not be kept across a change of that table.
const ItemSpawn* ItemBox::GetItem() const {
    int total = 0;
    for (const ItemSpawn& row : itemsSource) total += row.percentage;
    if (total <= 0) return nullptr;
    const int roll = engine::Random::Range(0, total);
    int sum = 0;
    for (const ItemSpawn& row : itemsSource) {
        sum += row.percentage;
        if (sum > roll) return &row;
    }
    return nullptr;
}

void ItemBox::SpawnItem() {
    const engine::Vector3 at = transform().position();
    if (const ItemSpawn* row = GetItem()) {
        if (engine::GameObject* drop = PoolingManager::GetObjectPooled(row->source, at)) {
            if (auto* item = drop->GetComponent<Item>()) {
                // A pooled copy outlives the crate and may be dropped by others later: the callback
                // reaches the crate only while it exists, and only removes what is still listed.
                item->onUse = [box = engine::Ref<ItemBox>(this)](engine::GameObject& used) {
                    ItemBox* self = box.Get();
                    if (!self) return;
                    std::erase_if(self->items, [&used](const engine::Ref<engine::GameObject>& r) { return r.Get() == &used; });
                };
            }
            items.emplace_back(drop);
        }
    }
    // Rolled apart from the table; the piece is not listed, so it does not delay the crate's
    // return.
    if (equipmentItemSource && engine::Random::RangeHalfOpen(0.0f, 100.0f) < EquipmentChance()) {
        const engine::Vector2 r = engine::Random::insideUnitCircle() * 0.5f;
        PoolingManager::GetObjectPooled(equipmentItemSource, at + engine::Vector3(r.x, r.y, 0.0f));
    }
}

engine::Routine ItemBox::IEReturn(float t) {
    // A single drop left lying does not hold the return; two do.
    co_await engine::WaitUntil([this] { return items.size() < kUncollectedThatHoldsTheReturn; });
    co_await engine::WaitForSeconds(t);
    const float angle = static_cast<float>(engine::Random::Range(0, 360)) * std::numbers::pi_v<float> / 180.0f;
    // Added to the current place, so the shifts build up over several returns.
    transform().SetPosition(transform().position() + engine::Vector3(std::cos(angle), std::sin(angle), 0.0f) * kReturnStep);
    // Asked after the countdown, so a boss fight that began meanwhile still holds the crate back.
    co_await engine::WaitUntil([] { return !GamePlay_SpawnEnemies::IsBossAction(); });
    Activate(true);
}
