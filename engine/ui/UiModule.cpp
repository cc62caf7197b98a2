/*
 * Runs the UI's share of a frame. UIEvents places the canvases, collects pointer samples from the
 * test source or the devices, and passes them to the EventSystem before the wheel, text and keys.
 * Layout later places the canvases again, rebuilds layouts and refreshes control tints. Pointer
 * states last between frames, until a scene is unloaded.
 */
#include "engine/ui/UiModule.h"

#include <SDL.h>

#include "engine/backend/VideoBackend.h"
#include "engine/input/InputSystem.h"

#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/LegacyPaths.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

namespace engine {

UiModule* UiModule::Get() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Module<UiModule>() : nullptr;
}

// Adds a state for an id not seen before. That can move the vector's storage, so a reference
// returned earlier must not be kept across a call with a new id.
UiModule::PointerState& UiModule::Pointer(int id) {
    for (PointerState& p : pointers_) {
        if (p.id == id) return p;
    }
    pointers_.push_back(PointerState{});
    pointers_.back().id = id;
    return pointers_.back();
}

const UiModule::PointerState* UiModule::FindPointer(int id) const {
    for (const PointerState& p : pointers_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

void UiModule::ReadInput(std::vector<PointerSample>& out) {
    const InputSystem& in = InputSystem::Current();
    using Phase = PointerSample::Phase;
    for (const Touch& t : in.touches()) {
        Phase p = Phase::Held;
        switch (t.phase) {
            case TouchPhase::Began: p = Phase::Began; break;
            case TouchPhase::Moved: case TouchPhase::Stationary: p = Phase::Held; break;
            case TouchPhase::Ended: p = Phase::Ended; break;
            case TouchPhase::Canceled: p = Phase::Canceled; break;
        }
        out.push_back({t.fingerId, t.position, p, false});
    }
    // With simulated touch the left button is touch 0 already.
    if (in.simulateTouchWithMouse) return;
    for (const InputEvent& e : in.frameEvents()) {
        if (e.type == InputEvent::Type::MouseMove || e.type == InputEvent::Type::MouseDown ||
            e.type == InputEvent::Type::MouseUp) {
            mouseSeen_ = true;
        }
    }
    // Until a mouse event arrives there is no pointer 0 from the mouse, so its resting position
    // cannot hover over anything.
    if (!mouseSeen_) return;
    Vector2 m = in.mousePosition();
    if (in.mouseDown(0)) out.push_back({0, m, Phase::Began, true});
    // A press and release within one frame give both Began and Ended, in that order. A press alone
    // gives just Began, without a Held beside it.
    if (in.mouseUp(0)) {
        out.push_back({0, m, Phase::Ended, true});
    } else if (!in.mouseDown(0)) {
        out.push_back({0, m, in.mouseHeld(0) ? Phase::Held : Phase::Hover, true});
    }
}

void UiModule::UIEvents() {
    ui::PlaceCanvases();
    samples_.clear();
    if (pointerSource) {
        pointerSource(samples_);
    } else if (InputSystem::HasCurrent()) {
        ReadInput(samples_);
        // Reading the devices touched no UI, so the first ray cast can take the placement above.
        EventSystem::CanvasesPlaced(true);
    }
    for (const PointerSample& s : samples_) EventSystem::Process(s);
    // Withdrawn once the samples are done, so later ray casts do not rely on a placement that
    // handlers may have outdated.
    EventSystem::CanvasesPlaced(false);
    if (pointerSource || !InputSystem::HasCurrent()) return;

    const InputSystem& in = InputSystem::Current();
    for (const InputEvent& e : in.frameEvents()) {
        switch (e.type) {
            case InputEvent::Type::Wheel: EventSystem::ProcessScroll(in.mousePosition(), e.scroll); break;
            case InputEvent::Type::Text: EventSystem::ProcessText(e.text); break;
            case InputEvent::Type::KeyDown:
                if (e.key == Key::Backspace) EventSystem::ProcessKey(UiKey::Backspace);
                if (e.key == Key::Return) EventSystem::ProcessKey(UiKey::Return);
                if (e.key == Key::Escape) EventSystem::ProcessKey(UiKey::Escape);
                break;
            default: break;
        }
    }
    // Comes last, so a focus change made by this frame's clicks or keys takes effect at once.
    FollowTextFocus();
}

void UiModule::FollowTextFocus() {
    Runtime* rt = Runtime::Current();
    if (!rt || !rt->video().IsWindow()) return;
    GameObject* sel = selected.Get();
    InputField* field = sel ? sel->GetComponent<InputField>() : nullptr;
    bool want = field && field->isFocused();
    // The window only sends typed text (and shows an on-screen keyboard on phones) while asked to.
    if (want && !SDL_IsTextInputActive()) SDL_StartTextInput();
    // Stops text input only if a focused field wanted it at the last check, leaving alone input
    // that was started elsewhere.
    if (!want && textInputOn_) SDL_StopTextInput();
    textInputOn_ = want;
}

void UiModule::Layout() {
    ui::ForEachRootCanvasToPlace([](Canvas& c) {
        c.Place();
        // A canvas with no active layout is only placed, which saves the rebuild, unless the
        // legacy paths are on.
        if (legacyFramePaths || LayoutRebuilder::HasActiveLayoutAt(c.rectTransform())) {
            LayoutRebuilder::RebuildPlaced(c.rectTransform());
        }
    });
    selectables_.clear();
    FindObjectsOfType(selectables_);
    for (Selectable* s : selectables_) s->RefreshTint();
}

// Drops presses and drags in progress, along with the selection, as they may refer to objects of
// the scene that has gone.
void UiModule::OnSceneUnloaded(const std::string&) {
    pointers_.clear();
    selected = nullptr;
}

}  // namespace engine
