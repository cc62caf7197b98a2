#pragma once
// An in-play skill button with charges. Charges come back one after another on scaled time, so a
// paused game halts the recharge.
#include <functional>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}
namespace engine::ui {
class Image;
}

class SkillLoader : public engine::Behaviour {
public:
    struct Def {
        engine::ui::Image* loader = nullptr;
        engine::Text* quantityText = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::ui::Image* iconGray = nullptr;
        engine::GameObject* quantityObj = nullptr;
        engine::GameObject* loadedObj = nullptr;
    };
    void Apply(const Def& def);

    std::function<void()> onAction;
    std::function<bool()> condition;
    int quantity = 0;
    int max = 0;
    // Seconds for one charge.
    float timeLoad = 0.0f;
    engine::Ref<engine::ui::Image> loader;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> iconGray;
    engine::Ref<engine::GameObject> quantityObj;
    engine::Ref<engine::GameObject> loadedObj;

    // Full charges, and the recharge starts over.
    void Setup(std::string_view skillIcon, int newMax, float newTimeLoad);
    int Quantity() const { return quantity; }
    void SetQuantity(int value);
    void Select();

private:
    static engine::Routine IELoad(SkillLoader* self);
};
