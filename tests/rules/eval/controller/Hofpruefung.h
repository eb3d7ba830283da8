// A hand-written rule set as generated code would hold it, over the shared "Ernte" rule set: for every row of
// the farm's table, an amount above 1000 needs the lease period; the amounts together stay within 5000; the
// account is a valid IBAN; the farm forms with amounts are numbered without gaps. Free of the test framework,
// so that the benchmark runs it too.
#pragma once

#include "rules/eval/controller/RuntimeController.h"
#include "rules/eval/iteration/SemanticIndexTemplateBuilder.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace ravlinrules_52_0::testing {

class Hofpruefung : public RuntimeController {
public:
    // A rule that fired: its name, the form and the row (0 for rules about the whole form) and its result.
    struct Befund {
        std::string regel;
        std::int32_t formular;
        std::int32_t zeile;
        ValidationResult ergebnis;
        bool operator==(const Befund& o) const
        {
            return regel == o.regel && formular == o.formular && zeile == o.zeile && ergebnis == o.ergebnis;
        }
    };

    using RuntimeController::RuntimeController;

    void regelNichtAusgewertet(const std::string& grund) override { logger->regelNichtAusgewertet("Hof", grund); }

    // Evaluates every rule on each farm form of the USB; `ausgewertet` counts the rule evaluations.
    std::vector<Befund> pruefe(std::int32_t usb, std::int64_t& ausgewertet)
    {
        std::vector<Befund> befunde;
        if (!usbIndexFieldsValid()) {
            return befunde;
        }
        const TemplateDefinition posten = aktuell("Posten").addLayer(-1).build();
        const TemplateDefinition pachtzeit = aktuell("Pachtzeit").addLayer(1).build();
        // The table has 20 rows; larger stores (the benchmark's) are walked whole.
        const TemplateDefinition alleZeilen =
            aktuell("Posten").addLayer(1, std::max(20, maxStoredLastIndex())).setRelative(true).build();
        const TemplateDefinition konto = aktuell("Konto").addLayer(1).build();
        for (std::int32_t formular = 1; formular <= maxStoredIndex(0); ++formular) {
            const IterationState form({usb, formular}, "Hof");
            if (noneHasValue(form, {alleZeilen})) {
                continue;
            }
            for (std::int32_t zeile = 1; zeile <= maxStoredLastIndex(); ++zeile) {
                const IterationState reihe({usb, formular, zeile}, "Hof");
                ++ausgewertet;
                // When the amount exceeds 1000 the lease period must be given.
                const ValidationResult hoch = compare(0, getNumber(reihe, posten), kGrenzeZeile);
                if (hoch != VALIDATION_FAILS && allHaveValue(reihe, {pachtzeit}) == VALIDATION_FAILS) {
                    melde(befunde, "PachtzeitFehlt", formular, zeile, hoch);
                }
            }
            ++ausgewertet;
            const ValidationResult zuViel = compare(0, sum(form, {alleZeilen}), kGrenzeSumme);
            if (zuViel != VALIDATION_FAILS) {
                melde(befunde, "SummeZuHoch", formular, 0, zuViel);
            }
            ++ausgewertet;
            if (isInvalidPredefined(form, konto, "IBAN") == VALIDATION_HOLDS) {
                melde(befunde, "KontoUngueltig", formular, 0, VALIDATION_HOLDS);
            }
        }
        ++ausgewertet;
        const TemplateDefinition ersteZeilen =
            SemanticIndexTemplateBuilder().setName("Posten").setUsbLayer(usb).addLayer(1, 2).addLayer(1).build();
        if (rowsWithoutGap(IterationState({usb}, "Hof"), {ersteZeilen}) == VALIDATION_FAILS) {
            melde(befunde, "FormulareMitLuecke", 0, 0, VALIDATION_FAILS);
        }
        return befunde;
    }

private:
    static SemanticIndexTemplateBuilder aktuell(const std::string& name)
    {
        SemanticIndexTemplateBuilder builder;
        builder.setName(name).setUsbLayer(-1).addLayer(-1);
        return builder;
    }

    void melde(std::vector<Befund>& befunde, const std::string& regel, std::int32_t formular, std::int32_t zeile,
               ValidationResult ergebnis)
    {
        logger->regelFeuert(regel, nullptr, nullptr);
        befunde.push_back({regel, formular, zeile, ergebnis});
    }

    const OXARationalNumber kGrenzeZeile{RationalNumber(1000), false, false, false, false};
    const OXARationalNumber kGrenzeSumme{RationalNumber(5000), false, false, false, false};
};

} // namespace ravlinrules_52_0::testing
