/*
 * Checks the identifier made of a path name, a list of indices and a USB: construction, copying,
 * setters, equality and ordering. Reading through the IIdentifier interface and cloning must give
 * an equal identifier. The order compares name, then USB, then indices, and the tests prove it on
 * neighbours of an ascending list.
 */
#include "rules/eval/identifiers/RtExternalIdentifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using Ext = RtExternalIdentifier;

TEST(RtExternalIdentifierTest, ConstructorsKeepNameIndicesAndUsb)
{
    // With two plain numbers before the USB, 3 and 4 become the indices and 7 the USB.
    const Ext two("/Kunde/Betrag", 3, 4, 7);
    EXPECT_EQ("/Kunde/Betrag", two.getName());
    EXPECT_EQ((std::vector<std::int32_t>{3, 4}), two.getIndices());
    EXPECT_EQ(7, two.getUsb());

    const Ext moved("/Kunde/Betrag", {1, 1});
    EXPECT_EQ(IndexCode::None, moved.getUsb());

    const IIdentifier& base = two;
    const Ext read(base);
    EXPECT_EQ(two, read);

    // clone hands ownership to the caller, hence the unique_ptr.
    const std::unique_ptr<IIdentifier> clone(base.clone());
    EXPECT_EQ(two, Ext(*clone));
}

TEST(RtExternalIdentifierTest, SettersChangeOnlyTheirPart)
{
    Ext id("/Kunde/Betrag", {1, 1}, 2);
    // Taken before the setters run, so it shows that copies do not share their indices or USB.
    const Ext copy(id);
    id.setUsb(5);
    id.setIndices({9});
    EXPECT_EQ(5, id.getUsb());
    EXPECT_EQ((std::vector<std::int32_t>{9}), id.getIndices());
    EXPECT_EQ(2, copy.getUsb());
    EXPECT_EQ((std::vector<std::int32_t>{1, 1}), copy.getIndices());
}

TEST(RtExternalIdentifierTest, EqualityNeedsNameUsbAndEveryIndex)
{
    const Ext base("/A/B", {1, 2}, 3);
    EXPECT_EQ(base, Ext("/A/B", {1, 2}, 3));
    EXPECT_NE(base, Ext("/A/C", {1, 2}, 3));
    EXPECT_NE(base, Ext("/A/B", {1, 2}, 4));
    EXPECT_NE(base, Ext("/A/B", {1, 3}, 3));
    // An additional index counts as a difference even if its value is 0.
    EXPECT_NE(base, Ext("/A/B", {1, 2, 0}, 3));
}

TEST(RtExternalIdentifierTest, OrdersByTextThenUsbThenIndices)
{
    // Each row orders strictly before the next.
    const std::vector<Ext> ascending = {
        Ext("/A", {9}, 9),
        Ext("/AB", {1}, -2),
        Ext("/B", {1}, -2),   // plain text order: "/AB" < "/B" whatever the lengths
        Ext("/B", {5}, 1),    // the USB before the indices
        Ext("/B", {-4}, 2),   // signed USB and indices
        Ext("/B", {1}, 2),
        Ext("/B", {1, -1}, 2), // a proper prefix first
        Ext("/B", {2}, 2),
        Ext("/b", {1}, -2),
    };
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        SCOPED_TRACE(i);
        // Both directions are checked, so two rows that compare as equal would fail as well.
        EXPECT_TRUE(ascending[i] < ascending[i + 1]);
        EXPECT_FALSE(ascending[i + 1] < ascending[i]);
    }
    EXPECT_FALSE(ascending[3] < ascending[3]);
}

TEST(RtExternalIdentifierTest, NamesCompareAsUnsignedBytes)
{
    // "Z" is 0x5a and the other name continues with 0xc3. Compared as signed characters, 0xc3
    // would be negative and sort first.
    EXPECT_TRUE(Ext("/Z", {1}) < Ext("/\xc3\xa4", {1}));
}

} // namespace
} // namespace ravlinrules_52_0
