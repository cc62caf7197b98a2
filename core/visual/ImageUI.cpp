/*
 * Picks a sprite name from a list by index and puts it on the image, resizing afterwards if asked.
 */
#include "core/visual/ImageUI.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

void ImageUI::SetIndex(int index) {
    if (!image) image = GetComponent<engine::ui::Image>();
    engine::ui::Image* target = image.Get();
    if (!target) return;
    // With three sprites, 0 to 2 are valid; -1 and 3 keep the current sprite.
    if (index < 0 || index >= static_cast<int>(sprs.size())) {
        // Keyed by object path, so each misconfigured object gets its own warning.
        engine::LogWarningOnce("imageui:" + gameObject().Path(), "ImageUI on {}: no sprite at {} of {}",
                               gameObject().Path(), index, sprs.size());
        return;
    }
    target->SetSprite(sprs[static_cast<std::size_t>(index)]);
    if (updateImage) target->SetNativeSize();
}
