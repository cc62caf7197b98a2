/*
 * Copies the content's anchored position onto this object, capping y at 0: y 30 becomes 0, y -40
 * stays -40.
 */
#include "menu/shell/BackgroundMenu.h"

#include "engine/object/RectTransform.h"

void BackgroundMenu::LateUpdate() {
    engine::RectTransform* followed = content.Get();
    auto* own = dynamic_cast<engine::RectTransform*>(&transform());
    if (!followed || !own) return;
    const engine::Vector2 p = followed->anchoredPosition;
    own->SetAnchoredPosition({p.x, p.y <= 0.0f ? p.y : 0.0f});
}
