// The tax-number layout of one Land as the stand-in data holds it: digit groups and the texts around them.
#pragma once

#include <string>
#include <utility>

#include "rules/verifier/LandRecord.h"

namespace tovi::host {

class LandLayout : public ravlinrules_52_0::LandRecord {
public:
    LandLayout(int finanzamtStellen, int bezirkStellen, int dritteGruppeStellen, std::string praefix,
               std::string trenner)
        : finanzamt(finanzamtStellen), bezirk(bezirkStellen), dritteGruppe(dritteGruppeStellen),
          praefixText(std::move(praefix)), trennerText(std::move(trenner)) {}

    int bezirkStellen() const override { return bezirk; }
    int finanzamtStellen() const override { return finanzamt; }
    int dritteGruppeStellen() const override { return dritteGruppe; }
    std::string praefix() const override { return praefixText; }
    std::string trenner1() const override { return trennerText; }
    std::string trenner2() const override { return trennerText; }
    std::string suffix() const override { return ""; }

private:
    int finanzamt;
    int bezirk;
    int dritteGruppe;
    std::string praefixText;
    // Both separators of every layout here are the same.
    std::string trennerText;
};

} // namespace tovi::host
