#pragma once
namespace engine {
class GameObject;
}

namespace content {

// Fiden's pooled pieces: the fire strike ("PointerFiden"), the meteor ("FidenMetoer") and its
// impact ("FidenMetoerExplosive").
void RegisterFidenTemplates();

// Fiden's breath, under the part of the fighter that turns with its heading.
void AddFidenBreath(engine::GameObject& heading);
// The fire strikes of the burnFiden talent and the meteor rain, on the player's hero.
void AddFidenStrikes(engine::GameObject& hero);
void AddFidenSkill(engine::GameObject& hero);
// All three: the player's Fiden. A companion only breathes.
void AddFidenArsenal(engine::GameObject& hero, engine::GameObject& heading);

}  // namespace content
