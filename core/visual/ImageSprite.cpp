/*
 * Assigns a sprite and then resizes the image; the size is taken from the sprite, so the order
 * matters.
 */
#include "core/visual/ImageSprite.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

void ImageSprite::Setup(const engine::Sprite* sprite) {
    if (!image) image = GetComponent<engine::ui::Image>();
    engine::ui::Image* target = image.Get();
    if (!target) return;
    target->SetSprite(sprite);
    target->SetNativeSize();
}
