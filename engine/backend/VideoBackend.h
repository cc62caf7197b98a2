#pragma once
// Where a frame is drawn. The null backend keeps nothing and draws nothing.
namespace engine {

class VideoBackend {
public:
    virtual ~VideoBackend() = default;
};

class NullVideo : public VideoBackend {};

}  // namespace engine
