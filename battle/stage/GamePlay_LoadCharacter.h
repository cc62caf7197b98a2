#pragma once
// The stage's cast loader. For now only what the battle core reads: the hero in play (replaced
// after a revival with another hero) and the drone. Loading the hero and drone from their tables
// and binding their skill buttons come with the character loading.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class GamePlay_LoadCharacter : public engine::Behaviour {
public:
    static inline engine::Ref<GamePlay_LoadCharacter> Instance;

    engine::Ref<engine::GameObject> hero;
    engine::Ref<engine::GameObject> drone;

    // The hero in play, or null outside a stage.
    static engine::GameObject* Hero() { return Instance ? Instance->hero.Get() : nullptr; }

    void Awake() override { Instance = this; }
};
