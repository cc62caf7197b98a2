#pragma once
// The graphics level: the render resolution as a share of the device's native screen. One
// persistent instance applies the stored level when it starts and every level chosen later, at
// once: it listens again after every scene load, since the event bus forgets its listeners on
// every unload.
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"

class GraphicManager : public engine::Behaviour {
public:
    static inline engine::Ref<GraphicManager> Instance;

    // Start-up hook: makes "Graphic-System" with this component when there is none.
    static void CreateInstance();
    // The device's native screen size, read the first time it is asked and kept, so every level
    // scales from the native size however often it changes.
    static engine::Vector2Int resolution();
    // A new runtime (each test) reads its own screen again.
    static void ForgetResolution();

    // 1: 0.7, 2: 0.85, anything else: the native size; the quality level follows (0, 1, 2).
    void OnGraphicChanged(int level);
    // Levels 1 to 3 are the engine's quality levels 0 to 2.
    static void ApplyQuality(int level);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Listen();

    engine::NotCopied<engine::ListenerId> listener_;
    engine::NotCopied<engine::ListenerId> sceneListener_;
};
