// A table of number parts with the answer a VAT-number validator must give, and the loop that checks it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "rules/ustid/IUstIdNrValidator.h"

namespace ravlinrules_52_0::test {

struct ValidatorFall {
    std::string nummer;
    bool gueltig;
    const char* warum;
};

inline void pruefeFaelle(const IUstIdNrValidator& validator, std::initializer_list<ValidatorFall> faelle)
{
    for (const ValidatorFall& fall : faelle) {
        EXPECT_EQ(fall.gueltig, validator.check(fall.nummer))
            << validator.countryCode() << " '" << fall.nummer << "': " << fall.warum;
    }
}

} // namespace ravlinrules_52_0::test
