#pragma once
// A list kept by a component between calls, lent to one call at a time, so a search or a walk
// that runs every frame reuses the room of the last one instead of allocating. A call made while
// the list is out (the same component reached again from inside the call) gets a fresh, empty
// list; when the outer call ends, the larger of the two is kept.
#include <utility>
#include <vector>

namespace engine {

template <typename T>
class LentList {
public:
    explicit LentList(std::vector<T>& kept) : kept_(kept), list_(std::move(kept)) {
        kept.clear();
        list_.clear();
    }
    ~LentList() {
        list_.clear();
        if (kept_.capacity() < list_.capacity()) kept_ = std::move(list_);
    }
    LentList(const LentList&) = delete;
    LentList& operator=(const LentList&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    std::vector<T>& kept_;
    std::vector<T> list_;
};

}  // namespace engine
