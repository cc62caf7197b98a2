/*
 * Answers each question through the function bound in one shared instance, made at first use, or
 * with a fixed text.
 */
#include "core/state/DeviceFacts.h"

DeviceFacts& DeviceFacts::Current() {
    static DeviceFacts facts;
    return facts;
}

std::string DeviceFacts::UniqueId() {
    auto& f = Current().uniqueId;
    return f ? f() : "n/a";
}

std::string DeviceFacts::Name() {
    auto& f = Current().name;
    return f ? f() : "n/a";
}

std::string DeviceFacts::Region() {
    auto& f = Current().region;
    return f ? f() : std::string();
}
