/*
 * Supplies the search centre: the position TargetPick gives for the hero, flattened to 2D.
 */
#include "arsenal/kit/AroundHero_FindTarget.h"

#include "arsenal/kit/TargetPick.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"

engine::Vector2 AroundHero_FindTarget::posCheck() const {
    return GameExtension::ToPosition2D(TargetPick::HeroPosition(transform()));
}
