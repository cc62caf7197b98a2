#pragma once
// What the first-stage tutorial does on the talent offer: reach a slot and its select button, deal
// a fixed offer, see a pick and find the continue button. Each is looked up on the board's type,
// so a board without one of these still runs the rest of the tutorial: no deal is forced, a pick
// counts as made, and a missing button is simply not pointed at.
#include <array>
#include <type_traits>

#include "core/state/GameEnums.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace tutorial_detail {

template <typename T>
auto* Pointer(T&& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<V>) {
        return value;
    } else if constexpr (requires { value.Get(); }) {
        return value.Get();
    } else {
        return &value;
    }
}

template <typename T>
engine::GameObject* ObjectOf(T&& value) {
    auto* p = Pointer(std::forward<T>(value));
    if (!p) return nullptr;
    using P = std::remove_cvref_t<decltype(*p)>;
    if constexpr (std::is_base_of_v<engine::GameObject, P>) {
        return p;
    } else if constexpr (std::is_base_of_v<engine::Component, P>) {
        return &p->gameObject();
    } else {
        return nullptr;
    }
}

}  // namespace tutorial_detail

template <typename Board>
struct TalentOfferHooks {
    static engine::GameObject* Slot(Board& board, int index) {
        if constexpr (requires { board.GetElement(index); }) {
            return tutorial_detail::ObjectOf(board.GetElement(index));
        } else {
            return nullptr;
        }
    }

    static engine::GameObject* SelectButton(Board& board, int index) {
        if constexpr (requires { tutorial_detail::Pointer(board.GetElement(index))->ButtonSelect(); }) {
            auto* element = tutorial_detail::Pointer(board.GetElement(index));
            return element ? tutorial_detail::ObjectOf(element->ButtonSelect()) : nullptr;
        } else {
            return nullptr;
        }
    }

    // False when the board cannot be dealt a fixed offer.
    template <std::size_t N>
    static bool Deal(Board& board, const std::array<TalentID, N>& talents) {
        if constexpr (requires { tutorial_detail::Pointer(board.GetElement(0))->Setup(TalentID::magnet); }) {
            bool dealt = true;
            for (std::size_t i = 0; i < N; ++i) {
                auto* element = tutorial_detail::Pointer(board.GetElement(static_cast<int>(i)));
                if (element) {
                    element->Setup(talents[i]);
                } else {
                    dealt = false;
                }
            }
            return dealt;
        } else {
            return false;
        }
    }

    static bool HasSelected(Board& board) {
        if constexpr (requires { static_cast<bool>(board.hasSelected()); }) {
            return board.hasSelected();
        } else if constexpr (requires { static_cast<bool>(board.hasSelected); }) {
            return board.hasSelected;
        } else {
            return true;
        }
    }

    static engine::GameObject* ContinueButton(Board& board) {
        if constexpr (requires { board.ButtonContinue(); }) {
            return tutorial_detail::ObjectOf(board.ButtonContinue());
        } else {
            return nullptr;
        }
    }
};
