#pragma once
// The enemies of the waves, "Enemy1" to "Enemy10", each tougher, faster and harder-hitting than the
// one before; the line runners the directional spawners send across the screen, "EnemyDirection1"
// and "EnemyDirection2"; and "EnemySpecial", the rich slow enemy the general upgrade calls in.
// Every enemy drops experience gems and, with the upgrades, gold, gems and ancient coins.
namespace content {

void RegisterEnemyTemplates();

}  // namespace content
