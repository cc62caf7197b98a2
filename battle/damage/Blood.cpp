/*
 * Awake subscribes to the parent's health signal, and each change then sets the bar's fill and the
 * child's visibility.
 */
#include "battle/damage/Blood.h"

#include "engine/object/GameObject.h"

void Blood::Awake() {
    data = GetComponentInParent<Base_Data>(true);
    if (transform().childCount() > 0) child = &transform().GetChild(0).gameObject();
    if (Base_Data* d = data.Get()) {
        d->onHpChanged.AddListener(*this, [this](float hp, float maxHp) { OnHpChanged(hp, maxHp); });
    }
}

void Blood::OnHpChanged(float hp, float maxHp) {
    // A zero maximum shows an empty bar instead of dividing by zero.
    if (engine::ui::Image* bar = hpBar.Get()) bar->SetFillAmount(maxHp != 0.0f ? hp / maxHp : 0.0f);
    if (engine::GameObject* c = child.Get()) c->SetActive(hp > 0.0f);
}
