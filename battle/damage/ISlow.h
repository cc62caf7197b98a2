/*
 * Interface for slowing a target, given a time and a speed.
 */
#pragma once
class ISlow {
public:
    virtual ~ISlow() = default;
    virtual void Slow(float time, float speed) = 0;
};
