#pragma once
// Craze's basic attack: a straight bullet at a random enemy in range.
#include "arsenal/drones/Drone_BulletAttack.h"

class Craze_Attack : public Drone_BulletAttack {};
