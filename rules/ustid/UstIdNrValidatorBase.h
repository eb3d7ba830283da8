// Character tests that several national VAT-number validators share: every validator derives from this
// class beside IUstIdNrValidator.
#pragma once

namespace ravlinrules_52_0 {

class UstIdNrValidatorBase {
public:
    virtual ~UstIdNrValidatorBase() = default;

    // 'A' to 'Z' only; no other letters, no lower case.
    static bool istGrossbuchstabe(char c) { return c >= 'A' && c <= 'Z'; }
    // '0' to '9' only.
    static bool istZiffer(char c) { return c >= '0' && c <= '9'; }
};

} // namespace ravlinrules_52_0
