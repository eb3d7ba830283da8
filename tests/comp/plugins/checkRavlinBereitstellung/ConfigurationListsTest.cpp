/*
 * Checks the expected configuration list of each service, entry by entry, and the lookup that
 * finds a list by its registration key. The expected lists all start from one common list, to
 * which two of the three add full validation and their own size limits. The lookup tests compare
 * addresses and not contents, so configurationFor must hand out the very objects that the getters
 * return.
 */
#include "comp/plugins/checkRavlinBereitstellung/ConfigurationLists.h"

#include <gtest/gtest.h>

using namespace tovi::oxa2;
using namespace tovi::ravlinbereitstellung;

namespace {

const ConfigurationList kCommon = {
    {"isBetaVersion", "false"},
    {"verfahren", "RavlinBereitstellung"},
    {"allowNonAuthenticatedTransmission", "false"},
    {"allowAuthenticatedTransmission", "true"},
    {"allowToviCheckXml", "true"},
    {"allowPrinting", "true"},
    {"validReceiver", "C"},
};

ConfigurationList withSizes(const char* maxCompressedSize, const char* maxInputSize) {
    ConfigurationList list = kCommon;
    list.insert(list.end(), {{"validateXmlFull", "true"},
                             {"maxCompressedSize", maxCompressedSize},
                             {"maxInputSize", maxInputSize}});
    return list;
}

TEST(ConfigurationListsTest, EachKeyHasItsListInOrder) {
    EXPECT_EQ(configurationBescheidMitteilung(), withSizes("524288000", "471859200"));
    EXPECT_EQ(configurationAntwort(), withSizes("62914560", "56623104"));
    EXPECT_EQ(configurationKurzmitteilung(), kCommon);
}

TEST(ConfigurationListsTest, FindsTheListOfARegistrationKeyOnly) {
    EXPECT_EQ(configurationFor("RavlinBereitstellung"), &configurationBescheidMitteilung());
    EXPECT_EQ(configurationFor("UZAntwort"), &configurationAntwort());
    EXPECT_EQ(configurationFor("UZKurzmitteilung"), &configurationKurzmitteilung());
    // The data types UZBescheid and UZMitteilung are no registration keys, and upper and lower
    // case count: uzantwort finds nothing.
    for (const char* other : {"UZBescheid", "UZMitteilung", "uzantwort", ""}) {
        EXPECT_EQ(configurationFor(other), nullptr) << other;
    }
}

} // namespace
