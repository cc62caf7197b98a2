#pragma once
// Scene builders by name. A builder reads like an example program: make the objects in
// declaration order, wire them, done. Builders live in content/ and are registered explicitly.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;
using SceneBuilder = std::function<void(Scene&)>;

class SceneRegistry {
public:
    static void Register(const std::string& name, SceneBuilder builder);
    static const SceneBuilder* Find(const std::string& name);
    static bool Contains(const std::string& name) { return Find(name) != nullptr; }
    // In name order.
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace engine
