#pragma once
// The ground a stage is played on and the objects that run its waves.
//
// Templates (RegisterStageTemplates):
//   "Map1".."Map10"              the stages' maps (named by content/tables/maps/StageN.json):
//                                tiled ground centred on the origin, each its own size and colour,
//                                with room for the play view zoomed out to orthographic size 12 on
//                                a 9:16 screen and for the boss fence; a disabled trigger box
//                                gives the Map its bounds; the crates, talent boxes and traps of
//                                content/battle/FieldTemplates.h stand on it.
//   "EnemyDirectionSpawner1"/"2" directional spawners sending "EnemyDirection1" / "EnemyDirection2":
//                                the first a row of seven from below, the second a column of nine
//                                from the left.
//   "WarningDirection"           the blinking marker the directional spawners put at the screen's
//                                edge: a sprite on the UI layer, drawn by the "ui" camera.
//
// Builders for the play scene: each makes its object under `parent` (the scene root when null),
// wired and ready, and returns it. World objects stand at the origin.
#include <string>

#include "engine/object/GameObject.h"

namespace content {

inline constexpr float kBossFenceWidth = 12.0f;
inline constexpr float kBossFenceHeight = 18.0f;

void RegisterStageTemplates();

// The wave spawner with the two banners it shows (see BuildBossWarning / BuildStageClear), the
// special enemy "EnemySpecial" and a field clearing that takes enemies and their bullets.
engine::GameObject& BuildSpawnEnemies(engine::GameObject* parent, engine::GameObject& bossWarning,
                                      engine::GameObject& stageClearObj);
// The boss fence, hidden until a boss wave: BossBarrier on the root, the fence below it with
// BarrierSettings, four sides on the "Wall" layer (sprite, edge collider, Wall for the reflecting
// lasers) and four corner posts. The map must exist before the fence starts: it takes the map's
// bounds at start.
engine::GameObject& BuildBossBarrier(engine::GameObject* parent = nullptr);
// The warning markers' manager on the UI layer; the markers go under it. Keep it at the scene
// root or under an object of the ui camera's world at the origin, not under a canvas, and leave
// the UI layer out of the "main" camera's culling mask.
engine::GameObject& BuildWarningManager(engine::GameObject* parent = nullptr);
// Places the stage's directional spawners at start.
engine::GameObject& BuildEnemySpawner(engine::GameObject* parent = nullptr);
// The ten gems around the start, of the named experience gem template (an ItemDiamond); the
// small gem by default.
engine::GameObject& BuildDiamondSpawner(engine::GameObject* parent = nullptr, const std::string& diamondSource = "ItemDiamond1");
// The poison pools of the harder difficulties, of the named pool template (a Burn).
engine::GameObject& BuildPoisonSpawner(engine::GameObject* parent = nullptr, const std::string& poisonSource = "PoisonPool");

// Interface banners, built inactive under a canvas (or any rect parent), full width at mid
// height. The boss warning pulses for 2.5 s and then hides itself; the stage clear stays.
engine::GameObject& BuildBossWarning(engine::GameObject& canvas);
engine::GameObject& BuildStageClear(engine::GameObject& canvas);

}  // namespace content
