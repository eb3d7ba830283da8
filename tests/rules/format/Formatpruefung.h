// Runs the formal check of a field format on one value, the way the field metadata does, and collects what it
// reported: the result, the error key and the finished message.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "rules/StringUtil.h"
#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/eval/data/DatenImpl.h"
#include "rules/eval/data/ErgebnisFacade.h"
#include "rules/eval/data/LoggerImpl.h"
#include "rules/eval/data/ValidationLogger.h"
#include "rules/eval/identifiers/RtExternalIdentifier.h"
#include "rules/format/DarstellungsInformation.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/IFormatDefinition.h"

namespace ravlinrules_52_0::test {

struct Meldung {
    int ergebnis = 0;
    int anzahl = 0;  // the number of reports
    std::string key; // of the first report
    std::string text;
};

class Formatpruefung {
public:
    explicit Formatpruefung(const DarstellungsInformation& darstellung = DarstellungsInformation(),
                            char standardTrenner = '.', int jahr = 2000)
        : kontext(standardTrenner, darstellung, jahr)
    {
    }

    Meldung pruefe(const IFormatDefinition& format, const std::string& wert,
                   const IMetaDataValidierung* metadaten = nullptr, const IDefdatenSteuernummer* defdaten = nullptr) const
    {
        return melde(wert, defdaten, [&](FormalCheckContext& ctx) { return format.pruefe(ctx, metadaten); });
    }

    // Runs `pruefung` (FormalCheckContext& -> int) on a context for the value and collects its reports.
    template <typename Pruefung>
    Meldung melde(const std::string& wert, const IDefdatenSteuernummer* defdaten, Pruefung pruefung) const
    {
        LoggerImpl loggerImpl;
        ValidationLogger logger(loggerImpl);
        ErgebnisFacade ergebnis;
        DatenImpl daten;
        FormalCheckContext ctx(wert, &identifier, &ergebnis, false, &kontext, defdaten, &logger, &daten);
        Meldung meldung;
        meldung.ergebnis = pruefung(ctx);
        const auto ergebnisse = ergebnis.getErgebnisse();
        meldung.anzahl = static_cast<int>(ergebnisse.size());
        if (!ergebnisse.empty()) {
            meldung.key = ergebnisse.front().errorKey;
            meldung.text = ergebnisse.front().text;
        }
        return meldung;
    }

    // The expected message with "{F}" standing for the field key the check writes.
    std::string mitFeld(const std::string& text) const
    {
        DatenImpl daten;
        return StringUtil::replaceAll(text, "{F}", daten.getFeldschluessel(&identifier));
    }

    const DarstellungsKontext& getKontext() const { return kontext; }

private:
    DarstellungsKontext kontext;
    RtExternalIdentifier identifier{"/Formular/Betrag", {1, 1}, 1};
};

// Whether the message is the catalogue's text of `id` with its placeholders filled in somehow.
inline bool istKatalogtext(const std::string& meldung, int id)
{
    static const std::regex platzhalter(R"(<[A-Za-z]+>|\$Feld(\.Wert)?\$)");
    const std::string katalogtext = getFormalenFehlertext(id);
    std::string muster;
    const auto woertlich = [&](std::size_t von, std::size_t bis) {
        for (std::size_t i = von; i < bis; ++i) {
            if (std::string("\\^$.|?*+()[]{}").find(katalogtext[i]) != std::string::npos) {
                muster += '\\';
            }
            muster += katalogtext[i];
        }
    };
    std::size_t position = 0;
    for (std::sregex_iterator it(katalogtext.begin(), katalogtext.end(), platzhalter), ende; it != ende; ++it) {
        woertlich(position, static_cast<std::size_t>(it->position()));
        muster += ".*";
        position = static_cast<std::size_t>(it->position() + it->length());
    }
    woertlich(position, katalogtext.size());
    return std::regex_match(meldung, std::regex(muster));
}

// What a check of one value is expected to report: no report for the result 0; otherwise one report with the key
// and the message ("{F}" standing for the field key), which is the catalogue's text of `id` unless `id` is 0.
struct Erwartung {
    int ergebnis;
    const char* key;
    int id;
    const char* text;
};

inline void erwarte(const Formatpruefung& pruefung, const Meldung& meldung, const Erwartung& erwartung)
{
    EXPECT_EQ(erwartung.ergebnis, meldung.ergebnis);
    EXPECT_EQ(erwartung.ergebnis == 0 ? 0 : 1, meldung.anzahl);
    EXPECT_EQ(erwartung.key, meldung.key);
    EXPECT_EQ(pruefung.mitFeld(erwartung.text), meldung.text);
    if (erwartung.id != 0) {
        EXPECT_TRUE(istKatalogtext(meldung.text, erwartung.id)) << "catalogue id " << erwartung.id;
    }
}

} // namespace ravlinrules_52_0::test
