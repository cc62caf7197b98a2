#pragma once
// The building blocks of the game's interface scenes, and the shell every such scene holds: a
// board host, a popup host with the notice, the confirmation and the video countdown, the busy
// overlay and the loading screen, each above the last.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace content::kit {

// The content's "UI" layer (content/physics/layers.json), which the play cameras tell apart from the field.
inline constexpr int kUiLayer = 1;

inline constexpr engine::Color kBackdrop = engine::Color::FromRgba32(0x1b2233ff);
inline constexpr engine::Color kBoard = engine::Color::FromRgba32(0x2b3a55ff);
inline constexpr engine::Color kGreen = engine::Color::FromRgba32(0x3faf5aff);
inline constexpr engine::Color kBlue = engine::Color::FromRgba32(0x3d7bd9ff);
inline constexpr engine::Color kGrey = engine::Color::FromRgba32(0x66708aff);
inline constexpr engine::Color kGold = engine::Color::FromRgba32(0xf4d03fff);
inline constexpr engine::Color kDim = engine::Color::FromRgba32(0x000000a6);

// Registers the interface sprites and animations these scenes use; once per process is enough.
void RegisterAssets();

engine::RectTransform& RectOf(engine::GameObject& o);
engine::GameObject& Node(const char* name, engine::GameObject& parent, bool active = true);
// Fills the parent, less a margin on every side.
engine::GameObject& Fill(const char* name, engine::GameObject& parent, float margin = 0.0f, bool active = true);
// Anchored (and pivoted) at `anchor` of the parent, offset by `position`.
engine::GameObject& Box(const char* name, engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position,
                        engine::Vector2 size, bool active = true);

engine::ui::Image& Paint(engine::GameObject& o, const engine::Color& color, const char* sprite = "");
// A label showing the keyed text in the player's language.
engine::Text& Localised(engine::GameObject& o, const char* key, int fontSize,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                        const engine::Color& color = engine::Color::white, std::vector<std::string> formats = {});
// A rounded button with a keyed caption and the tap sound.
engine::Button& MakeButton(const char* name, engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position,
                           engine::Vector2 size, const char* key, const engine::Color& color);

struct Shell {
    engine::GameObject* canvas = nullptr;
    // Boards go here as direct children.
    engine::GameObject* boards = nullptr;
    engine::GameObject* popups = nullptr;
};
// The interface camera, the main canvas with a backdrop, the hosts, the overlay and the screen.
Shell BuildShell();

}  // namespace content::kit
