#pragma once
// The one instance of a service that lives for the whole run: the first copy becomes the
// instance and survives scene changes; a later one (a scene that carries its own) removes its
// object and leaves the first in charge.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"

// True when `self` is now the instance; false when it has removed itself.
template <typename T>
bool ClaimPersistentInstance(engine::Ref<T>& instance, T& self) {
    if (instance && instance.Get() != &self) {
        engine::Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    engine::SceneManager::DontDestroyOnLoad(self.gameObject());
    return true;
}
