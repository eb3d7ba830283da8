/*
 * Builds the pattern text one mask character at a time and compiles it at the end, so an unknown
 * character raises its error before anything is compiled.
 */
#include "rules/verifier/PseudoRegex.h"

#include <stdexcept>

namespace ravlinrules_52_0 {

RegexPattern PseudoRegex(const std::string& maske) {
    std::string muster;
    for (const char c : maske) {
        if (c == 'Z') {
            // Without Unicode properties "\d" stays the ASCII digits.
            muster += "\\d";
        } else if (c == 'B') {
            muster += "[A-Z]";
        } else if (c == '-') {
            muster += "[ \\/\\.-]{0,1}";
        } else if ((c >= '0' && c <= '9') || c == '@' || c == '|') {
            // A '|' is not put in a group, so it splits the whole pattern: "ZZ|BB" accepts two
            // digits or two capitals.
            muster += c;
        } else {
            throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") + c + "'");
        }
    }
    return RegexPattern(muster);
}

} // namespace ravlinrules_52_0
