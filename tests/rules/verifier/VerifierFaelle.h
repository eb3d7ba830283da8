// A table of values with the error id a predefined-type verifier must return, and the loop that checks it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0::testing {

struct VerifierFall {
    std::string wert;
    int fehlerId;
    const char* warum;
};

inline void pruefeVerifierFaelle(const IFeldtypVordefiniert& verifier, std::initializer_list<VerifierFall> faelle,
                                 const IDefdatenSteuernummer* defdaten = nullptr)
{
    for (const VerifierFall& fall : faelle) {
        EXPECT_EQ(fall.fehlerId, verifier.check(fall.wert, defdaten)) << "'" << fall.wert << "': " << fall.warum;
    }
}

} // namespace ravlinrules_52_0::testing
