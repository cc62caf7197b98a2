#include "content/rewards/GiftCells.h"

#include "core/rewards/GiftCell.h"
#include "engine/assets/Templates.h"
#include "content/scenes/SceneKit.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/equipment/EquipmentPreview.h"

#include <string>
#include <utility>

namespace content {

namespace {

// A cell is its count label and, for equipment, the piece's preview; the rows lay them out.
// The label draws the count beside an inline icon (gold, gems) or the kind's name, so a row of
// gifts says what it gives.
engine::GameObject& MakeCell(const std::string& name, const char* what, bool equipment) {
    auto& root = engine::GameObject::Create(name, {.layer = kit::kUiLayer, .rect = true});
    kit::RectOf(root).SetSizeDelta({220, 90});
    auto& cell = root.AddComponent<GiftCell>();
    cell.countText = std::string();
    cell.what = what;
    auto& text = engine::GameObject::Create("Count", {.layer = kit::kUiLayer, .rect = true});
    text.transform().SetParent(&root.transform(), false);
    engine::RectTransform* rect = &kit::RectOf(text);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    cell.label = &text.AddComponent<engine::Text>(
        {.text = what, .fontSize = 40, .color = engine::Color::white, .alignment = engine::TextAnchor::MiddleCenter});
    cell.label->bold = true;
    if (equipment) {
        auto& preview = engine::GameObject::Create("Preview");
        preview.transform().SetParent(&root.transform(), false);
        preview.AddComponent<EquipmentPreview>();
    }
    return root;
}

}  // namespace

void RegisterGiftCells() {
    const std::pair<const char*, const char*> cells[] = {{"GiftCell_Gold", "<sprite name=gold_icon>"},
                                                         {"GiftCell_Gem", "<sprite name=gem_icon>"},
                                                         {"GiftCell_Hero", "Hero"},
                                                         {"GiftCell_Drone", "Drone"}};
    for (const auto& [name, what] : cells) {
        engine::Templates::Register(name, [name, what]() -> engine::GameObject& { return MakeCell(name, what, false); });
    }
    engine::Templates::Register("GiftCell_Equipment", []() -> engine::GameObject& {
        return MakeCell("GiftCell_Equipment", "Equipment", true);
    });
}

}  // namespace content
