#pragma once
// Menu buttons that show themselves only while their offer or feature is available, deciding
// when they first become active and again on the events their kind names: the arena from its
// stage on, and the offers while their boards are active and have popped.
#include <vector>

#include "core/events/EventID.h"
#include "engine/object/Behaviour.h"

class UIActivate : public engine::Behaviour {
public:
    virtual bool activate() const = 0;

    void Start() override { Setup(); }
    void Setup();
};

// Shows again after each of the events.
class UIActivateOnEvents : public UIActivate {
public:
    void Start() override;

protected:
    virtual std::vector<EventID> events() const = 0;
};

// Decided once.
class ButtonArena : public UIActivate {
public:
    bool activate() const override;
};

class ButtonBeginer : public UIActivateOnEvents {
public:
    bool activate() const override;

protected:
    std::vector<EventID> events() const override;
};

class ButtonSaleDrone : public UIActivateOnEvents {
public:
    bool activate() const override;

protected:
    std::vector<EventID> events() const override;
};

// Nothing raises this offer's pop count, so the button shows only when a restored backup brings
// one back.
class ButtonSaleHeroCelen : public UIActivateOnEvents {
public:
    bool activate() const override;

protected:
    std::vector<EventID> events() const override;
};

class ButtonSaleHeroKanika : public UIActivateOnEvents {
public:
    bool activate() const override;

protected:
    std::vector<EventID> events() const override;
};
