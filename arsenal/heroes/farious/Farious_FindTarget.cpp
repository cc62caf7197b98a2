#include "arsenal/heroes/farious/Farious_FindTarget.h"

#include "arsenal/kit/TargetPick.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"

engine::Vector2 Farious_FindTarget::posCheck() const {
    return GameExtension::ToPosition2D(TargetPick::HeroPosition(transform()));
}

engine::Vector2 PortalFindTarget::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }
