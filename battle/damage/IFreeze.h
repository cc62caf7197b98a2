/*
 * Interface for freezing a target in place for a given time.
 */
#pragma once
class IFreeze {
public:
    virtual ~IFreeze() = default;
    virtual void Freeze(float time) = 0;
};
