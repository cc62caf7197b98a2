/*
 * Runs texts through ParseLimited to pin down its limits on depth and size, its strictness about
 * syntax, and the number types it yields. A refusal gives an empty result and a reason in the
 * error string.
 */
#include "platform/json/JsonLimits.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(JsonLimits, OutsideInputIsCheckedWhileParsing) {
    std::string deep = std::string(1000, '[') + std::string(1000, ']');
    std::string atLimit = std::string(64, '[') + std::string(64, ']');
    struct Case {
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {R"({"a":1,"b":[true,null,"x"]})", true},
        {atLimit, true},
        {std::string(65, '[') + std::string(65, ']'), false},
        {deep, false},
        {R"({"a":1)", false},
        {R"({"a":1} trailing)", false},
        {"NaN", false},
        {"[Infinity]", false},
        {"\"\xC3\x28\"", false},
        {"// comment\n1", false},
        {"", false},
    };
    for (const auto& c : cases) {
        std::string error;
        // The empty braces select the default limits, under which 64 nested arrays pass and 65
        // fail.
        auto value = json::ParseLimited(c.text, {}, &error);
        EXPECT_EQ(value.has_value(), c.ok) << c.text.substr(0, 40) << " " << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
    // Whitespace counts towards the cap: the value is one digit, but the text has 101 bytes. The
    // error pointer may be left out.
    EXPECT_FALSE(json::ParseLimited(std::string(100, ' ') + "1", {.maxBytes = 50}));
}

TEST(JsonLimits, NumbersKeepTheirKind) {
    // One past INT64_MAX becomes a float, not an unsigned integer, so a reader has only signed
    // integers and floats to handle. 1.0 and 1e2 are floats although their values are whole.
    auto v = json::ParseLimited(R"({"i":9223372036854775807,"big":9223372036854775808,"f":1.0,"e":1e2,"dup":1,"dup":2})");
    ASSERT_TRUE(v);
    EXPECT_TRUE((*v)["i"].is_number_integer());
    EXPECT_EQ((*v)["i"].get<std::int64_t>(), INT64_MAX);
    EXPECT_TRUE((*v)["big"].is_number_float());
    EXPECT_TRUE((*v)["f"].is_number_float());
    EXPECT_TRUE((*v)["e"].is_number_float());
    EXPECT_EQ((*v)["dup"], 2) << "a repeated member keeps its last value";
}

}  // namespace
}  // namespace platform
