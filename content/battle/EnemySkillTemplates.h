#pragma once
// The enemies with a skill or a death behaviour that the later stages mix into their waves, and the
// projectiles that are theirs:
// - "EnemyRing" rings the field with bullets, "EnemyGunner" aims one, "EnemyShield" shields
//   itself, "EnemyTower" stands and lobs magic balls that leave poison, "EnemySlash" swings a
//   slash wave at a hero within reach, "EnemySuicide" blows itself up beside the hero,
//   "EnemyTrail" leaves poison behind it, "EnemyBrute" smashes what stands before it;
// - "EnemySplit" falls into two "EnemySplitSmall", "EnemySupply" leaves a meat, "EnemySummoner"
//   releases three enemies however it leaves play, "EnemyPoisonous" leaves a pool where it falls,
//   "EnemyBomber" bursts on falling at very hard;
// - "EnemyKnots", a head with three segments that must be shot away first.
// "BallMagic" (the magic ball), "FirePatch" (burning ground) and "SlashEnemy" (the enemies' slash
// wave) are the projectiles and hazards.
namespace content {

void RegisterEnemySkillTemplates();

}  // namespace content
