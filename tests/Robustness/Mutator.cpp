/*
 * Turns good samples into damaged ones. Next copies a random sample and changes the copy a few
 * times, more often by swapping a value than by breaking the text. The samples stay as they were,
 * and the same seed with the same samples gives the same inputs.
 */
#include "Robustness/Mutator.h"

namespace Tandwick {
namespace {

constexpr std::string_view kValues[] = {
    "0",
    "-1",
    "1",
    "0.00001",
    "100000",
    "2147483647",
    "-2147483648",
    "9223372036854775807",
    "1e30",
    "-1e30",
    "1e999",
    "null",
    "true",
    "[]",
    "{}",
    "[0,0]",
    "\"\"",
    "\"..\"",
    "\"/\"",
    "\"9999-12-31T23:59:59Z\"",
    "\"0001-01-01T00:00:00\"",
};

// The last entry gives its length, since a view of the bare literal would end at the null and be
// empty.
constexpr std::string_view kFragments[] = {
    "\"",
    "\\",
    "{",
    "}",
    "[",
    "]",
    ",",
    "<",
    ">",
    "=",
    "</",
    "<b>",
    "<size=",
    "<sprite=",
    "%",
    "{0:",
    "{0,",
    "\n",
    " ",
    "\xff",
    "\xe3\x81",
    "\xf0\x9f\x8d\xac",
    "\xe2\x80\xae",
    std::string_view("\0", 1),
};

}  // namespace

std::string Mutator::Next() {
    std::string text = AnyOf(m_samples);
    for (int changes = m_random.Range(1, 4); changes > 0; --changes) {
        m_random.Value() < 0.6f ? ReplaceValue(text) : Damage(text);
    }
    return text;
}

void Mutator::Damage(std::string& text) {
    const std::size_t at = Below(text.size());
    const std::string& other = AnyOf(m_samples);
    switch (m_random.Range(0, 5)) {
        case 0:
            text.erase(at, Below(24));
            break;
        case 1:
            text.insert(at, AnyOf(kFragments));
            break;
        case 2:
            text.insert(at, AnyOf(kValues));
            break;
        case 3:
            text.insert(at, other, Below(other.size()), Below(80));
            break;
        default:
            text.replace(at, 1, 1, static_cast<char>(m_random.Next()));
    }
}

void Mutator::ReplaceValue(std::string& text) {
    const std::size_t before = text.find_first_of(":=[,", Below(text.size()));
    // In {"a":12,"b":3}, a start at the first quote finds the colon and then the comma, so 12 is
    // swapped. Without an opening sign the second search must not run, because npos + 1 wraps to
    // 0.
    const std::size_t after = before == text.npos ? before : text.find_first_of(",]}>", before + 1);
    after == text.npos ? Damage(text) : void(text.replace(before + 1, after - before - 1, AnyOf(kValues)));
}

}  // namespace Tandwick
