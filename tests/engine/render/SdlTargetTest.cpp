#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/SdlTarget.h"

using namespace engine;

namespace {

constexpr int kSize = 96;

Image Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Image image(w, h);
    for (int i = 0; i < w * h; ++i) {
        uint8_t* p = image.rgba.data() + static_cast<size_t>(i) * 4;
        p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    }
    return image;
}

// One frame through an SDL software renderer into a memory surface: no display needed, and the
// same SDL_RenderGeometry road as the window's.
struct Frame {
    std::vector<uint8_t> pixels;
    long submissions = 0;
};

Frame DrawFrame(bool batching) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        ADD_FAILURE() << "no software renderer: " << SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return {};
    }
    SdlTarget::batching = batching;
    SdlTarget::counts = {};
    Frame out;
    {
        SdlTarget target(renderer);
        Painter p(target);
        Image picture = Solid(4, 4, 250, 40, 40, 255);
        Image glass = Solid(2, 2, 40, 250, 90, 128);
        target.Clear(Color(0.1f, 0.1f, 0.2f, 1.0f));

        // Translucent shapes over each other: the later one must stay on top.
        p.FillEllipse({30, 30}, {22, 16}, Color(0.9f, 0.8f, 0.1f, 0.6f));
        p.FillRing({40, 40}, 8, 18, Color(0.1f, 0.5f, 0.9f, 0.7f));
        const Vector2 star[] = {{50, 10}, {58, 30}, {80, 34}, {62, 46}, {70, 70}, {50, 56}, {30, 70}, {38, 46}};
        p.FillPolygon(star, Color(0.2f, 0.9f, 0.3f, 0.5f));
        // A picture between shapes, twice in a row, then shapes over it.
        p.DrawImage(picture, Rect(20, 50, 30, 20), Color(1, 1, 1, 0.8f));
        p.DrawImage(picture, Rect(45, 55, 30, 30), Color(0.5f, 1, 1, 0.9f));
        p.StrokeEllipse({48, 48}, {30, 20}, 4, Color(1, 0.3f, 0.6f, 0.8f));
        // Another picture, then the first one again.
        p.DrawImage(glass, Rect(10, 10, 40, 40), Color::white);
        p.DrawImage(picture, Rect(60, 5, 20, 20), Color::white);
        // The picture changes while its earlier quad may still be held: that quad keeps the old
        // colour and the new one shows the new.
        for (size_t i = 0; i < picture.rgba.size(); i += 4) picture.rgba[i] = 30, picture.rgba[i + 2] = 250;
        picture.Touch();
        p.DrawImage(picture, Rect(70, 20, 20, 20), Color::white);
        // A clip and a clear inside it, between shapes.
        p.FillRect(Rect(5, 75, 50, 15), Color(0.8f, 0.8f, 0.8f, 0.5f));
        target.SetClipRect(Rect(20, 60, 40, 30));
        target.Clear(Color(0.3f, 0, 0, 1));
        p.FillEllipse({40, 80}, {30, 12}, Color(0, 1, 1, 0.5f));
        target.ClearClipRect();
        const Vector2 zigzag[] = {{5, 5}, {30, 40}, {60, 8}, {90, 60}};
        p.StrokePolyline(zigzag, 5, Color(1, 1, 1, 0.6f), false);
        target.Flush();
    }
    SDL_RenderFlush(renderer);
    out.submissions = SdlTarget::counts.submissions;
    const auto* row = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < kSize; ++y) out.pixels.insert(out.pixels.end(), row + y * surface->pitch, row + y * surface->pitch + kSize * 4);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SdlTarget::batching = true;
    return out;
}

TEST(SdlTargetTest, HeldTrianglesDrawTheSamePixelsAsOneSubmissionEach) {
    const Frame single = DrawFrame(false);
    const Frame batched = DrawFrame(true);
    ASSERT_EQ(single.pixels.size(), static_cast<size_t>(kSize * kSize * 4));
    ASSERT_EQ(batched.pixels.size(), single.pixels.size());
    // The batched frame did hold triangles back: fewer, larger submissions.
    EXPECT_LT(batched.submissions, single.submissions);
    int differing = 0, firstX = -1, firstY = -1;
    for (size_t i = 0; i < single.pixels.size(); i += 4) {
        if (std::memcmp(&single.pixels[i], &batched.pixels[i], 4) != 0) {
            if (differing++ == 0) firstX = static_cast<int>(i / 4) % kSize, firstY = static_cast<int>(i / 4) / kSize;
        }
    }
    EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << ") from the top-left";

    // The changed picture: its first quad kept the old red, the later one shows the new blue.
    auto at = [&](int x, int yUp) { return &batched.pixels[static_cast<size_t>(((kSize - 1 - yUp) * kSize + x) * 4)]; };
    EXPECT_GT(at(75, 8)[0], 200);
    EXPECT_GT(at(85, 25)[2], 200);
    EXPECT_LT(at(85, 25)[0], 60);
}

}  // namespace
