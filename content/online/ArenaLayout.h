#pragma once
// The menu's arena: "BoardArena" (the room's list, the rank strip and badge, the room line and
// countdown, Play, and its reward panel) and "BoardInformationArena" (the rules and what every
// place of every rank earns).
namespace engine {
class GameObject;
}

namespace content::online {

// The sprites, the panel's animations and the row templates. Idempotent.
void RegisterArenaAssets();

void BuildArenaBoards(engine::GameObject& boards);

}  // namespace content::online
