#pragma once
// JSON records: the one mapping between the game's plain structs and JSON text, for saves,
// stored lists and everything sent or received.
//
//   struct Reward { std::string name; int amount = 1; std::vector<float> weights; };
//   ENGINE_RECORD(Reward, name, amount, weights)   // at namespace scope, beside the struct
//
//   std::string text = engine::ToJson(reward);                 // {"name":"..","amount":1,"weights":[..]}
//   Reward back = engine::FromJson<Reward>(text).value_or(Reward{});
//
// Writing: members in the order ENGINE_RECORD names them; ints and enums as numbers; a float as
// the shortest text that reads back as the same float ("0.1"), a double as its shortest round
// trip, NaN and the infinities as null; invalid UTF-8 in a string as U+FFFD, so writing never
// throws; lists as arrays; maps with string keys (std::map, nlohmann::ordered_map) as objects in
// the map's order; a std::pair as {"Item1":..,"Item2":..}; an empty std::optional as null; a
// DateTime as its ISO text and a TimeSpan as its text form.
//
// Reading: a missing member keeps its default and unknown members are ignored. A member of the
// wrong type, a fraction or exponent in an int, or a number out of the member's range keeps that
// member's default (in a list or map, that element takes its type's default). Empty, malformed
// or top-level null text gives nullopt, as does a top-level value of the wrong kind. Nothing
// throws.
//
// Text longer than kJsonMaxBytes or nested deeper than kJsonMaxDepth brackets is refused (nullopt)
// before it is parsed: records come from downloads and restored backups, and a value nested
// thousands deep would cost a recursion per level wherever it is walked.
//
// ToJsonValue / FromJsonValue do the same to and from an nlohmann::ordered_json value, for code
// that builds or inspects a document around records.
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/text/Utf16.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

inline constexpr std::size_t kJsonMaxBytes = std::size_t{16} << 20;
inline constexpr int kJsonMaxDepth = 64;

namespace json_detail {

template <typename Owner, typename Member>
struct Field {
    const char* name;
    Member Owner::*member;
};

template <typename Owner, typename Member>
constexpr Field<Owner, Member> MakeField(const char* name, Member Owner::*member) {
    return {name, member};
}

// Found through argument-dependent lookup on the record's own namespace.
void EngineRecordFields() = delete;

template <typename T>
concept Record = requires { EngineRecordFields(static_cast<const T*>(nullptr)); };

template <typename T, template <typename...> class Of>
struct IsInstanceOf : std::false_type {};
template <template <typename...> class Of, typename... Args>
struct IsInstanceOf<Of<Args...>, Of> : std::true_type {};

template <typename T>
struct IsStringMap : std::false_type {};
template <typename V, typename C, typename A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <typename V, typename L, typename A>
struct IsStringMap<nlohmann::ordered_map<std::string, V, L, A>> : std::true_type {};

template <typename>
inline constexpr bool kUnsupported = false;

void WriteFloat(float value, Json& out);
void WriteDouble(double value, Json& out);
void WriteString(std::string_view value, Json& out);
bool ReadFloat(const Json& in, float& out);
bool ReadDouble(const Json& in, double& out);
bool ReadString(const Json& in, std::string& out);
bool ReadDateTime(const Json& in, DateTime& out);
bool ReadTimeSpan(const Json& in, TimeSpan& out);
// The integer if `in` holds one within [low, high].
std::optional<std::int64_t> ReadSigned(const Json& in, std::int64_t low, std::int64_t high);
std::optional<std::uint64_t> ReadUnsigned(const Json& in, std::uint64_t high);

template <typename T>
void Write(const T& value, Json& out);
template <typename T>
bool Read(const Json& in, T& out);

template <typename T>
bool ReadInteger(const Json& in, T& out) {
    if constexpr (std::is_signed_v<T>) {
        const auto value = ReadSigned(in, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (!value) return false;
        out = static_cast<T>(*value);
    } else {
        const auto value = ReadUnsigned(in, std::numeric_limits<T>::max());
        if (!value) return false;
        out = static_cast<T>(*value);
    }
    return true;
}

template <typename T>
void WriteRecord(const T& value, Json& out) {
    out = Json::object();
    std::apply([&](const auto&... field) { ((Write(value.*field.member, out[field.name])), ...); },
               EngineRecordFields(static_cast<const T*>(nullptr)));
}

// Reads member by member into `out`, so members absent or unreadable keep what they hold.
template <typename T>
bool ReadRecord(const Json& in, T& out) {
    if (!in.is_object()) return false;
    std::apply(
        [&](const auto&... field) {
            auto readOne = [&](const auto& f) {
                if (const auto it = in.find(f.name); it != in.end()) Read(*it, out.*f.member);
            };
            (readOne(field), ...);
        },
        EngineRecordFields(static_cast<const T*>(nullptr)));
    return true;
}

template <typename T>
void Write(const T& value, Json& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        Write(static_cast<std::underlying_type_t<T>>(value), out);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out = static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        WriteFloat(value, out);
    } else if constexpr (std::is_same_v<T, double>) {
        WriteDouble(value, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        WriteString(value, out);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        out = value.ToIso();
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        out = value.ToText();
    } else if constexpr (IsInstanceOf<T, std::optional>::value) {
        if (value) {
            Write(*value, out);
        } else {
            out = nullptr;
        }
    } else if constexpr (IsInstanceOf<T, std::pair>::value) {
        out = Json::object();
        Write(value.first, out["Item1"]);
        Write(value.second, out["Item2"]);
    } else if constexpr (IsInstanceOf<T, std::vector>::value) {
        out = Json::array();
        for (const auto& item : value) {
            Json element;
            Write(static_cast<const typename T::value_type&>(item), element);
            out.push_back(std::move(element));
        }
    } else if constexpr (IsStringMap<T>::value) {
        out = Json::object();
        for (const auto& [key, item] : value) {
            Write(item, out[ToValidUtf8(key)]);
        }
    } else if constexpr (Record<T>) {
        WriteRecord(value, out);
    } else {
        static_assert(kUnsupported<T>, "this type has no JSON form: declare it with ENGINE_RECORD");
    }
}

// On failure `out` is left as it was.
template <typename T>
bool Read(const Json& in, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) return false;
        out = in.template get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(in, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(in, out);
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(in, out);
    } else if constexpr (std::is_same_v<T, double>) {
        return ReadDouble(in, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadString(in, out);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return ReadDateTime(in, out);
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return ReadTimeSpan(in, out);
    } else if constexpr (IsInstanceOf<T, std::optional>::value) {
        if (in.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!Read(in, value)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsInstanceOf<T, std::pair>::value) {
        if (!in.is_object()) return false;
        T pair = out;
        if (const auto it = in.find("Item1"); it != in.end()) Read(*it, pair.first);
        if (const auto it = in.find("Item2"); it != in.end()) Read(*it, pair.second);
        out = std::move(pair);
        return true;
    } else if constexpr (IsInstanceOf<T, std::vector>::value) {
        if (!in.is_array()) return false;
        T list;
        list.reserve(in.size());
        for (const auto& element : in) {
            typename T::value_type item{};
            Read(element, item);
            list.push_back(std::move(item));
        }
        out = std::move(list);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!in.is_object()) return false;
        T map;
        for (const auto& [key, element] : in.items()) {
            typename T::mapped_type item{};
            Read(element, item);
            map[key] = std::move(item);
        }
        out = std::move(map);
        return true;
    } else if constexpr (Record<T>) {
        return ReadRecord(in, out);
    } else {
        static_assert(kUnsupported<T>, "this type has no JSON form: declare it with ENGINE_RECORD");
    }
}

// A discarded value for malformed text and for text over the size or depth limit.
Json Parse(std::string_view text);
std::string Dump(const Json& value);

}  // namespace json_detail

template <typename T>
Json ToJsonValue(const T& value) {
    Json out;
    json_detail::Write(value, out);
    return out;
}

// nullopt for null, a discarded (unparsed) value, or a value of the wrong kind for T.
template <typename T>
std::optional<T> FromJsonValue(const Json& json) {
    if (json.is_null() || json.is_discarded()) return std::nullopt;
    T value{};
    if (!json_detail::Read(json, value)) return std::nullopt;
    return value;
}

// Compact text, no indentation.
template <typename T>
std::string ToJson(const T& value) {
    return json_detail::Dump(ToJsonValue(value));
}

template <typename T>
std::optional<T> FromJson(std::string_view text) {
    return FromJsonValue<T>(json_detail::Parse(text));
}

}  // namespace engine

// ENGINE_RECORD(Type, field1, field2, ...): the fields, in declaration order, that make up the
// record. Place it at namespace scope in the namespace of Type.
#define ENGINE_RECORD(Type, ...)                                                         \
    [[maybe_unused]] inline constexpr auto EngineRecordFields(const Type*) {             \
        return std::make_tuple(ENGINE_RECORD_FIELDS_(Type __VA_OPT__(, ) __VA_ARGS__)); \
    }

#define ENGINE_RECORD_PARENS_ ()
// Every rescan takes one more field: four levels of four give room for over 300 fields.
#define ENGINE_RECORD_EXPAND_(...) ENGINE_RECORD_EXPAND4_(ENGINE_RECORD_EXPAND4_(ENGINE_RECORD_EXPAND4_(ENGINE_RECORD_EXPAND4_(__VA_ARGS__))))
#define ENGINE_RECORD_EXPAND4_(...) ENGINE_RECORD_EXPAND3_(ENGINE_RECORD_EXPAND3_(ENGINE_RECORD_EXPAND3_(ENGINE_RECORD_EXPAND3_(__VA_ARGS__))))
#define ENGINE_RECORD_EXPAND3_(...) ENGINE_RECORD_EXPAND2_(ENGINE_RECORD_EXPAND2_(ENGINE_RECORD_EXPAND2_(ENGINE_RECORD_EXPAND2_(__VA_ARGS__))))
#define ENGINE_RECORD_EXPAND2_(...) ENGINE_RECORD_EXPAND1_(ENGINE_RECORD_EXPAND1_(ENGINE_RECORD_EXPAND1_(ENGINE_RECORD_EXPAND1_(__VA_ARGS__))))
#define ENGINE_RECORD_EXPAND1_(...) __VA_ARGS__
#define ENGINE_RECORD_FIELDS_(Type, ...) __VA_OPT__(ENGINE_RECORD_EXPAND_(ENGINE_RECORD_STEP_(Type, __VA_ARGS__)))
#define ENGINE_RECORD_STEP_(Type, field, ...)              \
    ::engine::json_detail::MakeField(#field, &Type::field) \
        __VA_OPT__(, ENGINE_RECORD_AGAIN_ ENGINE_RECORD_PARENS_(Type, __VA_ARGS__))
#define ENGINE_RECORD_AGAIN_() ENGINE_RECORD_STEP_
