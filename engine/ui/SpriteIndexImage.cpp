/*
 * Checks an index against the sprite list and hands the chosen name to the Image on the same
 * object; an empty list returns silently.
 */
#include "engine/ui/SpriteIndexImage.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

void SpriteIndexImage::SetIndex(int i) {
    if (sprites.empty()) return;
    if (i < 0 || i >= static_cast<int>(sprites.size())) {
        LogWarningOnce("ui.spriteindex." + gameObject().Path(), "SpriteIndexImage on '{}': index {} is outside 0..{}",
                       gameObject().Path(), i, sprites.size() - 1);
        return;
    }
    // Stored before the Image is looked up, so index() reports the new choice even when there is
    // nothing to show it.
    index_ = i;
    ui::Image* image = GetComponent<ui::Image>();
    if (!image) {
        LogWarningOnce("ui.spriteindex.image." + gameObject().Path(), "SpriteIndexImage on '{}' has no ui::Image to show",
                       gameObject().Path());
        return;
    }
    image->SetSprite(sprites[static_cast<std::size_t>(i)]);
}

}  // namespace engine
