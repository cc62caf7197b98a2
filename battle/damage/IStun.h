/*
 * Interface for stunning a target; the caller passes no duration.
 */
#pragma once
class IStun {
public:
    virtual ~IStun() = default;
    virtual void Stun() = 0;
};
