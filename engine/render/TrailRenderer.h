#pragma once
// A ribbon behind a moving object: it drops a point whenever the object has moved
// minVertexDistance, and each point fades out `time` seconds (scaled) after it was dropped.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    struct Def {
        float time = 0.5f;
        float startWidth = 0.2f;
        float endWidth = 0.0f;
        Color startColor = Color::white;
        Color endColor = Color(1, 1, 1, 0);
        float minVertexDistance = 0.1f;
        bool emitting = true;
        std::string sortingLayer = "Default";
        int sortingOrder = 0;
    };

    TrailRenderer() = default;
    explicit TrailRenderer(const Def& def);

    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::white;
    Color endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f;
    bool emitting = true;

    // Drops every point, so a pooled object does not streak from where it was last used.
    void Clear();
    // Points now kept, the moving head included while emitting.
    int positionCount() const;

    // Output phase, before the camera passes.
    void Sample();
    void Paint(RenderContext& context) override;

protected:
    void OnLiveChanged(bool live) override;
    void OnTeardown() override;

private:
    struct Point {
        Vector3 position;
        double born = 0.0;
    };
    NotCopied<std::vector<Point>> points_;
    NotCopied<Vector3> head_;
    NotCopied<bool> hasHead_;
};

}  // namespace engine
