#include "content/play/PlayBoards.h"

namespace content::play {

void BuildStageBoards(engine::GameObject&) {}

void BuildTutorial(engine::GameObject&) {}

}  // namespace content::play
