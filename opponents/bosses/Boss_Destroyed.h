#pragma once
// The fall of a boss: the quest kill, the drops, the explosion, the death animation and a fade,
// then the boss leaves play, which is how its wave learns it is over.
#include <string>
#include <vector>

#include "battle/damage/IObjectDestroyed.h"
#include "battle/damage/ObjectInit.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/Boss_Controller.h"

class Boss_Destroyed : public engine::Behaviour, public IObjectDestroyed {
public:
    struct Def {
        std::string stateDie{};
        std::string soundDie{};
        engine::TemplateRef explosiveSource{};
        engine::TemplateRef ancientCoinItemSource{};
        engine::TemplateRef equipmentItemSource{};
        std::vector<engine::TemplateRef> itemSources{};
        std::vector<engine::TemplateRef> itemSourcesLast{};
        bool rejectGift = false;
    };
    void Apply(const Def& def);

    std::string stateDie;
    // Sound key.
    std::string soundDie;
    engine::TemplateRef explosiveSource;
    engine::TemplateRef ancientCoinItemSource;
    // Empty: this boss never drops equipment.
    engine::TemplateRef equipmentItemSource;
    std::vector<engine::TemplateRef> itemSources;
    std::vector<engine::TemplateRef> itemSourcesLast;
    bool rejectGift = false;
    engine::Ref<engine::Collider2D> col;
    engine::Ref<ObjectInit> init;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<Boss_Controller> controller;

    bool isLastBoss() const { return controller && controller->isLast; }

    void Awake() override;
    void OnObjectDestroyed() override;

private:
    void OnKnockedDown();
    void SpawnGifts();
    engine::Routine IEDie();
};
