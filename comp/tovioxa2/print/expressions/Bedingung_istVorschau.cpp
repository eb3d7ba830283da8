/*
 * Decides on the preview watermark from the global print variables. An unset print mode reads as
 * 0, differs from 2 and so still counts as a preview.
 */
#include "comp/tovioxa2/print/expressions/Bedingung_istVorschau.h"

#include "comp/tovioxa2/print/expressions/BedingungUtil.h"

namespace tovi::print2 {

bool Bedingung_istVorschau::evaluate(FormatState& state, const std::string&)
{
    const DruckEntscheidung inputs =
        readDruckEntscheidung(state, "Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.");
    return (inputs.betriebsmodus == "client" || inputs.betriebsmodus == "unbekannt") &&
           inputs.dokumentTyp != kDokumenttypFZD && inputs.druckmodus != 2;
}

} // namespace tovi::print2
