#pragma once
namespace engine {
class GameObject;
}

namespace content {

// The pooled pieces of the talent weapons: drills, rockets, bottles, mines, strikes, lasers,
// holes, blasts, missiles and funky spikes, with their looks (content/battle/talent_weapons.json).
void RegisterTalentWeaponTemplates();

// Every generic talent weapon on the player's hero, asleep until its talent is taken; the laser
// fires from the start, and the two turrets wait switched off for their talents.
void AddTalentArsenal(engine::GameObject& hero);

}  // namespace content
