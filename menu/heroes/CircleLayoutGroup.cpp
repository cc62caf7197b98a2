/*
 * Recomputes the local position of each direct child from its index alone, so the gaps even out as
 * soon as the child count changes.
 */
#include "menu/heroes/CircleLayoutGroup.h"

#include <cmath>
#include <numbers>

#include "engine/object/GameObject.h"

void CircleLayoutGroup::Arrange() {
    const std::vector<engine::Transform*>& children = transform().children();
    const float n = static_cast<float>(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With 4 children and an offsetAngle of 90, the angles are 90, 180, 270 and 360.
        const float degrees = static_cast<float>(i) * 360.0f / n + offsetAngle;
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        children[i]->SetLocalPosition({radius * std::cos(a), radius * std::sin(a), 0.0f});
    }
}
