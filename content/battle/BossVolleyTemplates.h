#pragma once
// The bosses' fans and rings, homing and curved shots, snow and ice, poison lob and trail,
// circling fire balls, boomerangs, growing rings and cluster strike: their projectile templates,
// and the moves each boss carries with their muzzles and designer values.
#include <string_view>

namespace engine {
class GameObject;
}

namespace content {

void RegisterBossVolleyTemplates();
// Adds the volleys the boss named `boss` fights with; `shotDamage` is its hit before the boss
// reduction, `body` turns toward the hero and `gun` carries the shared moves' muzzle.
void AddBossVolleys(engine::GameObject& boss, engine::GameObject& body, engine::GameObject& gun, std::string_view name,
                    float shotDamage);

}  // namespace content
