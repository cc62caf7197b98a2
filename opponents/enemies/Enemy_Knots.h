#pragma once
// The segmented enemy: a head followed by a chain of segments, each of which must be shot away
// before the head can fall. Losing a segment bursts, sounds and drops five experience gems. The
// segments stand free in the scene, so they trail the head instead of turning with it.
#include <vector>

#include "battle/damage/IObjectDestroyed.h"
#include "battle/damage/IObjectInit.h"
#include "battle/hero/Knot_Body.h"
#include "battle/hero/Knot_Head.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Enemy_Knots : public engine::Behaviour, public IObjectInit, public IObjectDestroyed {
public:
    static constexpr int kDiamonds = 5;

    engine::TemplateRef explosiveSource;
    engine::TemplateRef diamondSource;
    std::vector<engine::Ref<Knot_Body>> knots;
    engine::Ref<Knot_Head> head;
    // Segments still attached.
    int knotCount = 0;

    bool hasKnot() const { return knotCount > 0; }
    // Sheds the last attached segment.
    void RemoveKnot();
    // The depth segment i takes at every set-up: behind the head by one and a little more per
    // segment, counted from where it stood when made, so reuse never pushes it further back.
    float DepthOf(int i) const;

    void Awake() override;
    void OnObjectInited() override;
    void OnObjectDestroyed() override;

private:
    engine::NotCopied<std::vector<float>> depths_;
};
