// The date, text and different-values combiners fed directly.
#include <gtest/gtest.h>

#include "ValueTestSupport.h"
#include "rules/eval/values/DateCombiner.h"
#include "rules/eval/values/FirstValueCombinerDate.h"
#include "rules/eval/values/FirstValueCombinerString.h"
#include "rules/eval/values/NumberOfDifferentValuesCombiner.h"

namespace ravlinrules_52_0 {
namespace {

using namespace testing;

// Takes both date combiners through the same steps: nothing added, three plain dates, then marks.
// Marks travel beside the date, so a marked result can still return its time.
TEST(DateCombinerTest, LatestAndEarliestWithMarks)
{
    DateCombiner::MaxValueCombiner spaetestes;
    DateCombiner::MinValueCombiner fruehestes;
    for (Combiner<OXADate, OXADate>* c : {static_cast<Combiner<OXADate, OXADate>*>(&spaetestes),
                                          static_cast<Combiner<OXADate, OXADate>*>(&fruehestes)}) {
        // With nothing added there is no value, yet the result is not marked empty; the two states
        // have to be told apart.
        EXPECT_FALSE(c->result(false).hasValue());
        EXPECT_FALSE(c->result(false).isEmpty());
        // The earliest date stands in the middle and the latest at the end, so a combiner that
        // kept the first date would fail the comparisons below.
        for (const OXADate& d : {datum(5, 3, 2024), datum(1, 2, 2024), datum(9, 9, 2024)}) {
            c->add(d, nullptr, true);
        }
        EXPECT_FALSE(c->result(false).isEmpty());
        EXPECT_TRUE(c->result(true).isEmpty());
        EXPECT_TRUE(c->missingResult().isMissing());
    }
    EXPECT_EQ(spaetestes.result(false).getTime(), zeit(9, 9, 2024));
    EXPECT_EQ(fruehestes.result(false).getTime(), zeit(1, 2, 2024));
    EXPECT_EQ(spaetestes.result(true).getTime(), zeit(9, 9, 2024));

    spaetestes.setUndetermined(nullptr);
    EXPECT_TRUE(spaetestes.result(false).isEmpty());

    // An empty date contributes its mark and nothing else: the earliest date stays 1 February.
    fruehestes.add(OXADate::emptyDate(), nullptr, true);
    EXPECT_TRUE(fruehestes.result(false).isEmpty());
    EXPECT_EQ(fruehestes.result(false).getTime(), zeit(1, 2, 2024));

    DateCombiner::MaxValueCombiner mitFehlendem;
    // The missing date sits between two real ones, so its mark has to survive a later valid add.
    // Passing true to result sets the empty mark in addition and does not replace the missing one.
    mitFehlendem.add(datum(1, 1, 2024), nullptr, true);
    mitFehlendem.add(OXADate::missingDate(), nullptr, true);
    mitFehlendem.add(datum(2, 1, 2024), nullptr, true);
    EXPECT_TRUE(mitFehlendem.result(false).isMissing());
    EXPECT_TRUE(mitFehlendem.result(true).isMissing());
    EXPECT_TRUE(mitFehlendem.result(true).isEmpty());
}

// Unlike the latest and earliest combiners, this one closes at the first real date: marks that
// came before it stay, marks that come after it are dropped.
TEST(FirstValueCombinerDateTest, MarksCountOnlyBeforeTheFirstDate)
{
    FirstValueCombinerDate fehltZuerst;
    fehltZuerst.add(OXADate::missingDate(), nullptr, false);
    fehltZuerst.add(datum(3, 3, 2024), nullptr, false);
    EXPECT_TRUE(fehltZuerst.result(false).isMissing());

    FirstValueCombinerDate leerZuerst;
    // The empty date leaves its mark but does not take the place of the first value, which is 3
    // March; 4 April is then ignored.
    leerZuerst.add(OXADate::emptyDate(), nullptr, false);
    leerZuerst.add(datum(3, 3, 2024), nullptr, false);
    leerZuerst.add(datum(4, 4, 2024), nullptr, false);
    EXPECT_EQ(leerZuerst.result(false).getTime(), zeit(3, 3, 2024));
    EXPECT_TRUE(leerZuerst.result(false).isEmpty());

    FirstValueCombinerDate datumZuerst;
    datumZuerst.add(datum(3, 3, 2024), nullptr, false);
    datumZuerst.add(OXADate::missingDate(), nullptr, false);
    datumZuerst.add(OXADate::emptyDate(), nullptr, false);
    // An undetermined value is dropped too once a date is held. Passing true to result still adds
    // the empty mark.
    datumZuerst.setUndetermined(nullptr);
    EXPECT_EQ(datumZuerst.result(false).getTime(), zeit(3, 3, 2024));
    EXPECT_FALSE(datumZuerst.result(false).isEmpty());
    EXPECT_FALSE(datumZuerst.result(false).isMissing());
    EXPECT_TRUE(datumZuerst.result(true).isEmpty());

    FirstValueCombinerDate nichts;
    EXPECT_FALSE(nichts.result(false).isEmpty());
    nichts.setUndetermined(nullptr);
    EXPECT_FALSE(nichts.result(false).hasValue());
    EXPECT_TRUE(nichts.result(false).isEmpty());
    EXPECT_TRUE(nichts.missingResult().isMissing());
}

// The first text is handed back with the marks it arrived with, and later texts change nothing.
TEST(FirstValueCombinerStringTest, FirstNonEmptyTextAsItCame)
{
    FirstValueCombinerString combiner;
    EXPECT_TRUE(combiner.result(false).isEmpty());
    EXPECT_FALSE(combiner.result(true).hasValue());
    combiner.add(OXAString::emptyString(), nullptr, false);
    combiner.add(OXAString("", false, false), nullptr, false);
    combiner.setUndetermined(nullptr);
    EXPECT_TRUE(combiner.result(false).isEmpty());
    // Quendel carries the missing mark and is taken all the same. From here on result(true)
    // returns it without the empty mark that the date version adds.
    combiner.add(OXAString("Quendel", false, true), nullptr, false);
    combiner.add(OXAString("Harbik", false, false), nullptr, false);
    EXPECT_EQ(combiner.result(false).getText(), "Quendel");
    EXPECT_TRUE(combiner.result(true).isMissing());
    EXPECT_FALSE(combiner.result(true).isEmpty());
    EXPECT_TRUE(combiner.missingResult().isMissing());
}

// The count carries direction marks: an empty text is not counted, but it marks the count as
// possibly larger.
TEST(NumberOfDifferentValuesCombinerTest, TextsCountOnceAndEmptyOnesRaise)
{
    NumberOfDifferentValuesCombiner<OXAString> combiner;
    for (const OXAString& s : {OXAString("A", false, false), OXAString("A", false, false), OXAString::emptyString()}) {
        combiner.add(s, nullptr, true);
    }
    // A, A and an empty text give 1 marked L. Passing true adds the other direction, hence LS.
    const OXARationalNumber anzahl = combiner.result(false);
    EXPECT_TRUE(anzahl.getValue() == RationalNumber(1));
    EXPECT_EQ(marksOf(anzahl), L);
    EXPECT_EQ(marksOf(combiner.result(true)), LS);

    // A counted value marked empty or missing marks the count.
    combiner.add(OXAString("B", true, false), nullptr, true);
    EXPECT_EQ(marksOf(combiner.result(false)), LS);
    // A, B and C make three. C is counted although it is marked missing, and its mark passes to
    // the count.
    combiner.add(OXAString("C", false, true), nullptr, true);
    EXPECT_TRUE(combiner.result(false).isMissing());
    EXPECT_TRUE(combiner.result(false).getValue() == RationalNumber(3));
    EXPECT_TRUE(combiner.missingResult().isMissing());
}

TEST(NumberOfDifferentValuesCombinerTest, DatesByTimeAndMarks)
{
    NumberOfDifferentValuesCombiner<OXADate> combiner;
    EXPECT_TRUE(combiner.result(false).getValue() == RationalNumber(0));
    EXPECT_EQ(marksOf(combiner.result(false)), KEINE);
    combiner.add(datum(1, 1, 2024), nullptr, true);
    combiner.add(datum(1, 1, 2024), nullptr, true);
    combiner.add(datum(2, 1, 2024), nullptr, true);
    EXPECT_TRUE(combiner.result(false).getValue() == RationalNumber(2));
    EXPECT_EQ(marksOf(combiner.result(false)), KEINE);
    // Dates without value are never put into the ordered set.
    combiner.add(OXADate::withoutValue(), nullptr, true);
    // A missing date marks the count L; unlike the missing text above, it does not make the count
    // itself missing.
    combiner.add(OXADate::missingDate(), nullptr, true);
    EXPECT_TRUE(combiner.result(false).getValue() == RationalNumber(2));
    EXPECT_EQ(marksOf(combiner.result(false)), L);
    EXPECT_FALSE(combiner.result(false).isMissing());
}

TEST(NumberOfDifferentValuesCombinerTest, NumbersByValueWithInvalidOnesAsOneValue)
{
    // Seven adds give four values: 0.5 and 2/4 are one number, 3 occurs twice, the two invalid
    // numbers are one, and -1 stands alone.
    NumberOfDifferentValuesCombiner<OXARationalNumber> combiner;
    for (const OXARationalNumber& x : {zahl("0.5"), OXARationalNumber(RationalNumber(2, 4), false, false, false, false),
                                       zahl("3"), OXARationalNumber::invalidNumber(), zahl("-1"),
                                       OXARationalNumber::invalidNumber(), zahl("3")}) {
        combiner.add(x, nullptr, true);
    }
    EXPECT_TRUE(combiner.result(false).getValue() == RationalNumber(4));
    EXPECT_EQ(marksOf(combiner.result(false)), KEINE);

    combiner.add(OXARationalNumber::emptyNumber(), nullptr, true);
    EXPECT_TRUE(combiner.result(false).getValue() == RationalNumber(4));
    EXPECT_EQ(marksOf(combiner.result(false)), L);
}

} // namespace
} // namespace ravlinrules_52_0
