#pragma once
namespace engine {
class GameObject;
}

namespace content {

// The looks of Raphen, CowBoy and their summon, and the pooled "RaphenArrow", "CowBoyBullet",
// "RaphenRocket", "VoBeoSummon" (the fighter the skill calls) and "VoBeoGround" (its landing mark).
void RegisterRaphenTemplates();

// The weapons alone, for a companion, which has no skill.
void AddRaphenBow(engine::GameObject& hero);
void AddCowBoyGun(engine::GameObject& hero);
// The player's hero: the skill with its bar, then the weapon (and Raphen's rockets).
void AddRaphenArsenal(engine::GameObject& hero);
void AddCowBoyArsenal(engine::GameObject& hero);

}  // namespace content
