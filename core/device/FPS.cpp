#include "core/device/FPS.h"

#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Text.h"

void FPS::Update() {
    // The clock's own double: a float frame of 1/60 s reads as 59.99 frames a second.
    const double frame = engine::FrameClock::Current().unscaledDeltaTime();
    *t_ += static_cast<float>(frame);
    if (*t_ < 1.0f) return;
    *t_ = 0.0f;
    if (!text) text = GetComponent<engine::Text>();
    if (engine::Text* label = text.Get(); label && frame > 0.0) {
        label->SetText(engine::Format("FPS: {0}f/s", static_cast<int>(1.0 / frame)));
    }
}
