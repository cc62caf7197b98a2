#pragma once
// Flies gold or gem icons from where a reward was earned to the counter (or anywhere), with the
// "gold" sound as they land. A scene without one shows nothing.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace BE {
class BonusEffect;
}
namespace engine {
class Transform;
}

class EffectManager : public engine::Behaviour {
public:
    static inline engine::Ref<EffectManager> Instance;

    engine::Ref<engine::Transform> gemTrans;
    engine::Ref<engine::Transform> goldTrans;
    // Sprite names.
    std::string gemIcon;
    std::string goldIcon;
    // The burst on this object when empty.
    engine::Ref<BE::BonusEffect> bonusEffect;

    static void GoldPop(const engine::Transform& from);
    static void GemPop(const engine::Transform& from);
    static void GoldPop(const engine::Transform& from, const engine::Transform& to);
    static void GemPop(const engine::Transform& from, const engine::Transform& to);

    void Awake() override;
    void OnDestroy() override;

private:
    static void Pop(const engine::Transform& from, const engine::Transform* to, bool gem);
};
