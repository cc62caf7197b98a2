#pragma once
// The in-play boards of the "GamePlay" scene, laid out for a portrait phone screen, each put under
// the scene's board host; each also registers how the automatic player answers it.
namespace engine {
class GameObject;
}

namespace content::play {

// "BoardSelectTalent", "BoardTalentSpin", the talent summary and detail boards.
void BuildTalentBoards(engine::GameObject& boards);
// "BoardReborn", "BoardVictory", "BoardDefeat", "BoardSummaryArena", the talk, level description
// and in-play settings boards.
void BuildStageBoards(engine::GameObject& boards);
// The first-stage tutorial's objects (its hand and its controller), under the play canvas.
// `expBar` is the HUD's experience bar, which the first talent's hint lifts above its bubble.
void BuildTutorial(engine::GameObject& canvas, engine::GameObject* expBar = nullptr);

}  // namespace content::play
