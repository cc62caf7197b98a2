/*
 * Copies the settings' test switch to the object's active state at start.
 */
#include "core/visual/ButtonTest.h"

#include "core/tables/GameSettings.h"
#include "engine/object/GameObject.h"

void ButtonTest::Start() { gameObject().SetActive(GameSettings::TestButton()); }
