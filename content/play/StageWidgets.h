#pragma once
// Pieces the stage boards share: the dimmed full-screen frame with its panel, the experience
// bar, and the press the automatic player makes on a board's button.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"

struct StageExpBar;

namespace content::play {

// A hidden full-screen board under the host, dimmed, with a centred panel of that size.
engine::GameObject& BoardFrame(engine::GameObject& boards, const char* name, engine::Vector2 panelSize,
                               engine::GameObject*& panel);
// The board's title across the top of its panel.
void Title(engine::GameObject& panel, const char* key, float fromTop = 90.0f);
// Level, bar and gain, centred `fromTop` below the panel's top.
void ExpBar(engine::GameObject& panel, StageExpBar& bar, float fromTop);
// The sprite and skeleton assets of the stage boards and the tutorial; once per process.
void RegisterStageAssets();

// Taps the button at `path` below the board as a finger would; false when it is not there,
// hidden or not interactable.
bool Press(engine::GameObject& board, const std::string& path);

}  // namespace content::play
