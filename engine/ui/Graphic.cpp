#include "engine/ui/Graphic.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Never freed: a graphic that outlives the statics at exit may still leave it.
std::vector<Graphic*>& LiveList() {
    static auto* list = new std::vector<Graphic*>();
    return *list;
}

}  // namespace

const std::vector<Graphic*>& Graphic::live() { return LiveList(); }

Graphic::~Graphic() { Unlist(); }

void Graphic::OnLiveChanged(bool live) {
    if (!live) {
        Unlist();
        return;
    }
    if (*liveSlot_ != 0) return;
    LiveList().push_back(this);
    *liveSlot_ = LiveList().size();
}

// A torn-down component is marked dead without the hook, so it leaves here too.
void Graphic::OnTeardown() { Unlist(); }

void Graphic::Unlist() {
    if (*liveSlot_ == 0) return;
    auto& list = LiveList();
    const std::size_t at = *liveSlot_ - 1;
    list[at] = list.back();
    *list[at]->liveSlot_ = at + 1;
    list.pop_back();
    *liveSlot_ = 0;
}

bool Graphic::hasRect() const { return RectTransform::Of(&transform()) != nullptr; }

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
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
