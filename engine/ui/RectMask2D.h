#pragma once
// Clips everything below it to its own rect, for drawing and for pointers alike, so list rows
// scrolled out of a viewport can neither be seen nor tapped.
#include "engine/object/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
