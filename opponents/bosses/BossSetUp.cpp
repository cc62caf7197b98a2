/*
 * Builds the once-only error for an incomplete move, with a readable class name, and passes
 * projectile requests to the pool.
 */
#include "opponents/bosses/BossSetUp.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/pools/PoolingManager.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

std::string BossSetUp::TypeName(const std::type_info& type) {
    const char* raw = type.name();
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it; on failure the
    // raw name is used.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(raw);
}

void BossSetUp::Error(const engine::Component& move, std::string_view part) {
    const std::string boss = move.gameObject().name;
    const std::string name = MoveName(move);
    // The key holds names, not object identity, so a second boss of the same name does not repeat
    // the error.
    const std::string key = "boss-set-up/" + boss + "/" + name + "/" + std::string(part);
    engine::LogErrorOnce(key, "{}: {} lacks {}; it fires nothing", boss, name, part);
}

engine::GameObject* BossSetUp::Fetch(const engine::TemplateRef& source, const engine::Vector3& at) {
    return PoolingManager::GetObjectPooled(source, at);
}
