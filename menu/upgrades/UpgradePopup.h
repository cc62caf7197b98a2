#pragma once
// The detail popup of a node of the upgrade tree, placed beside the node: the upgrade's text at
// the row's level, its price, and the upgrade button while the node is next to buy. The general
// and the special popup differ only in the node they buy.
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <functional>

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class GeneralUpgradeDatabase;

class UpgradePopup : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Text> describeText;
    engine::Ref<engine::Text> priceUpgrade;
    engine::Ref<engine::GameObject> buttonUpgrade;
    engine::Ref<engine::GameObject> lockedObj;
    engine::Ref<engine::GameObject> grayObject;
    bool canUpgrade = false;

protected:
    // xShift moves the popup sideways as well, for the special nodes at the row's edge.
    void Show(const GeneralUpgradeDatabase& table, int level, int state, const engine::Vector3& node, float xShift);
    // Pays every currency the upgrade is priced in; the last payment runs the action and hides
    // the popup. A shortage shows its notice and the popup stays as it was.
    void Pay(const GeneralUpgradeDatabase& table, int level, std::function<void()> bought);
};
