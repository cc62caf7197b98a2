#pragma once
// A car of a follower chain (the hero's vehicle train). For now only the type the run state keeps
// across a change of hero; the following itself comes with the hero core and the vehicle train.
#include "engine/object/Behaviour.h"

class Knot_Body : public engine::Behaviour {};
