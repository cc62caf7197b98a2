#pragma once
// Marks an object of the map as belonging to a zone's decoration; it has no behaviour of its own.
#include "engine/object/Behaviour.h"

class Zone : public engine::Behaviour {};
