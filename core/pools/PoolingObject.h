#pragma once
// The take-or-make step every pool shares: the oldest idle copy of a template, or a new one when
// none is idle, so a template never has more copies than were ever in use at the same time.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

// Oldest first, over one vector that is compacted instead of freed, so a pool that has reached
// its size hands copies out and takes them back without touching the heap (a deque frees and
// allocates a block each time its front and back cross one).
class IdleCopies {
public:
    using Handle = engine::Ref<engine::GameObject>;
    bool empty() const { return head_ == items_.size(); }
    std::size_t size() const { return items_.size() - head_; }
    Handle& front() { return items_[head_]; }
    void pop_front() {
        items_[head_++] = Handle();
        if (empty()) {
            items_.clear();
            head_ = 0;
        }
    }
    void push_back(Handle h) {
        if (head_ > 0 && items_.size() == items_.capacity()) {
            items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
        items_.push_back(std::move(h));
    }
    // Room for `copies` idle handles at once: a pool never holds more idle copies than it made, so
    // keeping this at the copies made means a copy going back never grows the vector mid-play.
    void ReserveFor(std::size_t copies) {
        if (items_.capacity() < copies) items_.reserve(std::max(copies, 2 * items_.capacity()));
    }
    // Takes every handle equal to `h` out, keeping the order of the rest.
    void remove(const Handle& h) {
        items_.erase(std::remove(items_.begin() + static_cast<std::ptrdiff_t>(head_), items_.end(), h), items_.end());
        if (empty()) {
            items_.clear();
            head_ = 0;
        }
    }

private:
    std::vector<Handle> items_;
    std::size_t head_ = 0;
};

// The idle, inactive copies of one template, oldest first, and how many copies it ever made.
struct ObjectPool {
    IdleCopies idle;
    int made = 0;
};

class PoolingObject {
public:
    // The copy comes back active with local scale 1; null only for an empty template.
    static engine::GameObject* GetFromPool(const std::shared_ptr<ObjectPool>& pool, const engine::TemplateRef& source);
};
