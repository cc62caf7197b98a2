#pragma once
// Reset for a new life: pooled copies are reused many times, so a component's state starts here,
// never in its constructor.
class IObjectInit {
public:
    virtual ~IObjectInit() = default;
    virtual void OnObjectInited() = 0;
};
