// Parsing outside JSON within limits, the canonical text and the path rules that both backends rely on.
#include "platform/db/Path.h"
#include "platform/db/ValueJson.h"

#include <gtest/gtest.h>

namespace platform::db {
namespace {

// The key rule can be evaluated at compile time, so loosening it stops the build rather than
// failing a run. A dot, the empty string and the control byte 0x7F are all refused.
static_assert(IsValidKey("Scores") && !IsValidKey("a.b") && !IsValidKey("") && !IsValidKey("a\x7F"));

TEST(ValueJson, CanonicalTextIsAFixedPoint) {
    const char* corpus[] = {
        "null", "true", "0", "-0", "-0.0", "0.1", "1e-7", "5e-324", "1.7976931348623157e308", "123456789012345678",
        "-9223372036854775808", "9223372036854775807", "18446744073709551616", "2.5E+3",
        R"("\u00e9\ud83d\ude00 \t\u0001\"\\/")", R"({"z":[1,{"y":null},[]],"a":{"b":"c"}})",
        R"([{"score":3,"name":"A"},{"score":3.0,"name":"B"}])", "  {\n\"k\" : [ 1 , 2 ] }  ",
    };
    for (const char* text : corpus) {
        SCOPED_TRACE(text);
        auto first = ParseJson(text);
        ASSERT_TRUE(first.value) << first.error;
        // The canonical text may differ from the input, as when the spaces around the last entry
        // go. Only from this first writing on must it stay unchanged.
        const std::string once = CanonicalJson(*first.value);
        auto second = ParseJson(once);
        ASSERT_TRUE(second.value) << second.error;
        EXPECT_EQ(CanonicalJson(*second.value), once);
        // A writer that lost information could still produce a stable text, so the values are
        // compared as well.
        EXPECT_EQ(*second.value, *first.value);
    }
}

TEST(ValueJson, NumbersKeepTheirKind) {
    struct Case {
        const char* text;
        ValueKind kind;
        const char* canonical;
    };
    // A fraction or an exponent makes a Double even when the number is whole, and its canonical
    // text keeps ".0" so that it reads back as a Double. 9223372036854775807 is the largest 64-bit
    // integer; one more no longer fits and turns into a Double.
    const Case cases[] = {
        {"3", ValueKind::Int, "3"},
        {"3.0", ValueKind::Double, "3.0"},
        {"3e0", ValueKind::Double, "3.0"},
        {"-9223372036854775808", ValueKind::Int, "-9223372036854775808"},
        {"9223372036854775808", ValueKind::Double, "9223372036854775808.0"},
        {"0.30000000000000004", ValueKind::Double, "0.30000000000000004"},
        {"1e21", ValueKind::Double, "1e+21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = ParseJson(c.text);
        ASSERT_TRUE(parsed.value);
        EXPECT_EQ(parsed.value->Kind(), c.kind);
        EXPECT_EQ(CanonicalJson(*parsed.value), c.canonical);
    }
}

TEST(ValueJson, OutsideInputIsRefusedWithinItsLimits) {
    // The default depth limit lies exactly between these two: 64 open arrays pass, 65 do not.
    const std::string deep64 = std::string(64, '[') + std::string(64, ']');
    const std::string deep65 = std::string(65, '[') + std::string(65, ']');
    EXPECT_TRUE(ParseJson(deep64).value);
    EXPECT_FALSE(ParseJson(deep65).value);
    EXPECT_FALSE(ParseJson(std::string(100000, '[')).value);  // stops early, no deep recursion
    // The text is five bytes long, one over the cap.
    EXPECT_FALSE(ParseJson("[1,2]", {.maxBytes = 4}).value);
    const char* refused[] = {"NaN", "Infinity", "-Infinity", "1e400", "[1,]", "{\"a\":1}x", "\"\xC3\x28\"",
                             "\"\\ud800\"", "'single'", "", "{\"a\" 1}"};
    for (const char* text : refused) {
        auto parsed = ParseJson(text);
        EXPECT_FALSE(parsed.value) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
}

TEST(ValueJson, WriteProblemsNameTheirCause) {
    Value deep(1);
    // Each turn wraps the previous value in one more object, giving 33 levels around the number.
    // Writing is stricter than parsing, which takes 64.
    for (int i = 0; i < 33; ++i) deep = Value(Object{{"a", deep}});
    EXPECT_NE(WriteProblem(deep).find("deeper"), std::string::npos);
    EXPECT_NE(WriteProblem(Value(Object{{"a#b", Value(1)}})).find("key"), std::string::npos);
    EXPECT_NE(WriteProblem(Value(std::string(5u << 20, 'x'))).find("limit"), std::string::npos);
    // An empty text means no problem; a null inside an array and an empty object can both be
    // written.
    EXPECT_EQ(WriteProblem(Value(Array{Value(1), Value(), Value(Object{})})), "");
}

TEST(Path, SegmentsAreNeverSplitOrResolved) {
    EXPECT_EQ(Path::Fixed("Scores").Child("a b").UrlPath(), "/Scores/a%20b.json");
    EXPECT_EQ(Path::Root().UrlPath(), "/.json");
    // Fixed splits at slashes and drops the empty pieces, while Child takes its argument as
    // exactly one segment.
    EXPECT_EQ(Path::Fixed("/a//b/").Segments(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Path::Fixed("a").Child("\xC3\xA9~_-").UrlPath(), "/a/%C3%A9~_-.json");
    EXPECT_EQ(Path::Fixed("a/b").Joined(), "a/b");
    // A slash in a child makes the path invalid instead of adding two levels. The fault sticks:
    // later children keep the first error, so checking the final path is enough.
    const Path bad = Path::Fixed("a").Child("x/y");
    EXPECT_FALSE(bad.Valid());
    EXPECT_FALSE(bad.Child("fine").Valid());
    EXPECT_EQ(bad.Child("fine").Error(), bad.Error());
}

}  // namespace
}  // namespace platform::db
