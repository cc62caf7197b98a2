/*
 * Interface for setting a target on fire for a given time.
 */
#pragma once
class IBurn {
public:
    virtual ~IBurn() = default;
    virtual void Burn(float time) = 0;
};
