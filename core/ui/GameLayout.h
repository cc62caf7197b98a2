#pragma once
// The busy overlay shown while an online request runs. One switch, not a counter: the last call
// wins.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class GameLayout : public engine::Behaviour {
public:
    static inline engine::Ref<GameLayout> Instance;

    engine::Ref<engine::GameObject> process;

    // Nothing in a scene without the overlay.
    static void ShowProcess(bool show);

    void Awake() override;
    void OnDestroy() override;
};
