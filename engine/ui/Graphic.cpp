#include "engine/ui/Graphic.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"

namespace engine {

bool Graphic::hasRect() const { return RectTransform::Of(&transform()) != nullptr; }

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (Canvas* c = ui::FirstComponent<Canvas>(t->gameObject())) return c;
    }
    return nullptr;
}

void Graphic::OnAttached() {
    if (!hasRect()) {
        LogErrorOnce("ui.graphic.rect." + gameObject().Path(),
                     "'{}' has a UI graphic but no RectTransform (create it with .rect = true); it is not drawn",
                     gameObject().Path());
    }
}

}  // namespace engine
