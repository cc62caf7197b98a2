/*
 * Builds the menu's rects, pictures, labels and buttons by stacking small helpers on one another.
 * Node makes a sized child, Place pins it to a point of the parent and Stretch ties it to the
 * parent's edges; captions and buttons are put together from these. The helpers mostly return a
 * reference to what they added, so the caller can go on to set fields or attach listeners.
 */
#include "content/menu/MenuWidgets.h"

#include "content/scenes/SceneKit.h"
#include "core/rewards/RewardsList.h"
#include "core/ui/Description.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;

namespace content::menu {

RectTransform& RectOf(GameObject& o) { return kit::RectOf(o); }

GameObject& Node(const std::string& name, GameObject& parent, Vector2 size, bool active) {
    GameObject& o =
        GameObject::Create(name, {.parent = &parent.transform(), .layer = kUiLayer, .active = active, .rect = true});
    RectOf(o).SetSizeDelta(size);
    return o;
}

// Both anchors sit on the same point, so the size delta set by Node is the object's real size
// whatever the parent measures. Anchor {1, 1} with offset {-14, -14} puts the centre 14 units in
// from the top right corner.
GameObject& Place(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 offset, Vector2 size,
                  bool active) {
    GameObject& o = Node(name, parent, size, active);
    RectTransform& rt = RectOf(o);
    rt.SetAnchorMin(anchor);
    rt.SetAnchorMax(anchor);
    rt.SetAnchoredPosition(offset);
    return o;
}

GameObject& Stretch(const std::string& name, GameObject& parent, float left, float bottom, float right, float top,
                    bool active) {
    GameObject& o = Node(name, parent, {0, 0}, active);
    RectTransform& rt = RectOf(o);
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    // The anchors span the parent, so the size delta is a difference from the parent's size and
    // the position moves the centre by half the imbalance of the insets. With left 90 and the rest
    // 0, the width is the parent's less 90 and the centre moves right by 45, which leaves the
    // right edge flush.
    rt.SetSizeDelta({-(left + right), -(bottom + top)});
    rt.SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    return o;
}

ui::Image& Paint(GameObject& o, const Color& color, const std::string& sprite) {
    return kit::Paint(o, color, sprite.c_str());
}

Text& Label(GameObject& o, const std::string& text, int size, TextAnchor align, const Color& color) {
    return o.AddComponent<Text>({.text = text, .fontSize = size, .color = color, .alignment = align});
}

Text& Caption(GameObject& parent, const std::string& text, int size, TextAnchor align, const Color& color) {
    return Label(Stretch("Label", parent, 12, 6, 12, 6), text, size, align, color);
}

// The layout group arranges the object's children, so whoever adds cells to the row does not have
// to position them.
RewardsList& RewardRow(GameObject& o) {
    auto& row = o.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 24;
    row.childAlignment = TextAnchor::MiddleCenter;
    return o.AddComponent<RewardsList>();
}

namespace {

// The shared body of MakeButton and KeyedButton, without a caption, so the two differ only in
// where their text comes from.
Button& Plain(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 offset, Vector2 size,
              const Color& color) {
    GameObject& o = Place(name, parent, anchor, offset, size);
    Paint(o, color, "menu_button");
    return o.AddComponent<Button>();
}

}  // namespace

Button& MakeButton(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 offset, Vector2 size,
                   const std::string& caption, const Color& color, int fontSize) {
    Button& b = Plain(name, parent, anchor, offset, size, color);
    // The text component is not returned. A caller that wants to change the caption later has to
    // look it up in the child "Label".
    Caption(b.gameObject(), caption, fontSize).bold = true;
    return b;
}

// Uses the same child name and insets as Caption, so a fixed text can be swapped for a localised
// one without moving it.
Text& KeyedCaption(GameObject& parent, const std::string& key, int size, TextAnchor align, const Color& color) {
    return kit::Localised(Stretch("Label", parent, 12, 6, 12, 6), key.c_str(), size, align, color);
}

Button& KeyedButton(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 offset, Vector2 size,
                    const std::string& key, const Color& color, int fontSize) {
    Button& b = Plain(name, parent, anchor, offset, size, color);
    KeyedCaption(b.gameObject(), key, fontSize).bold = true;
    return b;
}

void DescriptionBubble(GameObject& popups, const char* name, Vector2 size, const char* hintKey) {
    GameObject& popup = Stretch(name, popups, 0, 0, 0, 0, false);
    auto& description = popup.AddComponent<Description>();
    GameObject& bubble = Place("Bubble", popup, {0.5f, 0.5f}, {0, 0}, size);
    Paint(bubble, colors::panelDark, "panel");
    // The board is the bubble, not the popup around it, which fills the whole host.
    description.board = &bubble.transform();
    description.describeText = &Caption(bubble, "", 38);
    // The centre is 30 below the bubble's bottom edge and the height is 44, so the hint starts 8
    // units under the bubble. It begins hidden, and Description receives the object itself to
    // switch.
    GameObject& hint = Place("Hint", bubble, {0.5f, 0.0f}, {0, -30}, {600, 44}, false);
    KeyedCaption(hint, hintKey, 28, TextAnchor::MiddleCenter, colors::grey);
    description.textNotice = &hint;
}

}  // namespace content::menu
