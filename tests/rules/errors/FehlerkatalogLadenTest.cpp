// When the catalogue loads: not for id 0, once on the first real lookup, again after a failed attempt
// (from empty tables), and only once when several threads ask first.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "rules/errors/Fehlerkatalog.h"
#include "tests/rules/errors/KatalogJson.h"

namespace ravlinrules_52_0 {
namespace {

using namespace testkatalog;

// Hands out the given texts one per load attempt, the last one again when they run out.
class Quelle {
public:
    explicit Quelle(std::vector<std::string> texte) : texte(std::move(texte)) {}
    // The counter is raised before the text is chosen, so every call has its own number. With
    // three texts, calls 0, 1 and 2 get them in order and call 3 gets the last one again. The list
    // must not be empty, since size() - 1 would wrap around.
    std::string operator()()
    {
        const int nummer = aufrufe++;
        return texte[std::min<std::size_t>(static_cast<std::size_t>(nummer), texte.size() - 1)];
    }
    std::vector<std::string> texte;
    // Atomic because the concurrency test may reach the source from several threads.
    std::atomic<int> aufrufe{0};
};

TEST(FehlerkatalogLaden, IdZeroLoadsNothing)
{
    Quelle quelle({gueltigerKatalog()});
    // The lambda refers to quelle instead of copying it, so the test can read the count
    // afterwards.
    Fehlerkatalog katalog([&] { return quelle(); });
    EXPECT_EQ(katalog.getRuntimeText(0), "");
    EXPECT_EQ(katalog.getVordefiniertenText("beliebig", 0), "");
    EXPECT_EQ(quelle.aufrufe, 0);
    EXPECT_FALSE(katalog.isGeladen());
}

TEST(FehlerkatalogLaden, LoadsOnceOnTheFirstLookup)
{
    Quelle quelle({gueltigerKatalog({vordefinierterEintrag(601, "ungueltigeIBAN", "IBAN")})});
    Fehlerkatalog katalog([&] { return quelle(); });
    EXPECT_EQ(katalog.getVordefiniertenText("ungueltigeIBAN", 601), "IBAN");
    EXPECT_TRUE(katalog.isGeladen());
    // Both kinds of lookup share one load, and even the unknown id 89 must not start another; the
    // count stays 1.
    EXPECT_EQ(katalog.getRuntimeText(3), "Meldung 3");
    EXPECT_THROW(katalog.getRuntimeText(89), std::runtime_error);
    EXPECT_EQ(quelle.aufrufe, 1);
}

TEST(FehlerkatalogLaden, AFailedLoadIsRetriedFromEmptyTables)
{
    // The first text stores the key "nurImErstenVersuch" and then fails on a duplicate id.
    const std::string defekt = gueltigerKatalog({vordefinierterEintrag(1, "nurImErstenVersuch"),
                                                 vordefinierterEintrag(601, "ungueltigeIBAN"),
                                                 vordefinierterEintrag(601, "ungueltigeIBAN")});
    // Each attempt takes the next text: first the duplicate id, then broken JSON, then the good
    // catalogue.
    Quelle quelle({defekt, "{", gueltigerKatalog({vordefinierterEintrag(601, "ungueltigeIBAN", "IBAN")})});
    Fehlerkatalog katalog([&] { return quelle(); });

    try {
        katalog.getRuntimeText(1);
        FAIL() << "the defective catalogue loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Fehler beim Initialisieren der Fehlertexte: Mehrmals verwendete feldTypVordefiniertFehlerId 601");
    }
    EXPECT_FALSE(katalog.isGeladen());
    EXPECT_THROW(katalog.getVordefiniertenText("ungueltigeIBAN", 601), std::runtime_error);
    EXPECT_FALSE(katalog.isGeladen());

    EXPECT_EQ(katalog.getVordefiniertenText("ungueltigeIBAN", 601), "IBAN");
    EXPECT_TRUE(katalog.isGeladen());
    // A row left over from the first attempt would answer here. This fourth lookup reads the
    // loaded tables, so the count ends at 3.
    EXPECT_THROW(katalog.getVordefiniertenText("nurImErstenVersuch", 1), std::runtime_error);
    EXPECT_EQ(quelle.aufrufe, 3);
}

TEST(FehlerkatalogLaden, ConcurrentFirstLookupsLoadOnce)
{
    Quelle quelle({gueltigerKatalog()});
    Fehlerkatalog katalog([&] { return quelle(); });
    std::atomic<int> richtig{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // The loop variable is captured by value because it changes while the threads are running.
        threads.emplace_back([&katalog, &richtig, i] {
            // Gives the ids 1, 11, 21 up to 71, all within the 88 runtime ids, so each thread
            // expects a different text.
            const int id = 1 + i * 10;
            if (katalog.getRuntimeText(id) == "Meldung " + std::to_string(id)) {
                ++richtig;
            }
        });
    }
    // Joining first makes both counters final before they are checked, and a std::thread destroyed
    // while still joinable would end the process.
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(richtig, 8);
    EXPECT_EQ(quelle.aufrufe, 1);
}

TEST(FehlerkatalogLaden, TheEmbeddedTextIsTheCompleteCatalogue)
{
    FehlertextTabellen tabellen;
    ladeFehlertexte(eingebetteterFehlerkatalog(), tabellen);
    EXPECT_EQ(tabellen.runtimeFehlertexte.size(), 88u);
    std::size_t vordefinierte = 0;
    // The outer map is keyed by errorKey and the inner one by id, so the texts are the sum of the
    // inner sizes: 34 texts under 18 keys.
    for (const auto& key : tabellen.vordefinierteFehlertexte) {
        vordefinierte += key.second.size();
    }
    EXPECT_EQ(vordefinierte, 34u);
    EXPECT_EQ(tabellen.vordefinierteFehlertexte.size(), 18u);
}

} // namespace
} // namespace ravlinrules_52_0
