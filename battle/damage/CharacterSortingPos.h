#pragma once
// Draws a character in front of or behind the hero by whether it stands below or above where the
// hero stood when it appeared.
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class CharacterSortingPos : public engine::Behaviour {
public:
    std::optional<engine::Vector3> playerPos;

    void Start() override;
    void Update() override;
};
