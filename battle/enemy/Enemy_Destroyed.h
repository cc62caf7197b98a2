#pragma once
// An enemy's death: the quest kill count at once, then the death animation, the explosion and a
// sound, and the drops. Experience gems get rarer the more of their kind lie on the field, so a
// long fight does not bury the map.
#include <string>
#include <vector>

#include "battle/damage/IObjectDestroyed.h"
#include "battle/damage/ObjectInit.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider2D.h"

struct DiamondStruct {
    engine::TemplateRef source;
    int percentage = 0;
};

class Enemy_Destroyed : public engine::Behaviour, public IObjectDestroyed {
public:
    engine::TemplateRef explosiveSource;
    engine::TemplateRef ancientCoinItemSource;
    engine::TemplateRef goldItemSource;
    engine::TemplateRef gemItemSource;
    std::vector<DiamondStruct> diamondStructs;
    std::vector<std::string> soundDies;
    std::string die;
    engine::Ref<engine::SkeletonAnimator> skeleton;
    engine::Ref<engine::Collider2D> collider;
    engine::Ref<ObjectInit> objectInit;

    // The chance in percent that a kill drops a gem of a kind with `count` of it on the field.
    static int DiamondChance(int count);
    // The entry a roll in [0, sum of weights) falls on; null without weights.
    const DiamondStruct* PickDiamond(int roll) const;

    void OnKnockedDown();
    void OnObjectDestroyed() override;

    void Awake() override;

protected:
    virtual engine::Routine IEDestroyed();
    virtual void SpawnDestroyExplosive();
    void Drop();
};
