#include "content/play/PlayBoards.h"

namespace content::play {

void BuildTalentBoards(engine::GameObject&) {}

}  // namespace content::play
