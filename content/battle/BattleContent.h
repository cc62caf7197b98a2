#pragma once
namespace content {

// Every template the play scene makes copies of: heroes, enemies, bosses, projectiles, effects,
// maps and the stage's spawners. Idempotent.
void RegisterBattleContent();

}  // namespace content
