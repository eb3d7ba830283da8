// Small tax-office data for the verifier tests: a few Land layouts, check-digit procedures with invented
// factors, and switches that break the data the ways callers' data can be broken.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules/verifier/IDefdatenSteuernummer.h"
#include "rules/verifier/LandRecord.h"
#include "rules/verifier/Pruefziffernverfahren.h"

namespace ravlinrules_52_0::testing {

// Answers a verifier's questions from in-memory maps keyed by Land prefix: how a tax number is
// laid out, which check-digit procedure applies, which offices exist. The constructor fills
// layouts, procedures and offices; the tables are public, so a test can add or replace entries
// before it passes the object on. The land and verfahren methods hand out pointers into those
// maps, so the fake keeps ownership and must outlive their use. Two switches, a missing record and
// a substitute procedure, take precedence over the tables.
class FakeLandRecord : public LandRecord {
public:
    // Office digits come first, then district, then third group, all plain ints, so a swapped
    // order compiles unnoticed. The third count leaves out the check digit: Land 51 passes 3, 4, 3
    // for "FFF/BBBB/UUUP".
    FakeLandRecord(int finanzamt, int bezirk, int dritte, std::string praefixText, std::string t1, std::string t2,
                   std::string suffixText = "")
        : finanzamt(finanzamt), bezirk(bezirk), dritte(dritte), praefixText(std::move(praefixText)),
          t1(std::move(t1)), t2(std::move(t2)), suffixText(std::move(suffixText)) {}

    int bezirkStellen() const override { return bezirk; }
    int finanzamtStellen() const override { return finanzamt; }
    int dritteGruppeStellen() const override { return dritte; }
    std::string praefix() const override { return praefixText; }
    std::string trenner1() const override { return t1; }
    std::string trenner2() const override { return t2; }
    std::string suffix() const override { return suffixText; }

private:
    int finanzamt;
    int bezirk;
    int dritte;
    std::string praefixText;
    std::string t1;
    std::string t2;
    std::string suffixText;
};

class FakeVerfahren : public Pruefziffernverfahren {
public:
    FakeVerfahren(std::string name, std::vector<int> faktorListe, std::vector<int> summandListe = {})
        : name(std::move(name)), faktorListe(std::move(faktorListe)), summandListe(std::move(summandListe)) {}

    std::string bezeichnung() const override { return name; }
    std::vector<int> faktoren() const override { return faktorListe; }
    std::vector<int> summanden() const override { return summandListe; }

private:
    std::string name;
    std::vector<int> faktorListe;
    std::vector<int> summandListe;
};

// This list and the four below have twelve entries each, with 0 at index 4, so lists used together
// pair up by index.
inline const std::vector<int> FAKTOREN_ELF{0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
inline const std::vector<int> FAKTOREN_ZWEI{0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2};
// Each non-zero factor in FAKTOREN_ZWEI is 2 to the power of the summand at the same index: 512
// goes with 9, 2 with 1. Change both lists together.
inline const std::vector<int> SUMMANDEN_ZWEI{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};
inline const std::vector<int> FAKTOREN_MODIFIZIERT{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};
inline const std::vector<int> FAKTOREN_NRW{0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1};

// Lands of the fake, by prefix:
//   28 "FF/BBB/UUUUP" 2er   91 "FFF/BBB/UUUUP" 11er   30 "0FF/BBB/UUUUP" 11er
//   24 "FF BBB UUUUP" modified 11er   51 "FFF/BBBB/UUUP" NRW   11 "FF/BBB/UUUUP" with an unknown procedure
// Any other prefix raises std::runtime_error, as a caller's data may.
class FakeDefdaten : public IDefdatenSteuernummer {
public:
    FakeDefdaten() {
        laender.emplace(28, FakeLandRecord(2, 3, 4, "", "/", "/"));
        laender.emplace(91, FakeLandRecord(3, 3, 4, "", "/", "/"));
        laender.emplace(30, FakeLandRecord(2, 3, 4, "0", "/", "/"));
        laender.emplace(24, FakeLandRecord(2, 3, 4, "", " ", " "));
        laender.emplace(51, FakeLandRecord(3, 4, 3, "", "/", "/"));
        laender.emplace(11, FakeLandRecord(2, 3, 4, "", "/", "/"));
        verfahrenJeLand.emplace(28, FakeVerfahren("2er-Verfahren", FAKTOREN_ZWEI, SUMMANDEN_ZWEI));
        verfahrenJeLand.emplace(91, FakeVerfahren("11er-Verfahren", FAKTOREN_ELF));
        verfahrenJeLand.emplace(30, FakeVerfahren("11er-Verfahren", FAKTOREN_ELF));
        verfahrenJeLand.emplace(24, FakeVerfahren("modifiziertes 11er-Verfahren", FAKTOREN_MODIFIZIERT));
        verfahrenJeLand.emplace(51, FakeVerfahren("11er-Verfahren-NRW", FAKTOREN_NRW));
        // Shares its factors with the 11er procedure of Land 91, so the two entries differ in the
        // name alone.
        verfahrenJeLand.emplace(11, FakeVerfahren("12er-Verfahren", FAKTOREN_ELF));
        // The first two digits of each office number are the prefix of its Land, as in 2812 for
        // Land 28.
        finanzaemter = {2812, 2899, 9181, 9116, 3011, 2405, 5133, 1101};
    }

    const LandRecord* land(int landPraefix) const override {
        // Tested before the lookup, so an unlisted prefix also gives null here instead of the
        // exception.
        if (ohneLandRecord) {
            return nullptr;
        }
        const auto it = laender.find(landPraefix);
        if (it == laender.end()) {
            throw std::runtime_error("Kein Land " + std::to_string(landPraefix));
        }
        // The address stays valid when other Lands are inserted, since std::map does not move its
        // nodes; erasing this entry ends it.
        return &it->second;
    }
    bool finanzamtBekannt(int finanzamt) const override { return finanzaemter.count(finanzamt) > 0; }
    const Pruefziffernverfahren* verfahren(int landPraefix, int finanzamt, int bezirk) const override {
        // Stored before any return, so calls answered with the substitute or with null are
        // recorded too.
        letzteVerfahrenAnfrage = {landPraefix, finanzamt, bezirk};
        if (ersatzVerfahren != nullptr) {
            return ersatzVerfahren;
        }
        const auto it = verfahrenJeLand.find(landPraefix);
        // Unlike land, an unlisted prefix gives null here and raises nothing.
        return it == verfahrenJeLand.end() ? nullptr : &it->second;
    }
    std::vector<Negativmuster> negativmuster(int landPraefix) const override {
        const auto it = negativ.find(landPraefix);
        return it == negativ.end() ? std::vector<Negativmuster>{} : it->second;
    }
    bool kuerzelGueltig(const std::string& kuerzel) const override { return kuerzel != gesperrtesKuerzel; }
    bool finanzamtBekanntEWAz(int finanzamt) const override { return ewazFinanzaemter.count(finanzamt) > 0; }

    std::map<int, FakeLandRecord> laender;
    std::map<int, FakeVerfahren> verfahrenJeLand;
    std::set<int> finanzaemter;
    std::map<int, std::vector<Negativmuster>> negativ;
    // Kept apart from finanzaemter and not filled by the constructor: until a test adds numbers,
    // finanzamtBekanntEWAz answers false even for 2812.
    std::set<int> ewazFinanzaemter;
    std::string gesperrtesKuerzel;
    // Broken variants: land answers null, verfahren answers this procedure for every Land.
    bool ohneLandRecord = false;
    // Not owned: the test must keep the procedure alive as long as the fake may return it.
    const Pruefziffernverfahren* ersatzVerfahren = nullptr;
    // The arguments of the last verfahren call (single-threaded tests only).
    mutable std::vector<int> letzteVerfahrenAnfrage;
};

} // namespace ravlinrules_52_0::testing
