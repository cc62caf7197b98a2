#include "engine/ui/Graphic.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool Graphic::hasRect() const { return dynamic_cast<const RectTransform*>(&transform()) != nullptr; }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

void Graphic::OnAttached() {
    if (!hasRect()) {
        LogErrorOnce("ui.graphic.rect." + gameObject().Path(),
                     "'{}' has a UI graphic but no RectTransform (create it with .rect = true); it is not drawn",
                     gameObject().Path());
    }
}

}  // namespace engine
