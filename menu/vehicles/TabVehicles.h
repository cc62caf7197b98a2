#pragma once
// The vehicles tab: a card for every vehicle of the content, in the registry's order.
#include "core/rewards/ElementStruct.h"
#include "engine/object/Behaviour.h"
#include "menu/shell/IMenuItem.h"

class TabVehicles : public engine::Behaviour, public IMenuItem {
public:
    ElementStruct vehicleStruct;

    void Start() override { Generate(); }
    void OnBegin() override {}
    void OnClose() override {}
    void Generate();
};
