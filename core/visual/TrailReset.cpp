/*
 * Clears the object's trail, if it has one, on disable.
 */
#include "core/visual/TrailReset.h"

#include "engine/object/GameObject.h"
#include "engine/render/TrailRenderer.h"

void TrailReset::OnDisable() {
    if (auto* trail = GetComponent<engine::TrailRenderer>()) trail->Clear();
}
