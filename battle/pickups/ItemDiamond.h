#pragma once
// An experience gem on the field. For now only the type the stage controller lists; the pickup
// itself comes with the pickups.
#include "engine/object/Behaviour.h"

class ItemDiamond : public engine::Behaviour {};
