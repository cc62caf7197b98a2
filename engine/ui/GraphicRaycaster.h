#pragma once
// Lets pointers hit the graphics of its canvas; a canvas without an enabled one is seen but not
// touched.
#include "engine/object/Component.h"

namespace engine {

class GraphicRaycaster : public Component {
};

}  // namespace engine
