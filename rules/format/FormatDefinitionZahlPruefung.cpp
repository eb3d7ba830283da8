// The formal check of the number format: the first failing step decides the error key and the message.
#include "rules/format/FormatDefinitionZahl.h"

#include <algorithm>

#include "rules/NumberPatterns.h"
#include "rules/RegexMatch.h"
#include "rules/StringUtil.h"
#include "rules/ToString.h"
#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/FormaleFehlermeldung.h"
#include "rules/format/PruefDarstellung.h"

namespace ravlinrules_52_0 {

namespace {

// Values with more digits than this are refused before they are read as numbers.
constexpr std::size_t MAX_STELLEN = 15;

// The shared number patterns, per decimal separator: index 0 the full stop, 1 the comma.
const RegexPattern& plusMuster(int index)
{
    // Both patterns are compiled once, at the first call, and shared by the number formats.
    // Initialisation of function-local statics is thread-safe, so checks may run in parallel
    // without a lock.
    static const RegexPattern punkt(MUSTER_ZAHL_MIT_PLUS_PUNKT);
    static const RegexPattern komma(MUSTER_ZAHL_MIT_PLUS_KOMMA);
    return index == 0 ? punkt : komma;
}

const RegexPattern& zahlMuster(int index)
{
    static const RegexPattern punkt(MUSTER_ZAHL_PUNKT);
    static const RegexPattern komma(MUSTER_ZAHL_KOMMA);
    return index == 0 ? punkt : komma;
}

bool passtGanz(const RegexPattern& muster, const std::string& wert) { return RegexMatch(muster, wert).matchesWhole(); }

// An unbuilt pattern stands for the empty one, which only the empty text matches.
bool passtGanz(const std::optional<RegexPattern>& muster, const std::string& wert)
{
    return muster ? passtGanz(*muster, wert) : wert.empty();
}

bool enthaelt(const std::string& wert, char zeichen) { return wert.find(zeichen) != std::string::npos; }

} // namespace

// The character and the pattern index come from two separate answers of the display settings,
// which is why findeFehler compares them before it uses the combined pattern. A result of 0 means
// valid; otherwise it is what the report returns.
int FormatDefinitionZahl::pruefe(FormalCheckContext& ctx, const IMetaDataValidierung* metadaten) const
{
    const PruefDarstellung darstellung(ctx, metadaten);
    // This reference may point into the substitute settings held by `darstellung`, so that object
    // has to live until the check is done.
    const DarstellungsKontext& kontext = darstellung.get();
    const char trenner = kontext.getDezimalTrenner();
    const bool komma = kontext.isDezimalKomma();
    const std::optional<ZahlFehler> fehler = findeFehler(ctx.getWert(), trenner, komma ? 1 : 0);
    return fehler ? melde(*fehler, ctx, trenner, komma) : 0;
}

// Returns the first failing step, or nothing for a valid value. The order matters beyond the
// choice of message: the text is read as a number only after its characters and its digit count
// have passed, and the later steps rely on that number.
std::optional<ZahlFehler> FormatDefinitionZahl::findeFehler(const std::string& w, char trenner, int index) const
{
    // Tested first so that a number with a plus gets its own error. A text that starts with '+'
    // but does not fit the plus pattern falls through to the character check.
    if (!w.empty() && w[0] == '+' && passtGanz(plusMuster(index), w)) {
        return ZahlFehler::MIT_PLUS;
    }
    // The usual valid value passes steps 2, 8 and 9 with one match; the separator in use must be the one the
    // patterns of the index stand for, so that the integer part of step 9 ends where theirs does.
    const bool gueltigeForm =
        musterGueltig[index] && trenner == (index == 0 ? '.' : ',') && passtGanz(*musterGueltig[index], w);
    if (!gueltigeForm && !passtGanz(zahlMuster(index), w)) {
        return ZahlFehler::UNGUELTIGE_ZEICHEN;
    }
    // Counts characters, not significant digits: "-1234,50" has six, and sixteen zeros are refused
    // although their value is zero.
    const auto ziffern = std::count_if(w.begin(), w.end(), [trenner](char c) { return c != '-' && c != trenner; });
    if (static_cast<std::size_t>(ziffern) > MAX_STELLEN) {
        return ZahlFehler::ZU_VIELE_STELLEN;
    }
    // At most fifteen digits from here on, so the value is an exact number.
    const RationalNumber r(w);
    const bool istNull = r == 0;
    const bool mitMinus = enthaelt(w, '-');
    const int nk = nachkommastellen;
    const int nkBis = maxNachkommastellen;
    // Applies only where both zero and signs are allowed. If signs are allowed but zero is not,
    // "-0" passes this step and the next and is reported as IST_NULL further down.
    if (istNull && nullErlaubt && vorzeichenErlaubt && mitMinus) {
        return ZahlFehler::NULL_MIT_VORZEICHEN;
    }
    if (!vorzeichenErlaubt && mitMinus) {
        return istNull && !nullErlaubt && !istZahl ? ZahlFehler::NULL_MIT_VORZEICHEN_BETRAG
                                                   : ZahlFehler::MIT_VORZEICHEN;
    }
    const bool mitTrenner = enthaelt(w, trenner);
    // A maximum of -1 means that none was given, so 0 and -1 both describe an integer field here,
    // in which even a lone separator is an error.
    if (nk == 0 && nkBis <= 0 && mitTrenner) {
        return ZahlFehler::HAT_DEZIMALTRENNER;
    }
    if (nk > 0 && !mitTrenner) {
        return ZahlFehler::OHNE_DEZIMALTRENNER;
    }
    // Exactly one of three cases can apply: required 2 and maximum -1 is an exact count, required
    // 0 and maximum 2 an upper limit, required 1 and maximum 3 a range.
    if (!gueltigeForm && ((nk > 0 && nkBis == -1 && !passtGanz(musterGenau[index], w)) ||
                          (nkBis > 0 && nk == 0 && !passtGanz(musterBis[index], w)) ||
                          (nkBis > 0 && nk > 0 && !passtGanz(musterVonBis[index], w)))) {
        return ZahlFehler::FALSCHE_NACHKOMMASTELLEN;
    }
    // Without a separator find gives npos and substr the whole text. A minus stays in the part:
    // "-123,45" is tested as "-123". A negative limit means none.
    if (!gueltigeForm && maxVorkommastellen >= 0 && !passtGanz(ganzzahlMuster, w.substr(0, w.find(trenner)))) {
        return ZahlFehler::ZU_VIELE_VORKOMMASTELLEN;
    }
    if (istNull && !nullErlaubt) {
        return ZahlFehler::IST_NULL;
    }
    // A sign is skipped first. "0" and "0,5" pass because nothing or the separator follows the
    // zero; "007", "00" and "-05" fail.
    if (!fuehrendeNullenErlaubt) {
        const std::size_t p = w[0] == '+' || w[0] == '-' ? 1 : 0;
        if (w.size() > p + 1 && w[p] == '0' && w[p + 1] != trenner) {
            return ZahlFehler::FUEHRENDE_NULLEN;
        }
    }
    // Sign and separator count towards the length, so "-12,50" has six. Only -1 switches a limit
    // off; other negative values are raised to 0, as the cast would otherwise turn them into huge
    // lengths.
    if (minLaenge != -1 && w.size() < static_cast<std::size_t>(std::max(minLaenge, 0))) {
        return ZahlFehler::ZU_KURZ;
    }
    if (maxLaenge != -1 && w.size() > static_cast<std::size_t>(std::max(maxLaenge, 0))) {
        return ZahlFehler::ZU_LANG;
    }
    // The text, not the number, tells whether a bound exists. Bounds are inclusive: a value equal
    // to the minimum or maximum passes.
    if (!minWertText.empty() && minimum > r) {
        return ZahlFehler::ZU_KLEIN;
    }
    if (!maxWertText.empty() && maximum < r) {
        return ZahlFehler::ZU_GROSS;
    }
    return std::nullopt;
}

int FormatDefinitionZahl::melde(ZahlFehler fehler, FormalCheckContext& ctx, char trenner, bool komma) const
{
    // The message number depends on the field's properties as well as on the error, while the key
    // passed to the report depends on the error alone.
    const int id = getZahlFehlerId(fehler, {istZahl, vorzeichenErlaubt, nachkommastellen, maxNachkommastellen});
    // Here <maxLength> stands for the digit limit of 15. The general filling would put the field's
    // own maximum length in its place.
    const std::string text =
        fehler == ZahlFehler::ZU_VIELE_STELLEN
            ? StringUtil::replaceAll(getFormalenFehlertext(id), "<maxLength>", toString(static_cast<int>(MAX_STELLEN)))
            : fuelleFehlertext(id, trenner, komma);
    return meldeFormalenFehler(getZahlFehlerKey(fehler), text, ctx);
}

std::string FormatDefinitionZahl::fuelleFehlertext(int id, char trenner, bool komma) const
{
    const std::string trennerText(1, trenner);
    // The bounds are kept with a full stop and shown with the separator in use: with a comma,
    // "99.5" becomes "99,5".
    const auto mitTrenner = [&](const std::string& wert) {
        return trenner == '.' ? wert : StringUtil::replaceChar(wert, '.', trenner);
    };
    std::string text = getFormalenFehlertext(id);
    text = StringUtil::replaceAll(text, "<decimalSeparator>", trennerText);
    // Names the separator that is not accepted, hence full stops when the comma is in use.
    text = StringUtil::replaceAll(text, "<decimalSeparatorInvalid>", komma ? "Punkte" : "Kommata");
    text = StringUtil::replaceAll(text, "<zeros>", nullen);
    text = StringUtil::replaceAll(text, "<numberOfDecimalPlaces>", toString(nachkommastellen));
    text = StringUtil::replaceAll(text, "<maxNumberOfDecimalPlaces>", toString(maxNachkommastellen));
    text = StringUtil::replaceAll(text, "<numberOfDigitsBeforeDecimalPoint>", toString(maxVorkommastellen));
    text = StringUtil::replaceAll(text, "<minLength>", toString(minLaenge));
    text = StringUtil::replaceAll(text, "<maxLength>", toString(maxLaenge));
    text = StringUtil::replaceAll(text, "<minValue>", mitTrenner(minWertText));
    return StringUtil::replaceAll(text, "<maxValue>", mitTrenner(maxWertText));
}

} // namespace ravlinrules_52_0
