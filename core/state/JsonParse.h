#pragma once
// JSON text of the plain records the stored state keeps in strings (lists, teams, times).
//
// Forms: records by field name in declaration order (ENGINE_RECORD), ints and enums as numbers,
// lists as arrays, string-keyed maps as objects, pairs as {"Item1":..,"Item2":..}, a time span
// as "[-][d.]hh:mm:ss[.fffffff]", a date-time as its ISO 8601 string, in quotes also when alone.
// Reading never throws: an empty, absent or unreadable text gives T's default (the empty time,
// 0 ticks, for a date-time; an empty list; a default record), and members missing from the text
// keep the record's defaults.
#include "engine/json/Json.h"

#include <string>
#include <string_view>

class JsonParse {
public:
    template <typename T>
    static std::string ToJson(const T& value) {
        return engine::ToJson(value);
    }

    template <typename T>
    static T FromJson(std::string_view text) {
        return engine::FromJson<T>(text).value_or(T{});
    }
};
