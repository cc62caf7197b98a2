/*
 * Pins down how Format puts its arguments into the numbered places of a pattern, by comparing the
 * exact text. Where a pattern or format is bad, a LogCapture counts the warnings, and
 * Log::ForgetOnceKeys runs first so that a key remembered from an earlier case cannot hide one.
 */
#include "engine/text/Format.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace engine {
namespace {

TEST(Format, PlacesAndBraces) {
    LogCapture log;
    // An index with no argument keeps its braces: one argument fills {0}, and {1} stays in the
    // text.
    EXPECT_EQ(Format("{0} of {1}", 3), "3 of {1}");
    EXPECT_EQ(Format("{{0}}"), "{0}");
    EXPECT_EQ(Format("{{0}}", 1), "{0}");
    EXPECT_EQ(Format("{x}", 1), "{x}");
    EXPECT_EQ(Format("{0:D2}:{1:D2}", 5, 7), "05:07");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("{ 0 }", 4), "4");
    EXPECT_EQ(Format("no places"), "no places");
    EXPECT_EQ(Format(""), "");
}

TEST(Format, BadBraceTextIsLeftAsWrittenWithOneWarningPerPattern) {
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"open {0", "open {0"},   {"{x}", "{x}"},       {"{5} and {0}", "{5} and a"},
        {"lone } brace", "lone } brace"}, {"{}", "{}"}, {"{-1}", "{-1}"},
        {"{0,}", "{0,}"},         {"{9999999}", "{9999999}"}, {"{", "{"},
        {"{0:{1}}", "{0:b}"},     // the inner place is well formed
    };
    for (const auto& c : cases) {
        LogCapture log;
        Log::ForgetOnceKeys();
        EXPECT_EQ(Format(c.pattern, "a", "b"), c.text) << c.pattern;
        // The second call gives the same text but adds no warning, so the count of 1 below covers
        // both calls.
        EXPECT_EQ(Format(c.pattern, "a", "b"), c.text) << c.pattern;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.pattern;
    }
}

TEST(Format, FormattingFormattedTextAgainIsSafe) {
    const std::string once = Format("{0} has {1} {2}", "Ann", 3);
    EXPECT_EQ(once, "Ann has 3 {2}");
    // The {2} left over from the first pass has no argument here either, and "x" has no {0} to go
    // to.
    EXPECT_EQ(Format(once, "x"), "Ann has 3 {2}");
    EXPECT_EQ(Format(Format("{{{0}}}", 7)), "{7}");
}

TEST(Format, Alignment) {
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
    // The number format is applied before the width: 1.25 becomes "1.3", three characters, and
    // three spaces bring it to six.
    EXPECT_EQ(Format("[{0,6:0.0}]", 1.25f), "[   1.3]");
    EXPECT_EQ(Format("[{0,4}]", "é"), "[   é]");  // width counts characters, not bytes
}

TEST(Format, ArgumentKinds) {
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}", 1, std::int64_t{-9000000000}, 0.1f, 0.1, std::string("s"), true,
                     'c'),
              "1|-9000000000|0.1|0.1|s|True|c");
    EXPECT_EQ(Format("{0:0,0} {1:0.00} {2:N0}", 1234567, 2.675f, std::size_t{5000}), "1,234,567 2.68 5,000");
    const std::string_view view = "view";
    EXPECT_EQ(Format("{0} {1}", view, false), "view False");
}

TEST(Format, UnknownFormatShowsDefaultFormWithWarning) {
    LogCapture log;
    Log::ForgetOnceKeys();
    EXPECT_EQ(Format("{0:Q}", 1.5f), "1.5");
    EXPECT_EQ(Format("{0:D2}", "text"), "text");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace engine
