/*
 * Checks the typed reading of a configuration list: the receiver kind, the allowed number of data
 * blocks and general unsigned numbers. Each has its own answer to absent or malformed values,
 * namely a default, an exception or a found flag. Some cases build a one-entry list, others use
 * the plug-in's own lists, so a change to those lists can fail tests here.
 */
#include "comp/tovioxa2/DataProcessingInfo.h"

#include "comp/plugins/checkRavlinBereitstellung/ConfigurationLists.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

using namespace tovi::oxa2;
using namespace tovi::ravlinbereitstellung;

namespace {

const ConfigurationList* const kPluginLists[] = {&configurationBescheidMitteilung(), &configurationAntwort(),
                                                 &configurationKurzmitteilung()};

// The built list also holds the isBetaVersion entry, so the key under test is never the first one.
DataProcessingInfo with(const std::string& key, const std::string& value) {
    return DataProcessingInfo(makeConfigurationList({{key, value}}));
}

TEST(DataProcessingInfoTest, KeepsItsOwnCopyOfTheList) {
    ConfigurationList list = makeConfigurationList({{"validReceiver", "C"}});
    const DataProcessingInfo info(list);
    // Emptying the source would show through if the object kept only a reference to it.
    list.clear();
    EXPECT_EQ(info.getConfiguration(), makeConfigurationList({{"validReceiver", "C"}}));
    DataProcessingInfo mutableInfo(makeConfigurationList({}));
    // The const and non-const accessors must return the same list object, not a copy.
    EXPECT_EQ(&mutableInfo.getConfiguration(), &static_cast<const DataProcessingInfo&>(mutableInfo).getConfiguration());
}

// An empty value counts like a missing key, so both give 'F'.
TEST(DataProcessingInfoTest, ValidReceiverIsTheFirstByteOrF) {
    EXPECT_EQ(with("validReceiver", "").getValidReceiver(), 'F');
    EXPECT_EQ(with("validReceiver", "LX").getValidReceiver(), 'L');
    EXPECT_EQ(with("other", "C").getValidReceiver(), 'F');
    for (const ConfigurationList* list : kPluginLists) {
        EXPECT_EQ(DataProcessingInfo(*list).getValidReceiver(), 'C');
    }
}

// Only a missing key gives the default of 1; a key with an empty value throws. 4294967295 is the
// largest value that fits in 32 bits, and one more is rejected. "-1" needs a check of its own,
// since boost::lexical_cast to an unsigned type accepts a minus sign and wraps the value.
TEST(DataProcessingInfoTest, AllowMultipleDataIsOneWhenAbsentAndStrictOtherwise) {
    for (const ConfigurationList* list : kPluginLists) {
        EXPECT_EQ(DataProcessingInfo(*list).getAllowMultipleData(), 1u);
    }
    EXPECT_EQ(with("allowMultipleData", "0").getAllowMultipleData(), 0u);
    EXPECT_EQ(with("allowMultipleData", "4294967295").getAllowMultipleData(), 4294967295u);
    for (const char* bad : {"-1", "abc", "4294967296", " 1", ""}) {
        EXPECT_THROW(with("allowMultipleData", bad).getAllowMultipleData(), boost::bad_lexical_cast) << bad;
        EXPECT_THROW(readAllowMultipleData(makeConfigurationList({{"allowMultipleData", bad}})),
                     boost::bad_lexical_cast)
            << bad;
    }
}

TEST(DataProcessingInfoTest, AllowMultipleDataReadsTheFirstOccurrence) {
    // The second value would throw if it were read, so the result also shows that the search stops
    // at the first key.
    const ConfigurationList list = makeConfigurationList({{"allowMultipleData", "3"}, {"allowMultipleData", "x"}});
    EXPECT_EQ(readAllowMultipleData(list), 3u);
}

// Unlike the reader above, this one does not throw on bad text: it returns 0 and clears the flag.
// Only the flag tells a real "0" from a failure.
TEST(DataProcessingInfoTest, GetUnsignedReportsWhetherItFoundANumber) {
    struct Case {
        const char* value;
        std::uint32_t number;
        bool found;
    };
    const Case cases[] = {{"17", 17, true}, {"abc", 0, false}, {"-5", 0, false}, {"", 0, false}, {"0", 0, true}};
    for (const Case& c : cases) {
        // Starts with the opposite of the expected flag, so a call that leaves it untouched fails.
        bool found = !c.found;
        EXPECT_EQ(with("maxInputSize", c.value).getUnsigned("maxInputSize", found), c.number) << c.value;
        EXPECT_EQ(found, c.found) << c.value;
    }
    bool found = true;
    EXPECT_EQ(DataProcessingInfo(configurationKurzmitteilung()).getUnsigned("maxInputSize", found), 0u);
    EXPECT_FALSE(found);
    EXPECT_EQ(DataProcessingInfo(configurationAntwort()).getUnsigned("maxInputSize", found), 56623104u);
    EXPECT_TRUE(found);
}

} // namespace
