// Constants and concatenation of text values.
#include "rules/eval/values/OXAString.h"

namespace ravlinrules_52_0 {

const OXAString& OXAString::emptyString()
{
    static const OXAString konstante("", true, false);
    return konstante;
}

const OXAString& OXAString::missingString()
{
    static const OXAString konstante("", false, true);
    return konstante;
}

OXAString concat(const OXAString& a, const OXAString& b)
{
    // A missing operand still contributes its text: missingString() followed by "Nord" is "Nord",
    // marked missing yet with a value.
    return OXAString(a.getText() + b.getText(), a.isEmpty() && b.isEmpty(), a.isMissing() || b.isMissing());
}

OXAString concat(const OXAString& a, const std::string& t)
{
    // Appending "" keeps an empty a empty; a t with content clears the mark.
    return OXAString(a.getText() + t, a.isEmpty() && t.empty(), a.isMissing());
}

} // namespace ravlinrules_52_0
