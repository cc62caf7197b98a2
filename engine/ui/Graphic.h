#pragma once
// Something a canvas draws and a pointer can hit: the base of Image and Text. It draws inside its
// RectTransform's rect, tinted by its colour, the state colour of the control that owns it and the
// alpha of the CanvasGroups above it.
#include <cstddef>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"

namespace engine {

class Canvas;
struct UiPaint;

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    ~Graphic() override;

    // Every live graphic (active, enabled, awake, not being destroyed), in no set order: the
    // pointer's casts ask these first whether anything is under it at all, which is cheaper than
    // gathering every canvas's drawing order when nothing is.
    static const std::vector<Graphic*>& live();

    Color color = Color::white;
    // Whether pointers hit it; labels over buttons usually turn it off.
    bool raycastTarget = true;

    RectTransform& rectTransform() const { return static_cast<RectTransform&>(transform()); }
    bool hasRect() const;
    // The nearest canvas, on this object or above it.
    Canvas* canvas() const;

    // The colour a Button, Toggle or Slider puts on its target for normal, pressed or disabled.
    const Color& stateTint() const { return stateTint_; }
    void SetStateTint(const Color& c) { stateTint_ = c; }

    // Whether a point in the element's local space is on it.
    virtual bool HitLocal(const Vector2& local) const { return rectTransform().rect().Contains(local); }
    // Sizes the rect to the content's own size (an image's sprite, a label's text).
    virtual void SetNativeSize() {}
    // The size the content asks for, used by layout groups and size fitters.
    virtual Vector2 preferredSize() const { return rectTransform().rect().size(); }
    // Draws in the element's local units; the pass has set up the map to the screen.
    virtual void Paint(UiPaint& paint) { (void)paint; }

protected:
    void OnAttached() override;
    void OnLiveChanged(bool live) override;
    void OnTeardown() override;

private:
    void Unlist();

    Color stateTint_ = Color::white;
    // One past this graphic's place in live(), 0 while off it.
    NotCopied<std::size_t> liveSlot_;
};

}  // namespace engine
