// E-mail addresses: the syntax at its length limits, the top-level domain looked up in any case, and the
// embedded list with its counts.
#include "rules/verifier/EMailVerifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/verifier/TopLevelDomainListe.h"
#include "rules/verifier/TopLevelDomainSet.h"

namespace ravlinrules_52_0 {
namespace {

// Checks addresses in two steps that share the error id 501: the syntax must match, and the last
// label must be in the embedded list of top-level domains. Tables of address and expected id go
// through one helper, grouped by domain labels, local part and lookup. The last test leaves the
// verifier aside and compares the list text with the set built from it, so a changed list needs
// new counts there.
struct EMailFall {
    std::string wert;
    int fehlerId;
};

void pruefeFaelle(const std::vector<EMailFall>& faelle)
{
    const EMailVerifier verifier;
    for (const EMailFall& fall : faelle) {
        EXPECT_EQ(fall.fehlerId, verifier.check(fall.wert, nullptr)) << fall.wert;
    }
}

// One letter, 61 digits and one letter make 63 characters, the longest label admitted; the next
// constant is one longer.
const std::string LABEL_63 = "q" + std::string(61, '7') + "z";
const std::string LABEL_64 = "q" + std::string(62, '7') + "z";

TEST(EMailVerifierTest, LabelsAtTheirLengthLimits)
{
    pruefeFaelle({
        {"hanna@" + LABEL_63 + ".de", 0},
        {"hanna@" + LABEL_64 + ".de", 501},
        {"hanna@ostwerk." + LABEL_63, 501},
        {"hanna@a.de", 0},
        {"hanna@ostwerk.de", 0},
        {"hanna@ost-werk.de", 0},
        {"hanna@ost--werk.de", 0},
        {"hanna@-ostwerk.de", 501},
        {"hanna@ostwerk-.de", 501},
        {"hanna@ostwerk.de-", 501},
        {"hanna@ostwerk..de", 501},
        {"hanna@.ostwerk.de", 501},
        {"hanna@ostwerk.de.", 501},
        {"hanna@", 501},
        {"@ostwerk.de", 501},
        // a long domain of many labels is still one match
        {"hanna@" + [] {
             std::string labels;
             // 200 labels of 63 characters, each with a dot, put 12800 characters before "de"; the
             // domain as a whole has no limit at that length.
             for (int i = 0; i < 200; ++i) {
                 labels += LABEL_63 + ".";
             }
             return labels;
         }() + "de",
         0},
    });
}

// Dots may stand anywhere before the "@", even alone, and 5000 characters are not too many.
// Quotes, blanks and non-ASCII letters are refused.
TEST(EMailVerifierTest, LocalPart)
{
    pruefeFaelle({
        {"h@ostwerk.de", 0},
        {"a.b!c#d$e%f&g'h*i+j/k=l?m^n_o`p{q|r}s~t-u@ostwerk.de", 0},
        {std::string(5000, 'h') + "@ostwerk.de", 0},
        {"..@ostwerk.de", 0},
        {"han na@ostwerk.de", 501},
        {"han\"na@ostwerk.de", 501},
        {"hanna@quirl@ostwerk.de", 501},
        {"h\xc3\xa4nna@ostwerk.de", 501},
        {"hanna@ostwerk.de\xff", 501},
        {"h\xc3" "anna@ostwerk.de", 501},
        {"hanna@ostwerk.de\n", 501},
        {"", 501},
    });
}

TEST(EMailVerifierTest, OnlyTheLastLabelIsLookedUpInAnyCase)
{
    pruefeFaelle({
        {"hanna@ostwerk.com", 0},
        {"hanna@ostwerk.COM", 0},
        {"hanna@ostwerk.CoM", 0},
        {"hanna@OSTWERK.ZZQX.de", 0},
        {"hanna@ostwerk.zzqx", 501},
        {"hanna@de.zzqx", 501},
        // a single label after "@" is the label looked up
        {"postmeister@com", 0},
        {"postmeister@zzqx", 501},
        // internationalised domains only in their ASCII form, prefix in either case
        {"hanna@ostwerk.xn--p1ai", 0},
        {"hanna@ostwerk.XN--P1AI", 0},
        {"hanna@ostwerk.xn--vermgensberatung-pwb", 0},
        {"hanna@ostwerk.\xd1\x80\xd1\x84", 501},
        // first and last name of the list
        {"hanna@ostwerk.aaa", 0},
        {"hanna@ostwerk.zw", 0},
    });
}

TEST(EMailVerifierTest, EmbeddedListAndItsSet)
{
    const std::string_view liste = topLevelDomainListe();
    EXPECT_EQ(10066u, liste.size());
    EXPECT_EQ(0u, liste.find("# Version 2021042200, Last Updated Thu Apr 22 07:07:01 2021 UTC\nAAA\n"));
    // The text ends with "ZW" and no line feed, so the last match starts three characters before
    // the end.
    EXPECT_EQ(liste.size() - 3, liste.rfind("\nZW"));
    // Starts at 1 for the header line, which the next search position skips.
    std::size_t zeilen = 1;
    std::size_t laengste = 0;
    std::size_t anfang = liste.find('\n') + 1;
    while (anfang < liste.size()) {
        std::size_t ende = liste.find('\n', anfang);
        // The last name has no line feed after it; without this replacement the loop would never
        // reach the end of the text properly.
        ende = ende == std::string_view::npos ? liste.size() : ende;
        const std::string_view name = liste.substr(anfang, ende - anfang);
        EXPECT_EQ(std::string_view::npos, name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-")) << name;
        laengste = std::max(laengste, name.size());
        ++zeilen;
        anfang = ende + 1;
    }
    // One header line and 1498 names; the set below has the same 1498, so no name occurs twice.
    EXPECT_EQ(1499u, zeilen);
    // "xn--vermgensberatung-pwb", accepted above, has this length.
    EXPECT_EQ(24u, laengste);

    const TopLevelDomainSet& set = topLevelDomainSet();
    EXPECT_EQ(1498u, set.size());
    EXPECT_EQ(1u, set.count("de"));
    // The set holds lower-case names only, so a caller must convert a label before looking it up.
    EXPECT_EQ(0u, set.count("DE"));
    EXPECT_EQ(0u, set.count(""));
    EXPECT_EQ(0u, set.count("# version 2021042200, last updated thu apr 22 07:07:01 2021 utc"));
    EXPECT_EQ(1498u, baueTopLevelDomainSet().size());
}

} // namespace
} // namespace ravlinrules_52_0
