/*
 * Centres the sword's search on the hero, and the roll's search on the transform that the roll's
 * finder sits on.
 */
#include "arsenal/heroes/andor/Andor_FindTarget.h"

#include "arsenal/kit/TargetPick.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"

engine::Vector2 Andor_FindTarget::posCheck() const {
    return GameExtension::ToPosition2D(TargetPick::HeroPosition(transform()));
}

engine::Vector2 Andor_RollFindTarget::posCheck() const {
    return GameExtension::ToPosition2D(transform().position());
}
