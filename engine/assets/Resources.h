#pragma once
// Assets by name and type: sprites, clips, tables, settings. Registered once (content/ does it, or
// a module loading its data file); never unloaded, so plain pointers to them may be kept.
// Content files are read from the content root (content/ of the source tree unless set).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

template <typename T>
struct ResourceRequest {
    T* asset = nullptr;
    bool isDone = true;
};

class Resources {
public:
    // Adds (or replaces the value of) the asset of type T under name; returns the stored asset.
    template <typename T>
    static T& Add(const std::string& name, T value) {
        auto& s = Store<T>();
        auto it = s.index.find(name);
        if (it != s.index.end()) {
            *s.items[it->second].second = std::move(value);
            return *s.items[it->second].second;
        }
        s.index.emplace(name, s.items.size());
        s.items.emplace_back(name, std::make_unique<T>(std::move(value)));
        return *s.items.back().second;
    }
    // A missing name logs a warning once and gives null.
    template <typename T>
    static T* Load(const std::string& name) {
        auto& s = Store<T>();
        auto it = s.index.find(name);
        if (it == s.index.end()) {
            LogWarningOnce("resource:" + name, "no resource named '{}'", name);
            return nullptr;
        }
        return s.items[it->second].second.get();
    }
    template <typename T>
    static bool Contains(const std::string& name) {
        return Store<T>().index.count(name) != 0;
    }
    // In registration order.
    template <typename T>
    static std::vector<T*> LoadAll() {
        std::vector<T*> out;
        for (auto& [name, item] : Store<T>().items) out.push_back(item.get());
        return out;
    }
    template <typename T>
    static T* FindFirst() {
        auto& s = Store<T>();
        return s.items.empty() ? nullptr : s.items.front().second.get();
    }
    // Already done: assets are in memory from registration on.
    template <typename T>
    static ResourceRequest<T> LoadAsync(const std::string& name) {
        return {Load<T>(name), true};
    }

    static void SetContentRoot(std::string path);
    static const std::string& contentRoot();
    // The bytes of a file under the content root; nullopt (and a warning once) when it is missing
    // or the path tries to leave the content root.
    static std::optional<std::string> ReadContentFile(const std::string& relativePath);

private:
    template <typename T>
    struct TypeStore {
        std::vector<std::pair<std::string, std::unique_ptr<T>>> items;
        std::map<std::string, std::size_t, std::less<>> index;
    };
    template <typename T>
    static TypeStore<T>& Store() {
        static TypeStore<T> store;
        return store;
    }
};

}  // namespace engine
