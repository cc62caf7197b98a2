#pragma once
// A handle that never dangles: a slot and a generation in the object registry. Keep one of these
// wherever a reference must outlive the current callback; it reads empty once its target has been
// torn down. Singletons are `static inline Ref<T> Instance;`, so one bound to a scene reads empty
// once that scene is gone.
//
// During a template copy, copying a Ref remaps it to the copy's counterpart when it points into
// the copied tree (see CopyRemap), so components need no copy code of their own.
#include <cstddef>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    Ref(T& p) { Assign(&p); }
    Ref(const Ref& o) : handle_(CopyRemap::active() ? CopyRemap::Map(o.handle_) : o.handle_) {}
    template <typename U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& o) {
        Assign(o.Get());
        if (CopyRemap::active()) handle_ = CopyRemap::Map(o.handle());
    }
    Ref& operator=(const Ref& o) {
        handle_ = CopyRemap::active() ? CopyRemap::Map(o.handle_) : o.handle_;
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        handle_ = {};
        return *this;
    }

    // The target, or null once it has been torn down.
    T* Get() const {
        Object* o = ObjectRegistry::Resolve(handle_);
        if (!o) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(o);
        } else {
            return dynamic_cast<T*>(o);
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { handle_ = {}; }

    // Equal when both resolve to the same object; every empty or dead handle equals null.
    template <typename U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(RawObject()) == static_cast<const void*>(o.RawObject());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    ObjectHandle handle() const { return handle_; }
    Object* RawObject() const { return ObjectRegistry::Resolve(handle_); }

private:
    void Assign(T* p) {
        if (!p) {
            handle_ = {};
            return;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            handle_ = static_cast<const Object*>(p)->handle();
        } else {
            const Object* o = dynamic_cast<const Object*>(p);
            handle_ = o ? o->handle() : ObjectHandle{};
        }
    }

    ObjectHandle handle_{};
};

}  // namespace engine
