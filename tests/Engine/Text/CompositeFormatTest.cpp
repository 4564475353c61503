/*
 * Checks format patterns against their expected text, and that a pattern that cannot be followed
 * comes back unchanged.
 */
#include "Engine/Text/CompositeFormat.h"

#include <gtest/gtest.h>

namespace Tandwick {
namespace {

TEST(CompositeFormat, WritesValuesInTheirFormats) {
    // The float 0.1f must not show the digits it gains when widened to double, -0.01 loses its
    // minus once rounded to zero, and 9007199254740993 is 2^53 + 1, which a double cannot hold.
    const struct {
        const char* pattern;
        FormatArgument value;
        const char* expected;
    } cases[] = {
        {"{0}", 0.1f, "0.1"},     {"{0}", 3.0, "3"},
        {"{0}", true, "True"},    {"{{{0}}} {0}", "a", "{a} a"},
        {"{0:00}", 7, "07"},      {"{0:00}", -7, "-07"},
        {"{0:00}", 123, "123"},   {"{0:00}", "7", "7"},
        {"{0:F2}", 1.5f, "1.50"}, {"{0:F1}", -0.01, "0.0"},
        {"{0:0.0#}", 2.0, "2.0"}, {"{0:#,0.##}", 1234.567, "1,234.57"},
        {"{0:N0}", 100, "100"},   {"{0:N0}", 9007199254740993, "9,007,199,254,740,993"},
        {"{0:D3}", 5, "005"},     {"{0:X2}", 10, "0A"},
        {"{0:P0}", 0.25, "25%"},  {"[{0,4}|{0,-4}]", 12, "[  12|12  ]"},
    };
    for (const auto& [pattern, value, expected] : cases) {
        EXPECT_EQ(CompositeFormat(pattern, value), expected) << pattern;
    }
    EXPECT_EQ(CompositeFormat("{2}_{0:00}_{1:00}", 3, 9, 2026), "2026_03_09");
}

TEST(CompositeFormat, GivesABadPatternBackAsItStands) {
    for (const char* pattern :
         {"{1}", "{", "}", "{0", "{}", "{-1}", "{name}", "{0:Q}", "{0:D}", "{0:F999999999}", "{0,999999999}"}) {
        // With 1.5 as the single argument, index 1 is out of range and D does not fit a fraction.
        EXPECT_EQ(CompositeFormat(pattern, 1.5), pattern);
    }
}

}  // namespace
}  // namespace Tandwick
