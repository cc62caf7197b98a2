/*
 * Keeps the live layout in a static reference, through which the static switch reaches it.
 */
#include "core/ui/GameLayout.h"

#include "engine/object/GameObject.h"

void GameLayout::Awake() { Instance = this; }

void GameLayout::OnDestroy() {
    // A newer layout may already have registered itself; its reference must survive.
    if (Instance.Get() == this) Instance = nullptr;
}

void GameLayout::ShowProcess(bool show) {
    GameLayout* layout = Instance.Get();
    if (!layout) return;
    if (engine::GameObject* overlay = layout->process.Get()) overlay->SetActive(show);
}
