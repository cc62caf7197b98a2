#pragma once
namespace engine {
class GameObject;
}

namespace content {

// Woodie's looks and his pooled shots ("WoodieShot", "WoodieShotBig", "WoodieShotSkill"), the
// rain area ("WoodieBulletRain") and its arrows ("WoodieRainArrow").
void RegisterWoodieTemplates();

// Woodie's gun: the turning arm and the weapon that aims and fires it.
void AddWoodieGun(engine::GameObject& hero);
// The player's Woodie: the skill, the gun, the rain of his talent and the marks of his wheels
// on `heading` (the part that turns the way he drives). A companion only shoots.
void AddWoodieArsenal(engine::GameObject& hero, engine::GameObject& heading);

}  // namespace content
