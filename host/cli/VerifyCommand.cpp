// tovi-host verify [--display | --data] <type> [<value>...]: checks values of a predefined field type with
// the example tax-office data and prints one line per value, "<error id>\t<error key>\t<value>", with the
// values from standard input, one a line, when none are given. --display adds the display form of each
// (data-form) value and --data the data form of each (display-form) value, which is then what is checked;
// both add "\t<converted value>\t<error text>" for the types that convert.
#include "host/cli/CliError.h"
#include "host/cli/Command.h"
#include "host/defdaten/DefdatenSteuernummer.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/verifier/FeldtypVordefiniertFactory.h"
#include "rules/verifier/VordefinierteTypen.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>

namespace tovi::host::cli {
namespace {

using ravlinrules_52_0::IFeldtypVordefiniert;
using ravlinrules_52_0::IFeldtypVordefiniertFehlerIds;

enum class Umwandlung { Keine, Anzeige, Daten };

struct Auftrag {
    Umwandlung umwandlung = Umwandlung::Keine;
    std::string typName;
    std::vector<std::string> werte;
};

Auftrag leseAuftrag(const std::vector<std::string>& arguments) {
    Auftrag auftrag;
    bool typGelesen = false;
    for (const std::string& argument : arguments) {
        if (argument == "--display" || argument == "--data") {
            const Umwandlung gewuenscht = argument == "--display" ? Umwandlung::Anzeige : Umwandlung::Daten;
            if (auftrag.umwandlung != Umwandlung::Keine && auftrag.umwandlung != gewuenscht) {
                throw UsageError("verify takes either --display or --data");
            }
            auftrag.umwandlung = gewuenscht;
        } else if (!typGelesen) {
            auftrag.typName = argument;
            typGelesen = true;
        } else {
            auftrag.werte.push_back(argument);
        }
    }
    if (!typGelesen) {
        throw UsageError("usage: tovi-host [--plugin PATH] verify [--display|--data] <type> [<value>...]");
    }
    return auftrag;
}

// The catalogue key of the type's error texts; the test identification number has a key of its own.
std::string errorKey(const std::string& typName, int id) {
    if (id == IFeldtypVordefiniertFehlerIds::KEIN_FEHLER) {
        return "";
    }
    if (id == IFeldtypVordefiniertFehlerIds::IDNR_TESTNUMMER) {
        return ravlinrules_52_0::TEST_IDNUMMER_KEY;
    }
    for (const auto& typ : ravlinrules_52_0::VORDEFINIERTE_TYPEN) {
        if (typName == typ.typName) {
            return typ.errorKey;
        }
    }
    return "";
}

bool konvertiert(const std::string& typName) {
    return typName == "Steuernummer" || typName == "Bundessteuernummer" || typName == "EinheitswertAktenzeichen";
}

class Pruefer {
public:
    Pruefer(const Auftrag& auftrag, const IFeldtypVordefiniert& verifier, std::ostream& out)
        : typName(auftrag.typName), verifier(verifier), out(out),
          umwandlung(konvertiert(auftrag.typName) ? auftrag.umwandlung : Umwandlung::Keine) {}

    void pruefe(const std::string& wert) {
        try {
            std::optional<std::pair<std::string, std::string>> umgewandelt;
            const ravlinrules_52_0::IDefdatenSteuernummer* defdaten = &DefdatenSteuernummer::instance();
            if (umwandlung == Umwandlung::Anzeige) {
                umgewandelt = verifier.convertToDisplayForm(wert, defdaten);
            } else if (umwandlung == Umwandlung::Daten) {
                umgewandelt = verifier.convertToDataForm(wert, defdaten);
            }
            const int id = verifier.check(umwandlung == Umwandlung::Daten ? umgewandelt->first : wert, defdaten);
            zeile.clear();
            zeile.append(std::to_string(id)).append(1, '\t').append(errorKey(typName, id)).append(1, '\t').append(wert);
            if (umgewandelt) {
                zeile.append(1, '\t').append(umgewandelt->first).append(1, '\t').append(umgewandelt->second);
            }
            zeile.append(1, '\n');
            out.write(zeile.data(), static_cast<std::streamsize>(zeile.size()));
        } catch (const std::exception& error) {
            std::cerr << "tovi-host: " << wert << ": " << error.what() << '\n';
            fehlgeschlagen = true;
        }
    }

    bool allesGeprueft() const { return !fehlgeschlagen; }

private:
    const std::string& typName;
    const IFeldtypVordefiniert& verifier;
    std::ostream& out;
    Umwandlung umwandlung;
    std::string zeile;
    bool fehlgeschlagen = false;
};

// Lines of standard input without their line feed, read in large blocks.
template <class Verarbeite>
void leseZeilen(Verarbeite verarbeite) {
    std::string puffer;
    std::string zeile;
    char block[1 << 16];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, stdin)) > 0;) {
        puffer.append(block, n);
        std::size_t anfang = 0;
        for (std::size_t ende; (ende = puffer.find('\n', anfang)) != std::string::npos; anfang = ende + 1) {
            zeile.assign(puffer, anfang, ende - anfang);
            verarbeite(zeile);
        }
        puffer.erase(0, anfang);
    }
    if (!puffer.empty()) {
        verarbeite(puffer);
    }
}

} // namespace

int runVerify(CommandContext& context) {
    const Auftrag auftrag = leseAuftrag(context.arguments);
    const IFeldtypVordefiniert* verifier = nullptr;
    try {
        verifier = &ravlinrules_52_0::FeldtypVordefiniertFactory::instance().getVerifier(auftrag.typName);
    } catch (const std::runtime_error& error) {
        throw UsageError(error.what());
    }
    Pruefer pruefer(auftrag, *verifier, context.out);
    if (auftrag.werte.empty()) {
        leseZeilen([&pruefer](const std::string& zeile) { pruefer.pruefe(zeile); });
    } else {
        for (const std::string& wert : auftrag.werte) {
            pruefer.pruefe(wert);
        }
    }
    return pruefer.allesGeprueft() ? 0 : kExitFailure;
}

} // namespace tovi::host::cli
