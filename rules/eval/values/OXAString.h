// A text value of rule code (UTF-8 bytes) with the marks empty and missing; it has a value when its text is not
// empty, whatever the marks say.
//
//   concat(OXAString("Lorvik", false, false), " Nord") has the text "Lorvik Nord"
#pragma once

#include <string>
#include <utility>

#include "rules/eval/values/OXAValue.h"

namespace ravlinrules_52_0 {

class OXAString : public OXAValue {
public:
    OXAString(std::string text, bool empty, bool missing) : text(std::move(text)), empty(empty), missing(missing) {}

    // The constants: "" marked empty, "" marked missing.
    static const OXAString& emptyString();
    static const OXAString& missingString();

    bool isMissing() const override { return missing; }
    bool isEmpty() const override { return empty; }
    bool hasValue() const override { return !text.empty(); }

    const std::string& getText() const { return text; }

    // Both by the text alone, byte by byte.
    friend bool operator==(const OXAString& a, const OXAString& b) { return a.text == b.text; }
    friend bool operator!=(const OXAString& a, const OXAString& b) { return a.text != b.text; }
    friend bool operator<(const OXAString& a, const OXAString& b) { return a.text < b.text; }

private:
    std::string text;
    bool empty;
    bool missing;
};

// a's text followed by b's; empty only when both are, missing when either is.
OXAString concat(const OXAString& a, const OXAString& b);
// a's text followed by t; empty when a is and t is the empty text; missing as a.
OXAString concat(const OXAString& a, const std::string& t);

} // namespace ravlinrules_52_0
