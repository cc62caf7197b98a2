#pragma once
// Something that may be on the field yet not a target (a boss during its entrance).
class IVisible {
public:
    virtual ~IVisible() = default;
    virtual bool IsVisible() const = 0;
};
