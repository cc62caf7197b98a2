#include "menu/shell/BackgroundSlide.h"

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

void BackgroundSlide::LateUpdate() {
    auto* image = gameObject().GetComponent<engine::ui::Image>();
    if (!image) return;
    image->material().mainTextureOffset += direction * engine::Time::unscaledDeltaTime();
}
