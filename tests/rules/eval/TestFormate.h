// Field formats for the data-store tests: a plain number with leading zeros allowed, a free text, and the
// enumeration of farm animals with display texts, a colour category and a default value.
#pragma once

#include "rules/format/FormatDefinitionString.h"
#include "rules/format/FormatDefinitionZahl.h"

#include <memory>

namespace ravlinrules_52_0::testing {

inline std::shared_ptr<IFormatDefinition> zahlFormat()
{
    const ZahlBeschreibung beschreibung{true, true, true, -1, -1, 2, -1, -1, -1, -1, 0, "", ""};
    return std::make_shared<FormatDefinitionZahl>(&beschreibung);
}

inline std::shared_ptr<IFormatDefinition> textFormat()
{
    const StringBeschreibung beschreibung{0, 0, 0, 0, "", "", false, false};
    return std::make_shared<FormatDefinitionString>(&beschreibung);
}

// Rind and Schaf, shown as Rinder and Schafe, of colour braun and weiss.
inline std::shared_ptr<IFormatDefinition> tierartFormat(const char* standardwert)
{
    static const char* const werte[] = {"Rind", "Schaf", nullptr};
    static const char* const anzeige[] = {"Rinder", "Schafe", nullptr};
    static const char* const kategorien[] = {"Farbe", nullptr};
    static const char* const farben[] = {"braun", "weiss", nullptr};
    const EnumerationBeschreibung beschreibung{"", werte, anzeige, kategorien, farben, standardwert};
    return std::make_shared<FormatDefinitionString>(&beschreibung);
}

} // namespace ravlinrules_52_0::testing
