#include "core/visual/Shiny.h"

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/time/Random.h"
#include "engine/ui/Image.h"

namespace {
constexpr const char* kShineLocation = "_ShineLocation";
constexpr const char* kShineRoutine = "Shine";
constexpr float kSweepPerFrame = 0.04f;

// Shines are decoration: their pauses must not move the gameplay random sequence.
engine::RandomStream& ShineRandom() {
    static engine::RandomStream stream(0x5348494eu);
    return stream;
}
}  // namespace

void Shiny::SetShine(float location) {
    if (!image) image = GetComponent<engine::ui::Image>();
    // The first ask gives the image a material of its own, so one shine never lights another.
    if (engine::ui::Image* target = image.Get()) target->material().SetFloat(kShineLocation, location);
}

void Shiny::OnEnable() {
    SetShine(0.0f);
    StopCoroutine(kShineRoutine);
    StartCoroutine(kShineRoutine, IEShine());
}

engine::Routine Shiny::IEShine() {
    while (true) {
        const float pause = randomShine ? static_cast<float>(ShineRandom().Range(5, 10)) : timeRepeat;
        co_await engine::WaitForSecondsRealtime(pause);
        float location = 0.0f;
        while (location < 1.0f) {
            SetShine(location);
            location += speedLight * kSweepPerFrame;
            co_await engine::NextFrame();
        }
        SetShine(0.0f);
    }
}
