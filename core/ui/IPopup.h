#pragma once
// A popup component: set up once per scene, when the popup host starts, whether it is shown or not.
class IPopup {
public:
    virtual ~IPopup() = default;
    virtual void InitPopup() = 0;
};
