// The formal check, the display conversion and the order of the string format.
#include "rules/format/FormatDefinitionString.h"

#include "rules/RegexMatch.h"
#include "rules/StringUtil.h"
#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/errors/IFormaleFehlerConstants.h"
#include "rules/errors/RuntimeFormalErrorEnum.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/FormaleFehlermeldung.h"
#include "rules/format/Laengengrenzen.h"
#include "rules/format/Textvergleich.h"
#include "rules/format/Utf8CodePoints.h"

namespace ravlinrules_52_0 {

namespace {

// The length in code points, a CR LF pair counting as one line break.
int laenge(const std::string& wert)
{
    // Without a CR LF pair the text is counted directly and no copy is made. "A\r\nB" counts 3; a
    // CR or LF standing alone counts as one character of its own.
    if (wert.find("\r\n") == std::string::npos) {
        return utf8CodePointCount(wert);
    }
    return utf8CodePointCount(StringUtil::replaceAll(wert, "\r\n", "\n"));
}

} // namespace

// Runs pattern or value list first, then line breaks, then length. The first failure is reported
// and ends the check, so one value yields at most one message here.
int FormatDefinitionString::pruefe(FormalCheckContext& ctx, const IMetaDataValidierung*) const
{
    const std::string& wert = ctx.getWert();
    if (!muster.getText().empty()) {
        if (!RegexMatch(muster.get(), wert).matchesWhole()) {
            return meldeFormalenFehler(formaleFehlerKeys::stringFalschesMuster, ersetzeFeldUndWert(fehlertext, ctx),
                                       ctx);
        }
    } else if (istGeschlossen()) {
        const DarstellungsKontext* kontext = ctx.getDarstellung();
        // Without value and display pairs there is no display form to expect, so the stored values
        // are compared even when the settings convert enumerations. This matches
        // konvertiereFuerAnzeige, which leaves values unchanged in that case.
        const bool inAnzeigeform =
            kontext != nullptr && kontext->isKonvertiereEnumerationen() && !wertZuAnzeige.empty();
        const bool bekannt = inAnzeigeform ? anzeigeMenge.count(wert) != 0 : werteMenge.count(wert) != 0;
        if (!bekannt) {
            return meldeFormalenFehler(formaleFehlerKeys::stringFalschesMuster,
                                       ersetzeFeldUndWert(getFehlertextFuerEnumeration(), ctx), ctx);
        }
    }
    // The enumeration constructors leave zeilenumbruchErlaubt false, so even a listed value is
    // refused here if it contains a CR or LF.
    if (!zeilenumbruchErlaubt && wert.find_first_of("\r\n") != std::string::npos) {
        return meldeFormalenFehler(formaleFehlerKeys::stringMitNewline, getFormalenFehlertext(STRING_MIT_NEWLINE), ctx);
    }
    return pruefeLaenge(ctx, wert);
}

int FormatDefinitionString::pruefeLaenge(FormalCheckContext& ctx, const std::string& wert) const
{
    // Skips the counting when neither limit is positive. If one is, both go on as they are, for
    // example 1 and -1 for a table enumeration.
    if (minLaenge <= 0 && maxLaenge <= 0) {
        return 0;
    }
    return pruefeLaengengrenzen(ctx, laenge(wert), minLaenge, maxLaenge);
}

std::string FormatDefinitionString::konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext* kontext,
                                                           bool zurAnzeige, const IDefdatenSteuernummer*) const
{
    if (wertZuAnzeige.empty() || kontext == nullptr || !kontext->isKonvertiereEnumerationen()) {
        return wert;
    }
    const auto& zuordnung = zurAnzeige ? wertZuAnzeige : anzeigeZuWert;
    const auto partner = zuordnung.find(wert);
    return partner == zuordnung.end() ? wert : partner->second;
}

int FormatDefinitionString::vergleiche(const std::string& a, const std::string& b) const
{
    // An open enumeration has positions too, but its list only suggests values, so it is ordered
    // by text.
    if (!positionen.empty() && art != Art::OFFENE_ENUMERATION) {
        const auto position = [this](const std::string& wert) {
            const auto eintrag = positionen.find(wert);
            // An unknown value gets the list length, which is one past the last index. With A, B
            // the positions are A = 0, B = 1 and 2 for both Y and Z, which makes these two equal
            // and last.
            return eintrag == positionen.end() ? anzahlWerte : eintrag->second;
        };
        const std::size_t pa = position(a);
        const std::size_t pb = position(b);
        return pa < pb ? -1 : (pb < pa ? 1 : 0);
    }
    return vergleicheOhneGrossKlein(a, b);
}

} // namespace ravlinrules_52_0
