#pragma once
// Building blocks of the menu's layout: rect objects placed against a parent's edges, pictures,
// labels and buttons in the menu's colours. Sizes are in the 1080x1920 reference column.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "content/scenes/SceneKit.h"

class RewardsList;

namespace content::menu {

using kit::kUiLayer;

namespace colors {
inline const engine::Color background = engine::Color::FromRgba32(0x141a2bff);
inline const engine::Color panel = engine::Color::FromRgba32(0x22304dff);
inline const engine::Color panelDark = engine::Color::FromRgba32(0x18223aff);
inline const engine::Color row = engine::Color::FromRgba32(0x2c3d61ff);
inline const engine::Color green = engine::Color::FromRgba32(0x3faf5aff);
inline const engine::Color blue = engine::Color::FromRgba32(0x3d7bd9ff);
inline const engine::Color orange = engine::Color::FromRgba32(0xe8912dff);
inline const engine::Color red = engine::Color::FromRgba32(0xd9443dff);
inline const engine::Color grey = engine::Color::FromRgba32(0x5b6478ff);
inline const engine::Color gold = engine::Color::FromRgba32(0xf5c542ff);
inline const engine::Color shade = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
}  // namespace colors

engine::RectTransform& RectOf(engine::GameObject& o);

// A rect object under the parent, centred, of the given size.
engine::GameObject& Node(const std::string& name, engine::GameObject& parent, engine::Vector2 size = {100, 100},
                         bool active = true);
// Placed by its centre against the parent's anchor point (0..1 each way) with an offset.
engine::GameObject& Place(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                          engine::Vector2 offset, engine::Vector2 size, bool active = true);
// Fills the parent, less the given insets (left, bottom, right, top).
engine::GameObject& Stretch(const std::string& name, engine::GameObject& parent, float left = 0, float bottom = 0,
                            float right = 0, float top = 0, bool active = true);

engine::ui::Image& Paint(engine::GameObject& o, const engine::Color& color, const std::string& sprite = "panel");
engine::Text& Label(engine::GameObject& o, const std::string& text, int size,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    const engine::Color& color = engine::Color::white);
// A label that fills a new child of the parent.
engine::Text& Caption(engine::GameObject& parent, const std::string& text, int size,
                      engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                      const engine::Color& color = engine::Color::white);
// A label showing a localised text that follows the language.
engine::Text& KeyedCaption(engine::GameObject& parent, const std::string& key, int size,
                           engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                           const engine::Color& color = engine::Color::white);

// A "Description" style bubble under a popup host: the text in a panel of this size and the
// "touch to close" hint under it, in the given key.
void DescriptionBubble(engine::GameObject& popups, const char* name, engine::Vector2 size, const char* hintKey);
// A centred row of reward cells across the object.
RewardsList& RewardRow(engine::GameObject& o);
// A rounded button with a caption child "Label".
engine::Button& MakeButton(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                           engine::Vector2 offset, engine::Vector2 size, const std::string& caption,
                           const engine::Color& color, int fontSize = 46);
// The same with a localised caption.
engine::Button& KeyedButton(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                            engine::Vector2 offset, engine::Vector2 size, const std::string& key,
                            const engine::Color& color, int fontSize = 46);

}  // namespace content::menu
