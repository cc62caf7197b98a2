#pragma once
// The small writes every menu widget makes to the parts it was given: a part the layout left out
// is simply not drawn.
#include <string>
#include <string_view>

#include "core/visual/ImageMaterial.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace menuui {

inline void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

inline void SetText(const engine::Ref<engine::Text>& label, std::string_view text) {
    if (engine::Text* t = label.Get()) t->SetText(std::string(text));
}

// The sprite at its own size.
inline void SetIcon(const engine::Ref<engine::ui::Image>& image, std::string_view sprite) {
    if (engine::ui::Image* picture = image.Get()) {
        picture->SetSprite(sprite);
        picture->SetNativeSize();
    }
}

// 0 shows the art as drawn, 1 fully grey.
inline void SetGrey(const engine::Ref<ImageMaterial>& image, float amount) {
    if (ImageMaterial* m = image.Get()) m->SetFloat("_EffectAmount", amount);
}

}  // namespace menuui
