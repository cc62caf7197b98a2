#pragma once
// The menu backdrop behind a scrolling page: it follows the content sideways and downward, never
// above its resting place, so pulling the page past its top does not uncover the screen's edge.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class RectTransform;
}

class BackgroundMenu : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> content;

    void LateUpdate() override;
};
