#pragma once
// An orthographic camera looking down +z from its transform's world pose. Screen points are
// pixels with the origin at the bottom-left and y up; z of a screen point is the distance in
// front of the camera.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/render/Affine2.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera final : public Component {
public:
    struct Def {
        // Unique among live cameras ("main", "ui"); empty for an anonymous camera.
        std::string id;
        float orthographicSize = 5.0f;
        float fitWidth = 0.0f;
        Rect rect{0, 0, 1, 1};
        float depth = 0.0f;
        uint32_t cullingMask = 0xFFFFFFFFu;
        Color backgroundColor{0.09f, 0.1f, 0.13f, 1.0f};
        CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
        float nearClipPlane = 0.3f;
        float farClipPlane = 1000.0f;
    };

    Camera() = default;
    explicit Camera(const Def& def);

    // The first enabled camera on an active object tagged "MainCamera", in creation order.
    static Camera* main();
    // Live cameras in drawing order: depth, then creation.
    static std::vector<Camera*> all();
    static Camera* Find(std::string_view id);

    const std::string& id() const { return id_; }

    // Half the visible height in world units. With fitWidth > 0 it follows fitWidth / aspect;
    // writing a size switches fitWidth off, so an explicit zoom always wins.
    float orthographicSize() const;
    void SetOrthographicSize(float size);
    float fitWidth = 0.0f;
    // Normalised viewport on the screen.
    Rect rect{0, 0, 1, 1};
    float depth = 0.0f;
    uint32_t cullingMask = 0xFFFFFFFFu;
    Color backgroundColor{0.09f, 0.1f, 0.13f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Distance in front of the camera along its view axis.
    float DepthOf(const Vector3& world) const;
    bool InClipRange(float depth) const { return depth >= nearClipPlane && depth <= farClipPlane; }
    // The screen-pixel map of a local plane under `localToWorld` (z dropped, as an orthographic
    // view does).
    Affine2 PixelMapOf(const Matrix4x4& localToWorld) const;
    // Whether objects on `layer` are drawn by this camera.
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

protected:
    void OnLiveChanged(bool live) override;
    void OnTeardown() override;

private:
    std::string id_;
    float size_ = 5.0f;
};

}  // namespace engine
