/*
 * Centres the search on the hero's position, flattened to 2D, rather than on its own.
 */
#include "arsenal/heroes/sawber/Sawber_FindTarget.h"

#include "arsenal/kit/TargetPick.h"
#include "core/helpers/GameExtension.h"

engine::Vector2 Sawber_FindTarget::posCheck() const {
    return GameExtension::ToPosition2D(TargetPick::HeroPosition(transform()));
}
