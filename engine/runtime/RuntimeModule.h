#pragma once
// How an engine module (physics, UI events, tweens, animation, layout, rendering, audio) takes
// part in the frame without the Runtime knowing it. A module overrides the phases it needs; the
// Runtime calls every module's hook for a phase in ModuleOrder() order (ties: registration order).
//
// Registration: `rt.AddModule(std::make_unique<MyModule>(...))` before the first frame, by whoever
// owns the module, or lazily through `Runtime::Current()->Module<MyModule>()`, which creates a
// default-constructed one on first use (the physics module does this when the first collider is
// added). A module lives until the Runtime goes away, after every object has been torn down, so a
// component's OnTeardown or destructor may still call into it.
//
// Frame phases, in order, and the hook each offers:
//   1 clock            -
//   2 input            FrameBegin()        after the input queue drained, before beginFrame
//   3 fixed block      FixedStep(h)        per step, after every FixedUpdate of that step
//   4 sequences        -
//   5 UI events        UIEvents()
//   6 Update           -
//   7 delayed calls    -
//   8 tweens           Tweens()
//   9 animation        Animation()
//  10 LateUpdate       -
//  11 layout           Layout()
//  12 output           Output()            each camera's pass; audio positions advance
//  13 end of frame     -
//  14 teardown         AfterTeardown()     destroyed objects are gone
//  15 scene load       OnSceneUnloaded(name) between the old scene's teardown and the new builder;
//                      OnSceneLoaded(scene) after the new scene's Awake/OnEnable, before the
//                      sceneLoaded handlers
//  16 frame end        FrameEnd()          before the endFrame signal
#include <string>

namespace engine {

class Scene;

class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;

    // Suggested bands: physics 100, UI events 200, tweens 300, animation 400, layout 500,
    // render 600, audio 700. Only the relative order inside one phase matters.
    virtual int ModuleOrder() const { return 0; }
    virtual const char* ModuleName() const { return "module"; }

    virtual void FrameBegin() {}
    virtual void FixedStep(float h) { (void)h; }
    virtual void UIEvents() {}
    virtual void Tweens() {}
    virtual void Animation() {}
    virtual void Layout() {}
    virtual void Output() {}
    virtual void AfterTeardown() {}
    virtual void OnSceneUnloaded(const std::string& name) { (void)name; }
    virtual void OnSceneLoaded(Scene& scene) { (void)scene; }
    virtual void FrameEnd() {}
};

}  // namespace engine
