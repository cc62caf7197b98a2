#pragma once
// Draws every live DebugShape through the runtime's video backend with a fixed orthographic view:
// the column shows `halfHeight` world units above and below `center`.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/RuntimeModule.h"

namespace engine {

class DebugShape;

class DebugShapeDraw : public RuntimeModule {
public:
    int ModuleOrder() const override { return 600; }
    const char* ModuleName() const override { return "debug shapes"; }
    void Output() override;

    Vector2 center;
    float halfHeight = 9.6f;
    Color background{0.08f, 0.09f, 0.12f, 1.0f};

private:
    std::vector<DebugShape*> shapes_;
};

}  // namespace engine
