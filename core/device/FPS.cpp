#include "core/device/FPS.h"

#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

void FPS::Update() {
    const float frame = engine::Time::unscaledDeltaTime();
    *t_ += frame;
    if (*t_ < 1.0f) return;
    *t_ = 0.0f;
    if (!text) text = GetComponent<engine::Text>();
    if (engine::Text* label = text.Get(); label && frame > 0.0f) {
        label->SetText(engine::Format("FPS: {0}f/s", static_cast<int>(1.0f / frame)));
    }
}
