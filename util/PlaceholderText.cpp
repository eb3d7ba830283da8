/*
 * Pads date numbers with zeros and swaps placeholders in a pattern for their texts, one after the
 * other.
 */
#include "util/PlaceholderText.h"

#include "util/NumberText.h"
#include "util/TextReplace.h"
#include "util/ToString.h"

namespace tovi::util {

std::string zeroPadded(int value, unsigned width)
{
    // Digits beyond the width stay, so the year 12024 padded to 4 keeps all five.
    return zeroPadNumberText(toString(value), width);
}

std::string replacePlaceholders(const std::string& pattern,
                                std::initializer_list<std::pair<const char*, std::string>> placeholders)
{
    std::string text = pattern;
    for (const auto& [placeholder, replacement] : placeholders) {
        text = replaceAll(text, placeholder, replacement);
    }
    return text;
}

} // namespace tovi::util
