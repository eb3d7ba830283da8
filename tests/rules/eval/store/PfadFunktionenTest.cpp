// Depth, leading steps, first step and parent of field paths.
#include "rules/eval/store/PfadFunktionen.h"

#include <gtest/gtest.h>

#include <string>

namespace ravlinrules_52_0 {
namespace {

// Depth is the number of steps less one, so a path of three steps has depth 2.
TEST(PfadFunktionen, DepthCountsLayersFromZero)
{
    EXPECT_EQ(getPathDepth("/Hof"), 0);
    EXPECT_EQ(getPathDepth("/Hof/Kind/Nr"), 2);
    EXPECT_EQ(getPathDepth(""), -1);
}

TEST(PfadFunktionen, PrefixEndsBeforeStepNPlusTwo)
{
    struct Fall {
        std::string pfad;
        std::size_t n;
        std::string erwartet;
    };
    // The second argument is a depth: 0 keeps one step, 1 keeps two. A depth beyond the end, such
    // as 7 for three steps, returns the whole path and does not fail.
    const Fall faelle[] = {
        {"/Hof/Kind/Nr", 0, "/Hof"},   {"/Hof/Kind/Nr", 1, "/Hof/Kind"}, {"/Hof/Kind/Nr", 2, "/Hof/Kind/Nr"},
        {"/Hof/Kind/Nr", 7, "/Hof/Kind/Nr"}, {"/Hof", 0, "/Hof"},       {"", 0, ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(pfadPraefix(fall.pfad, fall.n), fall.erwartet) << fall.pfad << " " << fall.n;
    }
}

// The step lies between two slashes, so "/Hof" gives nothing here, while formularDesPfads accepts
// it.
TEST(PfadFunktionen, FirstStepNeedsASecondSlash)
{
    EXPECT_EQ(ersterSchritt("/Hof/Kind/Nr"), "Hof");
    EXPECT_EQ(ersterSchritt("/Hof"), "");
    EXPECT_EQ(ersterSchritt(""), "");
}

TEST(PfadFunktionen, FormIsTheFirstStepWithOrWithoutASecond)
{
    EXPECT_EQ(formularDesPfads("/Hof/Kind/Nr"), "Hof");
    EXPECT_EQ(formularDesPfads("/Hof"), "Hof");
    EXPECT_EQ(formularDesPfads("/"), "");
    EXPECT_EQ(formularDesPfads(""), "");
}

// A top-level path has an empty parent, which can end a walk upwards.
TEST(PfadFunktionen, ParentIsTheTextBeforeTheLastSlash)
{
    EXPECT_EQ(elternPfad("/Hof/Kind/Nr"), "/Hof/Kind");
    EXPECT_EQ(elternPfad("/Hof"), "");
    EXPECT_EQ(elternPfad("Hof"), "");
}

} // namespace
} // namespace ravlinrules_52_0
