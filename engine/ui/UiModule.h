#pragma once
// The UI's part in the frame: pointer and text events in the UI phase, layout in the layout
// phase, and the canvases' drawing in the output phase. Created on first use by whatever needs
// UI state; the window runner adds it up front so input reaches it from the first frame.
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/RuntimeModule.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Selectable;

class UiModule : public RuntimeModule {
public:
    int ModuleOrder() const override { return 200; }
    const char* ModuleName() const override { return "ui"; }

    void UIEvents() override;
    void Layout() override;
    void OnSceneUnloaded(const std::string& name) override;

    // The module of the current runtime, created on first use; null without a runtime.
    static UiModule* Get();

    // Where this frame's pointers come from instead of the runtime's touches, mouse, wheel and
    // typed text (tests script pointers through it).
    std::function<void(std::vector<PointerSample>&)> pointerSource;

    struct PointerState {
        int id = 0;
        bool pressed = false;
        bool isMouse = false;
        bool overUi = false;
        bool claimed = false;
        bool dragging = false;
        bool eligibleForClick = false;
        int releasedFrame = -1;
        Vector2 position;
        Vector2 pressPosition;
        Ref<GameObject> hovered;
        Ref<GameObject> press;
        Ref<GameObject> click;
        Ref<GameObject> drag;
    };
    PointerState& Pointer(int id);
    const PointerState* FindPointer(int id) const;
    std::vector<PointerState>& pointers() { return pointers_; }
    Ref<GameObject> selected;

private:
    // Touches, and the mouse as pointer 0 once it has been used.
    void ReadInput(std::vector<PointerSample>& out);
    void FollowTextFocus();

    std::vector<PointerState> pointers_;
    bool mouseSeen_ = false;
    bool textInputOn_ = false;
    std::vector<PointerSample> samples_;
    std::vector<Selectable*> selectables_;
};

}  // namespace engine
