/*
 * Centres the gate's search on the gate's own position.
 */
#include "arsenal/heroes/farious/Farious_FindTarget.h"

#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"

engine::Vector2 PortalFindTarget::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }
