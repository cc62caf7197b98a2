#pragma once
// What the talent boards share: the row of six level stars.
#include "engine/object/GameObject.h"

class TalentStar;

namespace content::play {

// Six stars across the object, over a plain frame and a red one for the top levels.
TalentStar& StarRow(engine::GameObject& o, float starSize);

}  // namespace content::play
