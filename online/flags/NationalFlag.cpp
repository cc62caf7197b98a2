/*
 * Puts flags on screen: a view turns on its loading mark, shows a default picture, asks
 * NationalAPI for the flag and swaps it in when the answer comes. NationalItem hands its country
 * to a NationalFlag and, when selected, makes it the player's; NationalPopup fills the list with
 * these items. The callbacks hold a Ref, since an answer may come after the object is gone.
 */
#include "online/flags/NationalFlag.h"

#include "core/state/GameDatas.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/sequence/Waits.h"
#include "online/flags/NationalAPI.h"

void NationalFlag::Setup(CountryCode national) {
    // Must come before GetIcon, which may answer inside the call; turned on afterwards, the mark
    // would stay over a finished flag.
    if (engine::GameObject* mark = loadingObj.Get()) mark->SetActive(true);
    if (engine::ui::Image* image = icon.Get()) image->SetSprite(NationalAPI::GetIconDefault());
    engine::Ref<NationalFlag> self(this);
    NationalAPI::GetIcon(national, [self](const engine::Sprite* sprite) {
        NationalFlag* flag = self.Get();
        if (!flag) return;
        if (engine::GameObject* mark = flag->loadingObj.Get()) mark->SetActive(false);
        if (engine::ui::Image* image = flag->icon.Get()) image->SetSprite(sprite);
    });
}

void ProfileAvatar::Awake() {
    if (!image) image = gameObject().GetComponent<engine::ui::Image>();
}

void ProfileAvatar::SetNational(CountryCode country) {
    if (engine::GameObject* mark = loading.Get()) mark->SetActive(true);
    if (engine::ui::Image* picture = image.Get()) picture->SetSprite(defaultIcon);
    engine::Ref<ProfileAvatar> self(this);
    NationalAPI::GetIcon(country, [self](const engine::Sprite* sprite) {
        ProfileAvatar* avatar = self.Get();
        if (!avatar) return;
        // A null sprite leaves defaultIcon showing.
        if (sprite) {
            if (engine::ui::Image* picture = avatar->image.Get()) picture->SetSprite(sprite);
        }
        if (engine::GameObject* mark = avatar->loading.Get()) mark->SetActive(false);
    });
}

void NationalItem::Awake() {
    if (!flag) flag = gameObject().GetComponent<NationalFlag>();
}

void NationalItem::Setup(CountryCode national) {
    countryCode = national;
    if (NationalFlag* f = flag.Get()) f->Setup(national);
}

void NationalItem::Select() { GameDatas::SetNational(countryCode); }

void NationalPopup::Start() { StartCoroutine("IEGenerate", IEGenerate()); }

engine::Routine NationalPopup::IEGenerate() {
    // Walks the enum's numbers from 0 to AX inclusive, so a country numbered after AX would not be
    // listed.
    for (int value = 0; value <= static_cast<int>(CountryCode::AX); ++value) {
        if (engine::GameObject* cell = itemStruct.GenerateObject()) {
            if (auto* item = cell->GetComponent<NationalItem>()) item->Setup(static_cast<CountryCode>(value));
        }
        co_await engine::NextFrame();
    }
}
