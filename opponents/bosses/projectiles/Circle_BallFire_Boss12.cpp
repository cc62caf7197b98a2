/*
 * Turns its object about z each frame, carrying the children round.
 */
#include "opponents/bosses/projectiles/Circle_BallFire_Boss12.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void Circle_BallFire_Boss12::Update() {
    // Scaled by frame time: at 100, a full turn takes 3.6 s.
    transform().Rotate(engine::Vector3(0.0f, 0.0f, degreesPerSecond * engine::Time::deltaTime()));
}
