/*
 * Takes a point from one camera's world to another's by way of the screen: the source camera
 * projects it, and the target camera turns the screen point back into a world point.
 */
#include "core/helpers/PositionChanger.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"

engine::Vector3 PositionChanger::Change(const engine::Vector3& position, std::string_view sourceCamera,
                                        std::string_view targetCamera) {
    engine::Camera* source = engine::Camera::Find(sourceCamera);
    engine::Camera* target = engine::Camera::Find(targetCamera);
    if (!source || !target) {
        // The key holds both names, so each pair of cameras warns once; when both are missing, the
        // source is named.
        engine::LogWarningOnce("position-changer:" + std::string(sourceCamera) + ">" + std::string(targetCamera),
                               "PositionChanger: no camera '{}'; the point stays where it is",
                               source ? targetCamera : sourceCamera);
        return position;
    }
    return target->ScreenToWorldPoint(source->WorldToScreenPoint(position));
}
