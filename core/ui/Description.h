#pragma once
// The description bubbles "Description" and "DescriptionExp": a text shown near a point, kept
// inward of the screen's sides, closed by the next touch once a short delay has passed (so the
// touch that opened it does not close it at once).
#include <string_view>

#include "core/ui/IPopup.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class Description : public engine::Behaviour, public IPopup {
public:
    // The bubble itself, moved to the point.
    engine::Ref<engine::Transform> board;
    engine::Ref<engine::Text> describeText;
    // "Touch to close", shown once a touch may close the bubble.
    engine::Ref<engine::GameObject> textNotice;
    // Real seconds.
    float timeDelay = 0.5f;
    bool canOff = false;

    void Setup(const engine::Vector3& position, std::string_view text);

    void Update() override;
    void InitPopup() override {}

private:
    engine::Routine IEDelay();
};
