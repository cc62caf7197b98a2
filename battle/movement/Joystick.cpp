/*
 * Turns one finger, or the mouse when there are no touches, into a steering direction. Update
 * claims a pointer through CanGrab and Grab, passes its position to Follow each frame, and calls
 * Release when it lifts. pointerID ties these steps together: -1 means free, and any other value
 * is the pointer that owns the stick. The direction is not stored but read from the knob's
 * position relative to the centre.
 */
#include "battle/movement/Joystick.h"

#include "core/device/PhaseInput.h"
#include "core/helpers/Quaternion2D.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace {
// Below this the knob counts as centred: a resting thumb does not creep the hero along.
constexpr float kDeadZone = 0.05f;
}  // namespace

void Joystick::Awake() {
    Instance = this;
    if (auto* canvas = GetComponentInParent<engine::Canvas>(true)) camView = canvas->worldCamera;
    // The resting place, to which Release returns the stick.
    root = transform().position();
}

void Joystick::Start() {
    engine::Camera* cam = camView.Get();
    if (!cam) return;
    const float size = cam->orthographicSize();
    // The orthographic size is half the view's height, so the aspect ratio turns it into half the
    // width: size 5 on a 16:9 screen gives about 8.89.
    const float wide = size * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    bounds.center = cam->transform().position();
    bounds.extents = engine::Vector3(wide, size, 0.0f);
}

void Joystick::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

engine::Vector2 Joystick::direction() const {
    const engine::Transform* knob = handler.Get();
    if (!knob) return engine::Vector2::zero;
    const engine::Vector3 c = transform().position();
    const engine::Vector3 k = knob->position();
    const engine::Vector2 d(k.x - c.x, k.y - c.y);
    // Only the angle is reported: beyond the dead zone the length is 1 however far the knob is
    // pushed.
    return d.magnitude() < kDeadZone ? engine::Vector2::zero : d.normalized();
}

void Joystick::SetActive(bool value) {
    // Released before hiding, so the stick does not come back still held by an old pointer.
    Release();
    gameObject().SetActive(value);
}

engine::Vector3 Joystick::GetPosInBound(const engine::Vector3& pos) const {
    engine::Vector3 p = pos;
    // The margin keeps the centre away from the edges: with a half width of 8.89 around x = 0 and
    // a margin of 3, x stays within about -5.89 and 5.89.
    p.x = engine::Mathf::Clamp(p.x, bounds.center.x - bounds.extents.x + extents.x,
                               bounds.center.x + bounds.extents.x - extents.x);
    p.y = engine::Mathf::Clamp(p.y, bounds.center.y - bounds.extents.y + extents.y,
                               bounds.center.y + bounds.extents.y - extents.y);
    return p;
}

void Joystick::Update() {
    using engine::Input;
    if (Input::touchCount() > 0) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            const engine::Touch touch = Input::GetTouch(i);
            // A second finger cannot take over a held stick. A successful grab sets pointerID, so
            // the same touch goes on to Follow in this pass.
            if (pointerID == -1 && touch.phase == engine::TouchPhase::Began && CanGrab()) {
                Grab(touch.fingerId, touch.position);
            }
            if (touch.fingerId != pointerID) continue;
            // A cancelled touch ends too: the system took the finger, and it will not lift here.
            if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
                Release();
            } else {
                Follow(touch.position);
            }
        }
        // While there are touches the mouse is not read, so the two cannot compete for the stick.
        return;
    }
    if (pointerID == -1 && Input::GetMouseButtonDown(0) && CanGrab()) Grab(0, Input::mousePosition());
    if (pointerID == -1) return;
    if (Input::GetMouseButtonUp(0)) {
        Release();
    } else if (Input::GetMouseButton(0)) {
        Follow(Input::mousePosition());
    }
}

bool Joystick::CanGrab() const {
    // A grab is refused only when the pointer is over a blocking layer and not over the stick
    // itself.
    return !(PhaseInput::IsPointerOverInterface(layerBlock) && !PhaseInput::IsPointerOverInterface(gameObject()));
}

void Joystick::Grab(int id, const engine::Vector2& screen) {
    pointerID = id;
    engine::Vector3 centre = WorldPoint(screen);
    // Only x and y come from the pointer; the stick keeps its depth.
    centre.z = transform().position().z;
    transform().SetPosition(centre);
}

void Joystick::Follow(const engine::Vector2& screen) {
    const engine::Vector3 f = WorldPoint(screen);
    const engine::Vector3 centre = transform().position();
    const engine::Vector2 toFinger(f.x - centre.x, f.y - centre.y);
    if (engine::Transform* knob = handler.Get()) {
        // The knob stops at the radius, while toFinger keeps its full length for the reach test
        // below.
        const engine::Vector2 k = engine::Vector2(centre.x, centre.y) + engine::Vector2::ClampMagnitude(toFinger, radius);
        knob->SetPosition({k.x, k.y, knob->position().z});
    }
    TurnArrow();
    const float reach = radius + radiusExtent;
    if (toFinger.magnitude() < reach) return;
    // The target centre lies exactly `reach` behind the finger. With a reach of 3.8 and the finger
    // 5 to the right, the centre should move 1.2 right, before the view bounds are applied.
    const engine::Vector2 back = (-toFinger).normalized() * reach;
    const engine::Vector3 target = GetPosInBound({f.x + back.x, f.y + back.y, centre.z});
    // The centre covers only part of the gap per frame: at 0.016 seconds the factor is 0.16, so a
    // gap of 1.2 closes by about 0.19.
    const float k = engine::Mathf::Clamp01(engine::Time::unscaledDeltaTime() * 10.0f);
    // Moving the centre carries the knob, its child, along with it.
    transform().SetPosition(engine::Vector3::Lerp(centre, target, k));
}

void Joystick::Release() {
    pointerID = -1;
    transform().SetPosition(root);
    // With the knob back on the centre, direction() returns zero, so the steering stops with the
    // release.
    if (engine::Transform* knob = handler.Get()) knob->SetPosition(transform().position());
    TurnArrow();
}

engine::Vector3 Joystick::WorldPoint(const engine::Vector2& screen) const {
    engine::Camera* cam = camView.Get();
    // Without a camera, screen coordinates are used as world coordinates unchanged.
    if (!cam) return {screen.x, screen.y, 0.0f};
    return cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

void Joystick::TurnArrow() {
    if (engine::Transform* a = arrow.Get()) a->SetRotation(Quaternion2D::FromToRotation(engine::Vector2::up, direction()));
}
