// The result of one predefined-type check: either the verifier's error id (0 for a valid value), or the
// outcome of a formal check that has already reported (0 valid, 1 error, 2 error with key "testIDNummer").
//
//   VordefiniertPruefErgebnis::ausFehlerId(1001)   isFehlerId() true,  getFehlerId() 1001, getRueckgabe() 1
//   VordefiniertPruefErgebnis::ausRueckgabe(1)     isFehlerId() false, getFehlerId() 0,    getRueckgabe() 1
#pragma once

namespace ravlinrules_52_0 {

class VordefiniertPruefErgebnis {
public:
    static VordefiniertPruefErgebnis ausFehlerId(int fehlerId) { return {fehlerId, 1, true}; }
    static VordefiniertPruefErgebnis ausRueckgabe(int rueckgabe) { return {0, rueckgabe, false}; }

    // Meaningful only when isFehlerId().
    int getFehlerId() const { return fehlerId; }
    int getRueckgabe() const { return rueckgabe; }
    bool isFehlerId() const { return istFehlerId; }

private:
    VordefiniertPruefErgebnis(int fehlerId, int rueckgabe, bool istFehlerId)
        : fehlerId(fehlerId), rueckgabe(rueckgabe), istFehlerId(istFehlerId)
    {
    }

    int fehlerId;
    int rueckgabe;
    bool istFehlerId;
};

} // namespace ravlinrules_52_0
