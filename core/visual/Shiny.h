#pragma once
// A shine that sweeps across an interface image now and then. The sweep advances per frame, the
// pauses between sweeps run on real time, so a paused board still glints.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Image;
}

class Shiny : public engine::Behaviour {
public:
    struct Def {
        bool randomShine = true;
        float speedLight = 1.0f;
        float timeRepeat = 0.0f;
    };
    Shiny() = default;
    explicit Shiny(const Def& d) : randomShine(d.randomShine), speedLight(d.speedLight), timeRepeat(d.timeRepeat) {}

    // A pause of 5 to 9 whole seconds when on, else timeRepeat seconds.
    bool randomShine = true;
    float speedLight = 1.0f;
    float timeRepeat = 0.0f;
    // The object's own image when empty.
    engine::Ref<engine::ui::Image> image;

    void OnEnable() override;

private:
    engine::Routine IEShine();
    void SetShine(float location);
};
