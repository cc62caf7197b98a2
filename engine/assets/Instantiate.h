#pragma once
// Copies of templates and of live objects. The copy takes the original's component fields,
// transform values, names and active flags; every Ref into the copied tree is remapped to the
// copy's counterpart (Refs outside it are kept as they are); no run-time state comes along. Its
// hooks run as for any new object: an active copy has had Awake and OnEnable when this returns,
// an inactive one none.
//
// Under a parent the copy keeps its local values; with a position and rotation it takes that
// world pose. An empty template ref logs an error and gives an empty object named "(missing)".
#include "engine/assets/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

GameObject& Instantiate(const TemplateRef& tmpl);
GameObject& Instantiate(const TemplateRef& tmpl, Transform* parent);
GameObject& Instantiate(const TemplateRef& tmpl, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original);
GameObject& Instantiate(const GameObject& original, Transform* parent);
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
