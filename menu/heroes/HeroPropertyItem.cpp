/*
 * Fills one row from values the caller has already worked out and keeps the text and the action
 * for later presses. ShowInfo pushes the stored text as a notice, and Upgrade runs the stored
 * action.
 */
#include "menu/heroes/HeroPropertyItem.h"

#include "core/ui/GameNotice.h"
#include "core/visual/ImageUI.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void HeroPropertyItem::Setup(const std::string& iconSprite, const std::string& text, int level, int litNodes,
                             bool usable, std::function<void()> callback) {
    describe = text;
    // An empty callback is allowed: Upgrade then does nothing.
    onUpgrade = std::move(callback);
    if (engine::ui::Image* picture = icon.Get()) picture->SetSprite(iconSprite);
    if (engine::Text* label = levelText.Get()) label->SetText("Lv." + std::to_string(level));
    if (ImageUI* button = buttonUpgrade.Get()) button->SetIndex(usable ? 0 : 1);
    if (engine::GameObject* highlight = highlightUpgrade.Get()) highlight->SetActive(usable);
    if (engine::Transform* nodes = node.Get()) {
        const auto& children = nodes->children();
        // The first litNodes children are switched on and the rest off: with 5 nodes and litNodes
        // 3, children 0 to 2 show. A count of 0 hides them all.
        for (std::size_t k = 0; k < children.size(); ++k) children[k]->gameObject().SetActive(static_cast<int>(k) < litNodes);
    }
}

void HeroPropertyItem::ShowInfo() { GameNotice::PushNotice(describe); }

void HeroPropertyItem::Upgrade() {
    // A copy runs: the action refills the board, which sets this row up again.
    if (const auto run = onUpgrade) run();
}
