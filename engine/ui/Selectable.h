#pragma once
// The base of controls: the interactable switch, the colours of the control's states and the
// graphic that shows them. A control is interactable only when its own switch and every
// CanvasGroup above it say so; otherwise it ignores pointers and shows the disabled colour.
#include "engine/object/Tracked.h"
#include <string_view>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/PointerHandler.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour, public PointerHandler, public Tracked<Selectable> {
public:
    bool interactable = true;
    ColorBlock colors;
    // Tinted by the state colours; the object's own Graphic unless set.
    Ref<Graphic> targetGraphic;

    // The own switch and every CanvasGroup above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    // The state colour now: disabled, pressed, highlighted or normal.
    Color currentStateColor() const;
    // Puts the state colour on the target graphic; the layout phase does this every frame.
    void RefreshTint();

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    // Selection and typing, from the EventSystem.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnTextInput(std::string_view utf8) { (void)utf8; }
    virtual void OnUiKey(UiKey key) { (void)key; }

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
