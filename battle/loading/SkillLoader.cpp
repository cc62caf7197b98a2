/*
 * Runs a skill button's charges: Select spends one, and a looping coroutine gives them back one at
 * a time up to the maximum. The owner supplies onAction and condition, and Setup fills the charges
 * and restarts the loop.
 */
#include "battle/loading/SkillLoader.h"

#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kRecharge = "SkillLoader.recharge";
}  // namespace

void SkillLoader::Apply(const Def& def) {
    loader = def.loader;
    quantityText = def.quantityText;
    icon = def.icon;
    iconGray = def.iconGray;
    quantityObj = def.quantityObj;
    loadedObj = def.loadedObj;
}

void SkillLoader::Setup(std::string_view skillIcon, int newMax, float newTimeLoad) {
    timeLoad = newTimeLoad;
    max = newMax;
    SetQuantity(max);
    if (icon) icon->SetSprite(skillIcon);
    if (iconGray) iconGray->SetSprite(skillIcon);
    if (loader) loader->SetFillAmount(0.0f);
    if (quantityObj) quantityObj->SetActive(max > 1);
    // Stopped by name first, so a repeated Setup cannot leave two loops adding charges.
    StopCoroutine(kRecharge);
    if (gameObject().activeInHierarchy()) StartCoroutine(kRecharge, IELoad(this));
}

void SkillLoader::SetQuantity(int value) {
    quantity = value;
    if (quantityText) quantityText->SetText(std::to_string(value));
    if (iconGray) iconGray->gameObject().SetActive(value == 0);
}

void SkillLoader::Select() {
    // An unset condition counts as a refusal, so a button that has not been wired spends nothing.
    if (quantity <= 0 || !condition || !condition()) return;
    if (onAction) onAction();
    SetQuantity(quantity - 1);
}

engine::Routine SkillLoader::IELoad(SkillLoader* self) {
    for (;;) {
        co_await engine::WaitUntil([self] { return self->quantity < self->max; });
        float t = 0.0f;
        while (t < self->timeLoad) {
            t += engine::Time::deltaTime();
            // The overlay shows the share of time left: 2.5 seconds into a 10-second recharge it
            // is 0.75 full.
            if (self->loader) self->loader->SetFillAmount(1.0f - t / self->timeLoad);
            co_await engine::NextFrame();
        }
        if (self->loadedObj) {
            // Switching off first makes the object become active afresh, even if it is still on
            // from the previous charge.
            self->loadedObj->SetActive(false);
            self->loadedObj->SetActive(true);
        }
        self->SetQuantity(self->quantity + 1);
    }
}
