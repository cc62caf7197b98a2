/*
 * Centres the search on the pet's own position, read at each call.
 */
#include "arsenal/pet/PetDog_FindTarget.h"

#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"

engine::Vector2 PetDog_FindTarget::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }
