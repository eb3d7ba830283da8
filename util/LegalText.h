// Checks that a name or value holds only characters the system may pass on.
#pragma once

#include <cstddef>
#include <string>

namespace tovi::util {

// With `restricted`, every code point must belong to the restricted character set (the
// printable Latin-9 characters except U+00A9, U+00B6, U+00B7; so tab, line breaks and
// unreadable bytes are illegal). Without it, every code point must be in the character table,
// and the combining circumflex U+0302 may follow D L M N d l m n, the combining caron U+030C
// may follow J. The empty text is legal.
bool isLegalText(const std::string& text, bool restricted);
// As above; `position` receives the byte index of the first illegal code point, kNoPosition
// when the text is legal.
bool isLegalText(const std::string& text, bool restricted, std::size_t& position);

// The byte position just after the first code point outside the restricted character set
// (tab, line feed and carriage return pass when `allowLineBreaks`); -1 when there is none.
//   firstDisallowedPosition("ab\xC2\xA9", false) == 4
int firstDisallowedPosition(const std::string& text, bool allowLineBreaks);

} // namespace tovi::util
