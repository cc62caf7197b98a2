#pragma once
// A list of listeners called in the order added. Invoke walks the listeners present when it
// began: one added during an Invoke waits for the next, one removed before its turn is skipped.
// A listener added with an owner is skipped, and pruned, once that owner has been torn down;
// an owner that is merely inactive is still called.
//
// Copying a Signal gives an empty one: listeners are run-time wiring, never part of a template.
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

using ListenerId = uint32_t;

template <typename... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    ListenerId AddListener(Fn fn) { return Add(std::move(fn), {}, false); }
    ListenerId AddListener(const Object& owner, Fn fn) { return Add(std::move(fn), owner.handle(), true); }

    void RemoveListener(ListenerId id) {
        for (auto& l : listeners_) {
            if (l.id == id) l.removed = true;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.removed = true;
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (auto& l : listeners_) n += (!l.removed && OwnerAlive(l)) ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t n = listeners_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (listeners_[i].removed) continue;
            if (!OwnerAlive(listeners_[i])) {
                listeners_[i].removed = true;
                continue;
            }
            // A deque keeps this element in place while the callee adds listeners.
            listeners_[i].fn(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Listener {
        ListenerId id;
        Fn fn;
        ObjectHandle owner;
        bool owned;
        bool removed;
    };

    ListenerId Add(Fn fn, ObjectHandle owner, bool owned) {
        ListenerId id = ++nextId_;
        listeners_.push_back(Listener{id, std::move(fn), owner, owned, false});
        return id;
    }
    static bool OwnerAlive(const Listener& l) { return !l.owned || ObjectRegistry::Resolve(l.owner) != nullptr; }
    void Compact() {
        if (depth_ != 0) return;
        std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
    }

    std::deque<Listener> listeners_;
    ListenerId nextId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
