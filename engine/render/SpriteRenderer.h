#pragma once
// Draws a sprite at its object's pose. Mirroring comes from the pose (a 180 degree turn about y)
// or from flipX/flipY; alpha is the colour's.
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpritePainter.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    struct Def {
        // Looked up in the sprite library; empty draws nothing.
        std::string sprite;
        Color color = Color::white;
        std::string sortingLayer = "Default";
        int sortingOrder = 0;
        bool flipX = false;
        bool flipY = false;
        SpriteDrawMode drawMode = SpriteDrawMode::Simple;
        Vector2 size{1, 1};
    };

    SpriteRenderer() = default;
    explicit SpriteRenderer(const Def& def);

    Sprite* sprite() const { return sprite_; }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    // By library name; an unknown name shows a labelled grey box and warns once.
    void SetSprite(std::string_view name);

    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // World size drawn in Sliced and Tiled modes.
    Vector2 size{1, 1};

    void Paint(RenderContext& context) override;

private:
    Sprite* sprite_ = nullptr;
    NotCopied<SpriteShapeCache> shapes_;
};

}  // namespace engine
