/*
 * Builds the services of one run, drives them frame by frame and takes them down in a fixed order.
 * Step and StepUntil feed the clock's real step to RunFrame, which sets phase_ before each part of
 * the frame; InFrame reads that field to refuse nested frames and immediate scene loads. Modules
 * are owned by modules_ in registration order but called through ordered_, and the scene manager's
 * two callbacks reach them by the same walk.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>

#include "engine/backend/VideoBackend.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/sequence/SequenceScheduler.h"
#include "engine/time/Random.h"

namespace engine {
namespace {

Runtime* current = nullptr;
// Incremented before use, so the first runtime gets 1 and the 0 in a fresh ModuleSlot matches no
// runtime.
uint64_t lastSerial = 0;

}  // namespace

Runtime::Runtime(const RuntimeDef& def)
    : def_(def),
      serial_(++lastSerial),
      screen_(def.screen),
      input_(std::make_unique<InputSystem>()),
      sequences_(std::make_unique<SequenceScheduler>()),
      video_(std::make_unique<NullVideo>(def.screen)),
      scenes_(std::make_unique<SceneManager>()) {
    if (current) LogWarning("a second Runtime was made while one is running; the newest is current");
    previous_ = current;
    current = this;
    clock_.SetRealStep(def.frameStep);
    Random::InitState(def.seed);
    Application::ClearQuit();
    scenes_->onUnloaded = [this](const std::string& name) {
        EachModule([&](RuntimeModule& m) { m.OnSceneUnloaded(name); });
    };
    scenes_->onLoaded = [this](Scene& scene) { EachModule([&](RuntimeModule& m) { m.OnSceneLoaded(scene); }); };
}

Runtime::~Runtime() {
    // Objects first (their teardown may call into modules), then modules in reverse order.
    scenes_->Shutdown();
    lifecycle_.Teardown();
    while (!modules_.empty()) {
        RuntimeModule* m = modules_.back().get();
        std::erase(ordered_, m);
        modules_.pop_back();
    }
    scenes_.reset();
    // These signals are static, so listeners left here would still be called by a later runtime's
    // loads.
    SceneManager::sceneLoaded.RemoveAllListeners();
    SceneManager::sceneUnloaded.RemoveAllListeners();
    if (current == this) current = previous_;
}

Runtime* Runtime::Current() { return current; }

// Null puts a NullVideo back, so video() has an object to return. That one is sized from
// def_.screen, whatever SetScreenSize has set since.
void Runtime::SetVideo(std::unique_ptr<VideoBackend> video) {
    video_ = video ? std::move(video) : std::make_unique<NullVideo>(def_.screen);
}

// With orders 100 and 300 present, a 200 goes in at index 1 and a second 300 at the end.
void Runtime::AddModuleImpl(std::unique_ptr<RuntimeModule> module) {
    RuntimeModule* m = module.get();
    modules_.push_back(std::move(module));
    // Stable: ties keep registration order.
    auto it = std::upper_bound(ordered_.begin(), ordered_.end(), m, [](const RuntimeModule* a, const RuntimeModule* b) {
        return a->ModuleOrder() < b->ModuleOrder();
    });
    ordered_.insert(it, m);
}

// A module added during the walk that sorts after the running one is still visited in this walk.
template <typename F>
void Runtime::EachModule(F&& f) {
    // Index loop: a module's hook may register another module lazily.
    for (std::size_t i = 0; i < ordered_.size(); ++i) f(*ordered_[i]);
}

void Runtime::Step(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame(clock_.realStep());
}

// pred is tested after each frame, so one that holds already still costs a frame. With maxFrames 0
// it is not called and the result is false.
bool Runtime::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        RunFrame(clock_.realStep());
        if (pred()) return true;
    }
    return false;
}

void Runtime::LoadSceneNow(const std::string& name) {
    if (InFrame()) {
        LogError("LoadSceneNow('{}') inside a frame; use SceneManager::LoadScene", name);
        return;
    }
    scenes_->LoadNow(name);
}

void Runtime::RunFrame(double realDelta) {
    if (InFrame()) {
        LogError("RunFrame called from inside a frame; ignored");
        return;
    }
    phase_ = FramePhase::Clock;
    clock_.Advance(realDelta);

    phase_ = FramePhase::Input;
    input_->BeginFrame(clock_.frameCount());
    EachModule([](RuntimeModule& m) { m.FrameBegin(); });
    beginFrame.Invoke(clock_.unscaledDeltaTime());

    phase_ = FramePhase::Fixed;
    while (clock_.TakeFixedStep()) {
        clock_.SetInFixedStep(true);
        // Flushed inside the loop, so an object made in one step gets its Start before the next
        // step's FixedUpdate.
        lifecycle_.FlushStarts();
        lifecycle_.RunFixedUpdate();
        float h = static_cast<float>(clock_.fixedDeltaTime());
        EachModule([h](RuntimeModule& m) { m.FixedStep(h); });
        clock_.SetInFixedStep(false);
    }

    phase_ = FramePhase::Sequences;
    sequences_->RunSequencePhase();

    phase_ = FramePhase::UIEvents;
    EachModule([](RuntimeModule& m) { m.UIEvents(); });

    phase_ = FramePhase::Update;
    lifecycle_.FlushStarts();
    lifecycle_.RunUpdate();

    phase_ = FramePhase::DelayedCalls;
    sequences_->RunDelayedCalls();

    phase_ = FramePhase::Tweens;
    EachModule([](RuntimeModule& m) { m.Tweens(); });

    phase_ = FramePhase::Animation;
    EachModule([](RuntimeModule& m) { m.Animation(); });

    phase_ = FramePhase::LateUpdate;
    // Catches objects made since the Update flush, by Update itself, delayed calls, tweens or
    // animation.
    lifecycle_.FlushStarts();
    lifecycle_.RunLateUpdate();

    phase_ = FramePhase::Layout;
    EachModule([](RuntimeModule& m) { m.Layout(); });

    phase_ = FramePhase::Output;
    EachModule([](RuntimeModule& m) { m.Output(); });

    phase_ = FramePhase::EndOfFrame;
    lifecycle_.FlushStarts();
    sequences_->RunEndOfFrame();

    phase_ = FramePhase::Teardown;
    lifecycle_.Teardown();
    EachModule([](RuntimeModule& m) { m.AfterTeardown(); });

    phase_ = FramePhase::SceneLoad;
    scenes_->RunPendingLoad();

    phase_ = FramePhase::FrameEnd;
    EachModule([](RuntimeModule& m) { m.FrameEnd(); });
    endFrame.Invoke();
    // Set after the endFrame handlers, so RunFrame or LoadSceneNow called from one of them is
    // still refused.
    phase_ = FramePhase::Idle;
}

}  // namespace engine
