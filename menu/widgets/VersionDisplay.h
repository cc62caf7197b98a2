#pragma once
// The app's version on its own label.
#include "engine/object/Behaviour.h"

class VersionDisplay : public engine::Behaviour {
public:
    void Start() override;
};
