// The derived properties of a field are computed once, also when several threads read them first at the
// same time, and every thread sees the same stored value.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "../fixture/Regelmenge.h"

namespace ravlinrules_52_0 {
namespace {

constexpr int ANZAHL_THREADS = 8;

// After the join the rows are addressed by position, so a row put in front of the others shifts
// the checks at the end of the first test.
struct Abfrage {
    const char* feld;
    const char* schluessel;
};

// Every once-computed value of a field.
const Abfrage ABGELEITET[] = {
    {"Betriebsart", IMetaFeld::KEY_MaxLaenge},
    {"Betriebsart", IMetaFeld::KEY_MinLaenge},
    {"Betriebsart", IMetaFeld::KEY_Fehlertext},
    {"Betriebsart", IMetaFeld::KEY_EnumerationCategoryValues},
    {"HofName", IMetaFeld::KEY_MinLaenge},
    {"HofName", IMetaFeld::KEY_MaxLaenge},
    {"HofName", IMetaFeld::KEY_Name},
    {"Menge", IMetaFeld::KEY_IndexFieldRequired4SbKzQuery},
};

TEST(MetaFeldThreadTest, DerivedValuesAreComputedOnceForAllThreads)
{
    const fixture::Regelmenge regelmenge;
    // Sized before the threads start, so the outer vector never moves; thread t appends only to
    // gelesen[t] and needs no lock.
    std::vector<std::vector<const boost::any*>> gelesen(ANZAHL_THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < ANZAHL_THREADS; ++t) {
        // t is captured by value because the loop goes on changing it; the rest is captured by
        // reference, which holds because the threads are joined before the locals die.
        threads.emplace_back([&, t] {
            for (const Abfrage& abfrage : ABGELEITET) {
                // Keeps the address, not the value: equal copies computed by different threads
                // would show up as different pointers.
                gelesen[t].push_back(&regelmenge.feld(abfrage.feld).getWert(abfrage.schluessel));
                // The SbKz lookup reads the derived index field too.
                regelmenge.feld("Menge").getSbKzErstwert({1, 2, 3}, "2");
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int t = 1; t < ANZAHL_THREADS; ++t) {
        EXPECT_EQ(gelesen[0], gelesen[t]);
    }
    // The indices are row numbers of ABGELEITET: 0 and 1 are the maximum and minimum length of
    // Betriebsart, 6 is KEY_Name of HofName.
    EXPECT_EQ(8, boost::any_cast<int>(*gelesen[0][0]));
    EXPECT_EQ(1, boost::any_cast<int>(*gelesen[0][1]));
    EXPECT_EQ("Name", boost::any_cast<std::string>(*gelesen[0][6]));
    EXPECT_EQ(&regelmenge.feld("KindNr"), boost::any_cast<const IMetaFeld*>(*gelesen[0][7]));
}

TEST(MetaFeldThreadTest, ChecksAndConversionsRunConcurrently)
{
    const fixture::Regelmenge regelmenge;
    // One counter per thread, so no two threads write the same element; each can reach 40, from 20
    // rounds with two checks.
    std::vector<int> fehler(ANZAHL_THREADS, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < ANZAHL_THREADS; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                const bool gueltig = boost::any_cast<bool>(regelmenge.feld("Postleitzahl").getWertParams(
                    IMetaFeld::KEY_Validierung, {boost::any(std::string("12345"))}));
                fehler[t] += gueltig ? 0 : 1;
                fehler[t] += regelmenge.feld("Flaeche").konvertiere("1,50", nullptr, true, nullptr) == "1,50" ? 0 : 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(std::vector<int>(ANZAHL_THREADS, 0), fehler);
}

} // namespace
} // namespace ravlinrules_52_0
