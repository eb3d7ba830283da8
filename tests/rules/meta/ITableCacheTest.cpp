/*
 * Checks how a table cache is built from zlib-compressed CSV texts and what it answers or throws.
 * A list builder compresses the texts, keeps the bytes and hands out rows that point into them.
 * The cache constructor inflates and parses these rows, so wrong sizes, damaged data and rows of
 * the wrong width already surface there as runtime_error. Lookups by table name come afterwards
 * and report an unknown name as out_of_range.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <zlib.h>

#include "rules/meta/ITableCache.h"

namespace ravlinrules_52_0 {
namespace {

using Spalte = std::vector<std::string>;

std::vector<unsigned char> komprimiere(const std::string& text)
{
    // compress2 reads this as the buffer's capacity and overwrites it with the bytes written, so
    // it starts at zlib's upper bound and later gives the size to cut to.
    uLongf laenge = compressBound(text.size());
    std::vector<unsigned char> daten(laenge);
    // EXPECT instead of ASSERT, because a fatal assertion can only return from a void function.
    EXPECT_EQ(Z_OK, compress2(daten.data(), &laenge, reinterpret_cast<const Bytef*>(text.data()), text.size(),
                              Z_BEST_COMPRESSION));
    daten.resize(laenge);
    return daten;
}

// A table list as generated code carries it, with the compressed data it points to.
class TabellenListe {
public:
    TabellenListe& add(const char* name, const std::string& text)
    {
        return addRoh(name, static_cast<int>(text.size()), komprimiere(text));
    }

    // Takes the declared size apart from the data, so a test can claim a size the bytes do not
    // inflate to. Only the pointer of the name is kept, so the name must outlive the list.
    TabellenListe& addRoh(const char* name, int unkomprimiert, std::vector<unsigned char> daten)
    {
        namen.push_back(name);
        groessen.push_back(unkomprimiert);
        puffer.push_back(std::move(daten));
        return *this;
    }

    // Refills the same vector on each call, so the returned pointer holds until the next call or
    // the end of this object.
    const TabellenBeschreibung* zeilen()
    {
        zeilenListe.clear();
        for (std::size_t i = 0; i < puffer.size(); ++i) {
            zeilenListe.push_back({namen[i], groessen[i], static_cast<int>(puffer[i].size()), puffer[i].data()});
        }
        // The cache receives no row count; the row with the null name ends the list.
        zeilenListe.push_back({nullptr, 0, 0, nullptr});
        return zeilenListe.data();
    }

private:
    std::vector<const char*> namen;
    std::vector<int> groessen;
    std::vector<std::vector<unsigned char>> puffer;
    std::vector<TabellenBeschreibung> zeilenListe;
};

// Building the cache is enough to provoke the error. Other exception types pass through and fail
// the calling test.
std::string ladeFehler(TabellenListe& liste)
{
    try {
        ITableCache cache(liste.zeilen());
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no exception";
}

TEST(ITableCacheTest, ReadsColumnsWhateverTheLineEnds)
{
    const char* texte[] = {
        "Wert;Wert_Display\nA;Alpha\nB;Beta",
        "Wert;Wert_Display\nA;Alpha\nB;Beta\n",
        "Wert;Wert_Display\r\nA;Alpha\r\nB;Beta\r\n",
        "Wert;Wert_Display\nA;Alpha\n\nB;Beta\n\n",
        "Wert;Wert_Display\r\nA;Alpha\r\n\r\nB;Beta\r\n",
        " Wert ; Wert_Display\n A ;\tAlpha \nB;Beta\n",
    };
    for (const char* text : texte) {
        TabellenListe liste;
        liste.add("Farben", text);
        const ITableCache cache(liste.zeilen());
        // Maps each header name to its column's values in row order; blank lines add no value, and
        // spaces and tabs around a cell are gone.
        const Tabelle erwartet{{"Wert", {"A", "B"}}, {"Wert_Display", {"Alpha", "Beta"}}};
        EXPECT_EQ(erwartet, cache.getTable("Farben")) << text;
    }
}

TEST(ITableCacheTest, KeepsEmptyValuesAndCategoryColumns)
{
    TabellenListe liste;
    // Both rows still have three cells: the doubled separator gives an empty middle cell, the
    // trailing one an empty last cell.
    liste.add("T", "Wert;Wert_Display;Wert.Kat\nA;;x\nB;Beta;\n");
    const ITableCache cache(liste.zeilen());
    const Tabelle& tabelle = cache.getTable("T");
    EXPECT_EQ((Spalte{"", "Beta"}), tabelle.at("Wert_Display"));
    EXPECT_EQ((Spalte{"x", ""}), tabelle.at("Wert.Kat"));
}

TEST(ITableCacheTest, RepeatedHeaderNameCollectsRowByRow)
{
    TabellenListe liste;
    liste.add("T", "W;W\n1;2\n3;4\n");
    const ITableCache cache(liste.zeilen());
    // Both cells of a row go to the one key W before the next row is read, hence 1, 2, 3, 4 and
    // not 1, 3, 2, 4.
    EXPECT_EQ((Spalte{"1", "2", "3", "4"}), cache.getTable("T").at("W"));
}

TEST(ITableCacheTest, HeaderWithoutRowsHasNoColumns)
{
    TabellenListe liste;
    liste.add("Kopf", "Wert;Wert_Display\n").add("Leer", "");
    const ITableCache cache(liste.zeilen());
    // A column appears only with its first value. The table itself is known, so getTable succeeds
    // and only the column lookup throws.
    EXPECT_TRUE(cache.getTable("Kopf").empty());
    EXPECT_THROW(cache.getTable("Kopf").at("Wert"), std::out_of_range);
    EXPECT_TRUE(cache.getTable("Leer").empty());
}

TEST(ITableCacheTest, FirstTableOfANameWins)
{
    TabellenListe liste;
    liste.add("T", "W\nerst\n").add("T", "W\nzweit\n");
    const ITableCache cache(liste.zeilen());
    EXPECT_EQ((Spalte{"erst"}), cache.getTable("T").at("W"));
}

TEST(ITableCacheTest, ADroppedDuplicateStillRaisesItsErrors)
{
    TabellenListe liste;
    liste.add("T", "W\nerst\n").add("T", "W\na;b\n");
    // The second T is parsed in full before its name is found taken, so its bad row still stops
    // the construction.
    EXPECT_EQ("Erroneous csv-file T values a;b do not correspond to header size 1", ladeFehler(liste));
}

TEST(ITableCacheTest, UnknownTableIsOutOfRange)
{
    TabellenListe liste;
    liste.add("T", "W\n1\n");
    const ITableCache cache(liste.zeilen());
    try {
        cache.getTable("Fehlt");
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        // The wording is that of Microsoft's std::map::at, and the exact comparison fixes it for
        // whichever standard library the tests run with.
        EXPECT_STREQ("invalid map<K, T> key", e.what());
    }
    // A null list builds an empty cache instead of failing.
    EXPECT_THROW(ITableCache(nullptr).getTable("T"), std::out_of_range);
}

// The message quotes the line as read, carriage return included. A line holding one space is not
// blank: it counts as one cell and fails against a header of two.
TEST(ITableCacheTest, RowsOfTheWrongWidthNameTableLineAndHeaderSize)
{
    const struct {
        const char* text;
        const char* meldung;
    } faelle[] = {
        {"Wert;Wert_Display\nA;Alpha;x\n",
         "Erroneous csv-file Farben values A;Alpha;x do not correspond to header size 2"},
        {"Wert;Wert_Display\nA\n", "Erroneous csv-file Farben values A do not correspond to header size 2"},
        {"Wert;Wert_Display\r\nA;Alpha;\r\n",
         "Erroneous csv-file Farben values A;Alpha;\r do not correspond to header size 2"},
        {"Wert;Wert_Display\nA;Alpha\n \n", "Erroneous csv-file Farben values   do not correspond to header size 2"},
    };
    for (const auto& fall : faelle) {
        TabellenListe liste;
        liste.add("Farben", fall.text);
        EXPECT_EQ(fall.meldung, ladeFehler(liste));
    }
}

// The message gives zlib's result, the bytes inflated and the declared size. With 27 declared,
// inflating succeeds but yields 26; with 25 the buffer is full too early and zlib returns -5.
TEST(ITableCacheTest, DeclaredSizeMustMatchTheInflatedText)
{
    const std::string text = "Wert;Wert_Display\nA;Alpha\n";
    const int laenge = static_cast<int>(text.size());
    const struct {
        int deklariert;
        std::string meldung;
    } faelle[] = {
        {laenge + 1, "0 != Z_OK || 26 != static_cast<uLongf>(27)"},
        {laenge - 1, "-5 != Z_OK || 25 != static_cast<uLongf>(25)"},
        // Sizes the data cannot reach are refused without allocating them.
        {std::numeric_limits<int>::max(), "0 != Z_OK || 26 != static_cast<uLongf>(2147483647)"},
        // zlib reports a zero-sized buffer as a data error.
        {-1, "-3 != Z_OK || 0 != static_cast<uLongf>(-1)"},
    };
    // The expected messages spell out 26 and its neighbours, so a changed text must stop here
    // first.
    ASSERT_EQ(26, laenge);
    for (const auto& fall : faelle) {
        TabellenListe liste;
        liste.addRoh("T", fall.deklariert, komprimiere(text));
        EXPECT_EQ(fall.meldung, ladeFehler(liste));
    }
}

TEST(ITableCacheTest, DamagedDataIsAZlibError)
{
    TabellenListe liste;
    liste.addRoh("Kopf", 7, {0x00, 0x01, 0x02, 0x03});
    EXPECT_EQ("-3 != Z_OK || 0 != static_cast<uLongf>(7)", ladeFehler(liste));

    std::vector<unsigned char> pruefsummeFalsch = komprimiere("Wert\nA\n");
    // A zlib stream ends in its checksum. All 7 bytes are therefore inflated before the error
    // shows, unlike the broken header above, which yields 0.
    pruefsummeFalsch.back() ^= 0xFF;
    TabellenListe andere;
    andere.addRoh("Summe", 7, pruefsummeFalsch);
    EXPECT_EQ("-3 != Z_OK || 7 != static_cast<uLongf>(7)", ladeFehler(andere));
}

TEST(ITableCacheTest, NegativeCompressedSizeReadsNothing)
{
    TabellenListe liste;
    liste.add("T", "W\n1\n");
    // The copied row still points into the list's buffer, so the list has to stay alive.
    TabellenBeschreibung zeilen[] = {*liste.zeilen(), {nullptr, 0, 0, nullptr}};
    zeilen[0].komprimierteGroesse = -4;
    try {
        ITableCache cache(zeilen);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // Only the declared size, 4 for "W\n1\n", is compared; zlib's code and the inflated length
        // stay open.
        EXPECT_NE(std::string::npos, std::string(e.what()).find(" != static_cast<uLongf>(4)")) << e.what();
    }
}

TEST(ITableCacheTest, InflatesTablesAtTheHighestCompressionRatio)
{
    // Long runs of one byte compress close to deflate's limit of 1032 to 1.
    const std::string wert(4 * 1024 * 1024, 'a');
    TabellenListe liste;
    liste.add("Gross", "W\n" + wert + "\n");
    const ITableCache cache(liste.zeilen());
    // Fatal, because front() on an empty column would be undefined.
    ASSERT_EQ(1u, cache.getTable("Gross").at("W").size());
    EXPECT_EQ(wert.size(), cache.getTable("Gross").at("W").front().size());
}

} // namespace
} // namespace ravlinrules_52_0
