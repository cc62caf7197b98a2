#pragma once
// A test aid: the frame rate on a label, refreshed once a real second.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}

class FPS : public engine::Behaviour {
public:
    // The label on this object; found on first use when not set.
    engine::Ref<engine::Text> text;

    void Update() override;

private:
    engine::NotCopied<float> t_;
};
