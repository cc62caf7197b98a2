#pragma once
// A state animator's controller: named states with a clip length, timed events that call a named
// operation on the animator's object, and parameters that switch states. Authored in content/.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct AnimatorEventData {
    float time = 0.0f;
    std::string function{};
    std::string stringParameter{};
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// A property a state's clip drives on its object or a child of it, sampled at the state's time:
// positions and scales between keys linearly, the active flag held from key to key.
enum class AnimatorProperty { LocalPosition, LocalScale, Active };

struct AnimatorKey {
    float time = 0.0f;
    Vector3 value{};
    bool active = true;
};

struct AnimatorTrackData {
    // Child path from the animator's object ("Body/Warning"); empty for the object itself.
    std::string path{};
    AnimatorProperty property = AnimatorProperty::LocalPosition;
    // Sorted by time.
    std::vector<AnimatorKey> keys{};
};

struct AnimatorStateData {
    std::string name{};
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;
    // Sorted by time.
    std::vector<AnimatorEventData> events{};
    std::vector<AnimatorTrackData> tracks{};
};

enum class AnimatorParameterType { Bool, Trigger, Float };

// A parameter plays a state when it changes: a bool plays onTrue or onFalse, a trigger plays
// onTrigger, and a float plays above or atOrBelow when it moves across threshold. An empty state
// name means that change plays nothing.
struct AnimatorParameterData {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultBool = false;
    float defaultFloat = 0.0f;
    std::string onTrue{};
    std::string onFalse{};
    std::string onTrigger{};
    float threshold = 0.0f;
    std::string above{};
    std::string atOrBelow{};
};

struct AnimatorControllerData {
    std::string name{};
    std::string defaultState{};
    std::vector<AnimatorStateData> states{};
    std::vector<AnimatorParameterData> parameters{};

    const AnimatorStateData* FindState(std::string_view state) const;
    const AnimatorParameterData* FindParameter(std::string_view parameter) const;
};

// Reads {"controllers": [...]} from JSON text; unreadable entries are skipped with an error naming
// `source`, and a parameter or default naming a missing state is reported here, once, at load.
std::vector<AnimatorControllerData> ParseAnimatorControllers(std::string_view json, std::string_view source);

}  // namespace engine
