#pragma once
// How a fade reads and writes the opacity of a component, without the tween module knowing the
// rendering or UI types. A type is fadable when it has any of:
//   a float data member `alpha`                   (a canvas group)
//   `Color color() const` and `SetColor(Color)`   (an image, a text, a skeleton)
//   a Color data member `color`                   (a sprite renderer)
// or when FadeAccess is specialised for it next to the type.
#include <concepts>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

template <typename T>
struct FadeAccess {
    static float Get(T& t) {
        if constexpr (requires { requires std::same_as<decltype(t.alpha), float>; }) {
            return t.alpha;
        } else if constexpr (requires(Color c) {
                                 { t.color() } -> std::convertible_to<Color>;
                                 t.SetColor(c);
                             }) {
            return Color(t.color()).a;
        } else {
            return t.color.a;
        }
    }
    static void Set(T& t, float a) {
        if constexpr (requires { requires std::same_as<decltype(t.alpha), float>; }) {
            t.alpha = a;
        } else if constexpr (requires(Color c) {
                                 { t.color() } -> std::convertible_to<Color>;
                                 t.SetColor(c);
                             }) {
            Color c = t.color();
            c.a = a;
            t.SetColor(c);
        } else {
            t.color.a = a;
        }
    }
};

template <typename T>
concept Fadable = std::derived_from<T, Component> && (requires(T& t) {
    requires std::same_as<decltype(t.alpha), float>;
} || requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
} || requires(T& t) {
    requires std::same_as<std::remove_cvref_t<decltype(t.color)>, Color>;
} || requires { typename FadeAccess<T>::Specialised; });

}  // namespace engine
