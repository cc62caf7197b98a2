/*
 * Switches the child dots on or off, at once or one after another. All three public switches first
 * stop the running coroutine by name, so an unfinished drawing cannot turn dots on again after
 * HideAllChild.
 */
#include "menu/map/Node_StageItem.h"

#include "engine/object/GameObject.h"

namespace {

void ShowChildren(engine::Transform& parent, bool on) {
    for (engine::Transform* child : parent.children()) child->gameObject().SetActive(on);
}

}  // namespace

void Node_StageItem::ShowAllChild() {
    StopCoroutine("IEShowAllChildStage");
    ShowChildren(transform(), true);
}

void Node_StageItem::HideAllChild() {
    StopCoroutine("IEShowAllChildStage");
    ShowChildren(transform(), false);
}

int Node_StageItem::childCount() const { return static_cast<int>(transform().children().size()); }

void Node_StageItem::ShowAllChildStage() {
    StopCoroutine("IEShowAllChildStage");
    StartCoroutine("IEShowAllChildStage", IEShowAllChildStage());
}

engine::Routine Node_StageItem::IEShowAllChildStage() {
    ShowChildren(transform(), false);
    // The count and the child list are read again after each wait, so the loop follows dots added
    // or removed meanwhile. With 5 dots the last one appears about 0.4 s after the first.
    for (int i = 0; i < childCount(); ++i) {
        transform().children()[static_cast<std::size_t>(i)]->gameObject().SetActive(true);
        co_await engine::WaitForSeconds(0.1f);
    }
}
