#pragma once
// Puts a handful of items in order, ties kept in the order they came, as std::stable_sort would,
// but in place: the stable sort takes a scratch buffer from the heap on every call, which a list
// sorted each frame (cameras, canvas groups) should not.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <typename T, typename Less>
void SortFewStable(std::vector<T>& items, Less less) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        for (std::size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
    }
}

}  // namespace engine
