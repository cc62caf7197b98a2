/*
 * Start places the rect once and again on each anchor event, so a changed setting moves it during
 * play.
 */
#include "battle/run/UISide.h"

#include "core/events/EventDispatcher.h"
#include "core/state/GameDatas.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"

void UISide::Start() {
    Apply();
    EventDispatcher::AddEvent(EventID::UIGamePlayAnchorChanged, *this, [this](const std::any&) { Apply(); });
}

void UISide::Apply() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect) {
        engine::LogWarningOnce("UISide.rect", "{}: UISide needs a rect", gameObject().Path());
        return;
    }
    const bool left = GameDatas::uiGamePlayAnchorLeft();
    // Anchors and pivot share one bottom corner, so the offset is measured from it: 35 inwards on
    // the left, -35 on the right, 600 up on both.
    const engine::Vector2 corner(left ? 0.0f : 1.0f, 0.0f);
    rect->SetAnchorMin(corner);
    rect->SetAnchorMax(corner);
    rect->SetPivot(corner);
    rect->SetAnchoredPosition(engine::Vector2(left ? 35.0f : -35.0f, 600.0f));
}
