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
void BuildTutorial(engine::GameObject& canvas);

}  // namespace content::play
