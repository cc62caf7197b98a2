#pragma once
// A headless arena turn, the way a player takes one: from the start-up through the first screen
// to the menu, the ranking page's arena button, and then, once the board has shown its room,
// either the reward of a finished room (collected, and the turn ends) or Play and the arena run,
// steered by the automatic player, until its entry has been posted. One summary line at the end.
#include "HeadlessPlay.h"

namespace engine {
class Runtime;
}

// The exit code: 0 when a run was posted or a reward collected, 1 when the board gave neither
// (closed, offline, disconnected) or the cap came first.
int PlayArenaHeadless(const HeadlessPlay& play, engine::Runtime& rt);
