// Feeds hostile date patterns and values to the date-pattern code, and hostile expressions and subjects to the
// regular-expression wrapper. The first byte chooses the kind of partial knowledge, the bound of a period and the
// year mode; the rest is a pattern, a line feed and a value (without a line feed the value is the pattern itself).
// Only the documented errors may come out: std::runtime_error from the checked readers, the partly-known-date
// operations and the expression compiler, std::out_of_range from the date library behind the unchecked reader.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "rules/RegexMatch.h"
#include "rules/RegexPattern.h"
#include "rules/format/DarstellungsInformation.h"
#include "rules/format/DatePatternParser.h"
#include "rules/format/DateTimeUtil.h"
#include "rules/format/DatumDarstellung.h"
#include "rules/format/TeilbekanntesDatum.h"

namespace {

using namespace ravlinrules_52_0;

template <typename Operation>
void documented(Operation operation)
{
    try {
        operation();
    } catch (const std::runtime_error&) {
    } catch (const std::out_of_range&) {
    }
}

void readAndWrite(const WertUndMuster& datum)
{
    (void)DatePatternParser::getTeilReihenfolge(datum.muster);
    (void)DatePatternParser::isParsebar(datum);
    documented([&] { (void)DatePatternParser::formatiere(DatePatternParser::parse(datum), datum.muster); });
    documented([&] { (void)DatePatternParser::formatiere(DatePatternParser::parseGeprueft(datum), datum.muster); });
    (void)DatePatternParser::formatiere(DateTimeUtil::makeDate(29, 2, 2024), datum.muster);
    (void)DateTimeUtil::parseDate(datum, 2021);
    (void)DateTimeUtil::pruefeDatumNachMuster(datum.wert, datum.muster, 2026);
}

void partlyKnown(const WertUndMuster& datum, std::uint8_t choice)
{
    const Bereichsgrenze grenze = getBereichsgrenze((choice & 4) != 0);
    (void)DateTimeUtil::parseDateWithFlags(datum, grenze, 2020);
    documented([&] { (void)TeilbekanntesDatum::teilbekanntheitFehler(datum, choice % 4); });
    documented([&] { (void)TeilbekanntesDatum::parseTeilbekannt(datum); });
    documented([&] {
        WertUndMuster gefuellt = datum;
        const auto tokens = TeilbekanntesDatum::fuelleUnbekannteTeile(gefuellt);
        TeilbekanntesDatum::stelleNullenWiederHer(gefuellt, tokens);
    });
    documented([&] {
        WertUndMuster ergaenzt = datum;
        TeilbekanntesDatum::ergaenzeUnbekannteDatumsteile(ergaenzt, grenze);
    });
}

void displayed(const WertUndMuster& datum, std::uint8_t choice)
{
    DarstellungsInformation info;
    info.set(DarstellungsInformation::KEY_DatumTrenner, ".");
    info.set(DarstellungsInformation::KEY_DatumBereichTrenner, "-");
    info.set(DarstellungsInformation::KEY_DatumReihenfolge, "TMJ");
    if ((choice & 8) != 0) {
        info.set(DarstellungsInformation::KEY_DatumNullenOptional, "j");
    }
    const DatumDarstellung darstellung(info, 2021);
    const bool teilbekannt = (choice & 16) != 0;
    const int jahrModus = (choice >> 5) % 3;
    documented([&] { (void)darstellung.datenZuAnzeige(datum.wert, datum.muster, teilbekannt, 2021); });
    documented([&] { (void)darstellung.anzeigeZuDaten(datum.wert, datum.muster, teilbekannt, 2021); });
    documented([&] { (void)darstellung.bereichDatenZuAnzeige(datum.wert, datum.muster, "/", jahrModus); });
    documented([&] { (void)darstellung.bereichAnzeigeZuDaten(datum.wert, datum.muster, "/", jahrModus); });
    (void)darstellung.getMaxLaengeBereich(datum.muster, "/");
}

void expression(const std::string& pattern, const std::string& subject)
{
    documented([&] {
        const RegexPattern compiled(pattern);
        const RegexPattern copy(compiled);
        RegexMatch match(copy, subject);
        if (match.matchesWhole()) {
            for (int group = 0; group <= match.groupCount(); ++group) {
                (void)match.group(group);
            }
        }
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::uint8_t choice = data[0];
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t lineFeed = rest.find('\n');
    const WertUndMuster datum = lineFeed == std::string::npos
                                    ? WertUndMuster{rest, rest}
                                    : WertUndMuster{rest.substr(lineFeed + 1), rest.substr(0, lineFeed)};

    readAndWrite(datum);
    partlyKnown(datum, choice);
    displayed(datum, choice);
    expression(datum.muster, datum.wert);
    return 0;
}
