#include "menu/shell/MenuUIItem.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"

void MenuUIItem::Awake() { *animator_ = gameObject().GetComponent<engine::Animator>(); }

void MenuUIItem::Activate(bool value) {
    // Activate may come before this button has woken (the bar selects its first page in its own
    // Start, and a bar button can sit under an inactive parent).
    if (!*animator_) *animator_ = gameObject().GetComponent<engine::Animator>();
    if (engine::Animator* a = animator_->Get()) a->SetBool("activate", value);
}
