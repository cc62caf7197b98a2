#pragma once
// The shared projectiles and the boss projectiles, each a pooled template its shooter fetches and
// fires:
// - hero side (layer "HeroBullet", aimed at enemies and bosses): "Bullet", "BulletAOE" (bursts on
//   the first enemy, boss or wall it meets), "BulletFreeze", "Slash";
// - enemy side (layer "BulletEnemy", aimed at the hero): "BulletEnemy" (the shared straight shot of
//   the boss guns and volleys), "BulletBoss2", "BulletSpawner" (the third boss's hatching shell,
//   skeleton "shell_boss3" with its "break" animation), "PoisonPool" (the poison area of the
//   harder difficulties);
// - "Line", a stretched connector.
// Shots that fly stop at walls; the shooter sets the packet and, where it differs, the targets.
namespace content {

void RegisterProjectileTemplates();

}  // namespace content
