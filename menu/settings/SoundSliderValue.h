/*
 * Binds the slider and label handling of SliderValue to the sound volume in AudioManager.
 */
#pragma once
#include "core/audio/AudioManager.h"
#include "menu/settings/SliderValue.h"

class SoundSliderValue : public SliderValue {
protected:
    float volume() const override { return AudioManager::VolumeSound(); }
    void SetVolume(float value) const override { AudioManager::SetVolumeSound(value); }
};
