#pragma once
// Bat's basic attack: a straight bullet at a random enemy in range.
#include "arsenal/drones/Drone_BulletAttack.h"

class Bat_Attack : public Drone_BulletAttack {};
