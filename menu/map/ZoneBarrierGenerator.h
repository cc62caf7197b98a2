#pragma once
// Puts a zone barrier between the last stage of each zone and the first of the next.
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"

class ZoneBarrierGenerator : public engine::Behaviour {
public:
    engine::TemplateRef barrierSource;

    void Start() override { Setup(); }
    void Setup();
};
