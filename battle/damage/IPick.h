#pragma once
namespace engine {
class Transform;
}

// A pickup that can be collected by whoever touches it.
class IPick {
public:
    virtual ~IPick() = default;
    virtual void Pick(engine::Transform& target) = 0;
};
