/*
 * Checks the data set object and the file reader next to it. A Datensatz is built from XML and a
 * data kind, either directly or through fromFile, and hands out one header by two routes. It takes
 * ownership of the payload given to it. The file tests write into the temporary directory, read
 * back, then delete the file and try again to see the failure.
 */
#include "host/lib/Datensatz.h"

#include "host/lib/FileSystemObject.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

using namespace tovi::host;
using namespace tovi::plugin2::iface;

namespace {

// Counts its own destructions in a variable of the test, which therefore has to outlive every
// payload created with it.
class CountedNutzdaten : public INutzdaten {
public:
    explicit CountedNutzdaten(int& deletions) : deletions(deletions) {}
    ~CountedNutzdaten() override { ++deletions; }
    void dump() const override {}

private:
    int& deletions;
};

TEST(DatensatzTest, CarriesTheXmlAndAHeaderThatTakesTheReceiver) {
    Datensatz datensatz("<Ravlin/>", "UZAntwort");
    EXPECT_EQ(datensatz.getXml(), "<Ravlin/>");
    IDatensatzKopf* kopf = datensatz.getDatensatzInfo()->getKopf();
    EXPECT_EQ(kopf->getDatenart(), "UZAntwort");
    EXPECT_EQ(datensatz.getDatensatzInfo()->getDruckKopf()->getDatenart(), "UZAntwort");
    // Written through the info object's pointer and read back through getKopf(), which shows that
    // both lead to the same header.
    kopf->setEmpfaenger("CS");
    kopf->setEmpfaengerId("L");
    EXPECT_EQ(datensatz.getKopf().getEmpfaenger(), "CS");
    EXPECT_EQ(datensatz.getKopf().getEmpfaengerId(), "L");
}

TEST(DatensatzTest, OwnsTheStoredPayloadAndDeletesTheOneItReplaces) {
    // Declared outside the inner block, because the data set's destructor still counts into it
    // when that block ends.
    int deletions = 0;
    {
        Datensatz datensatz("<Ravlin/>", "UZBescheid");
        EXPECT_EQ(datensatz.getNutzdaten(), nullptr);
        auto* first = new CountedNutzdaten(deletions);
        datensatz.setNutzdaten(first);
        EXPECT_EQ(datensatz.getNutzdaten(), first);
        // The first payload is deleted at once and the second lives on, so the count is 1 here and
        // 2 after the block.
        datensatz.setNutzdaten(new CountedNutzdaten(deletions));
        EXPECT_EQ(deletions, 1);
    }
    EXPECT_EQ(deletions, 2);
}

TEST(DatensatzTest, ReadsItsXmlFromAFile) {
    const std::string path = ::testing::TempDir() + "datensatz_test.xml";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the read. CR LF and the two-byte character must come back unchanged.
    std::ofstream(path, std::ios::binary) << "<Ravlin>\r\n\xC3\xA4</Ravlin>";
    auto datensatz = Datensatz::fromFile(path, "UZBescheid");
    EXPECT_EQ(datensatz->getXml(), "<Ravlin>\r\n\xC3\xA4</Ravlin>");
    std::remove(path.c_str());
    EXPECT_THROW(Datensatz::fromFile(path, "UZBescheid"), std::runtime_error);
    // A directory is refused with the same exception type as the file that was just removed.
    EXPECT_THROW(Datensatz::fromFile(::testing::TempDir(), "UZBescheid"), std::runtime_error);
}

TEST(FileSystemObjectTest, ReadsRegularFilesOnly) {
    const std::string path = ::testing::TempDir() + "fso_test.txt";
    std::ofstream(path, std::ios::binary) << "Inhalt";
    FileSystemObject file;
    file.setPath(path);
    EXPECT_EQ(file.getPath(), path);
    // The marker text shows whether readFile wrote to its output; after a failed read it must
    // still be there.
    std::string content = "unchanged";
    EXPECT_TRUE(file.readFile(content));
    EXPECT_EQ(content, "Inhalt");
    std::remove(path.c_str());
    content = "unchanged";
    EXPECT_FALSE(file.readFile(content));
    // The same object is pointed at a directory, which readFile refuses without touching the
    // output.
    file.setPath(::testing::TempDir());
    EXPECT_FALSE(file.readFile(content));
    EXPECT_EQ(content, "unchanged");
}

} // namespace
