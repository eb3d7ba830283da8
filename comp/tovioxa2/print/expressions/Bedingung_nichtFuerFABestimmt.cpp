/*
 * Decides on the watermark for the client's own copy. It needs print mode 2, which the preview
 * condition rules out, so both conditions are never true together.
 */
#include "comp/tovioxa2/print/expressions/Bedingung_nichtFuerFABestimmt.h"

#include "comp/tovioxa2/print/expressions/BedingungUtil.h"

namespace tovi::print2 {

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState& state, const std::string&)
{
    const DruckEntscheidung inputs = readDruckEntscheidung(
        state, "Keine globalen Variablen gefunden - Bedingung nicht fuer FA bestimmt wird abgebrochen.");
    return inputs.betriebsmodus == "client" && inputs.dokumentTyp != kDokumenttypFZD && inputs.druckmodus == 2 &&
           inputs.signiert == "ja";
}

} // namespace tovi::print2
