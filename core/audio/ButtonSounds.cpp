#include "core/audio/ButtonSounds.h"

#include "core/audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

void ButtonSounds::Awake() {
    // Owned by this component, so a pooled cell's copy hooks its own button once.
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener(*this, [this] { AudioManager::PlaySoundStatic(soundName); });
    }
    if (auto* toggle = GetComponent<engine::Toggle>()) {
        toggle->onValueChanged.AddListener(*this, [this](bool) { AudioManager::PlaySoundStatic(soundName); });
    }
}
