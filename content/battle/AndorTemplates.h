#pragma once
namespace engine {
class GameObject;
}

namespace content {

// Andor's sword, under the part of the fighter that turns with its heading.
void AddAndorSword(engine::GameObject& heading);
// The blade burst of the bladeUltimate talent and the roll, on the player's hero.
void AddAndorBurst(engine::GameObject& hero);
void AddAndorSkill(engine::GameObject& hero);
// All three: the player's Andor. A companion only swings.
void AddAndorArsenal(engine::GameObject& hero, engine::GameObject& heading);

}  // namespace content
