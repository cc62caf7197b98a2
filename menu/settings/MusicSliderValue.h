/*
 * Binds the slider and label handling of SliderValue to the music volume in AudioManager.
 */
#pragma once
#include "core/audio/AudioManager.h"
#include "menu/settings/SliderValue.h"

class MusicSliderValue : public SliderValue {
protected:
    float volume() const override { return AudioManager::VolumeMusic(); }
    void SetVolume(float value) const override { AudioManager::SetVolumeMusic(value); }
};
