#pragma once
// A volume label under its slider: the slider starts at the stored volume, and every change is
// shown as a whole percentage and applied to the volume (which stores it).
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class SliderValue : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;
    // The label of this object, taken when it is made.
    engine::Ref<engine::Text> valueText;

    void Awake() override;
    void Start() override;
    void OnValueChanged(float value);

protected:
    virtual float volume() const = 0;
    virtual void SetVolume(float value) const = 0;
};
