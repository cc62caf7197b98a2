#pragma once
// Clean-up when a pooled object leaves play, after it has been switched off.
class IObjectDestroyed {
public:
    virtual ~IObjectDestroyed() = default;
    virtual void OnObjectDestroyed() = 0;
};
