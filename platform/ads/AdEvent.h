/*
 * The record an ad provider hands to its listener: the type tells which of the later fields carry
 * meaning, and the kind tells which sort of ad it concerns.
 */
#pragma once
#include <cstdint>
#include <string>

namespace platform {

enum class AdKind { Rewarded, Interstitial };

struct AdEvent {
    enum class Type { Loaded, LoadFailed, Opened, Impression, Paid, Clicked, Rewarded, Closed, ShowFailed };
    Type type = Type::Loaded;
    AdKind kind = AdKind::Rewarded;
    std::string error{};  // LoadFailed, ShowFailed
    // Paid
    std::int64_t valueMicros = 0;
    std::string currency{};
    // Rewarded
    int amount = 0;
    std::string rewardType{};
};

const char* ToText(AdEvent::Type type);
const char* ToText(AdKind kind);

}  // namespace platform
