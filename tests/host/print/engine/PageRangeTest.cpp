/*
 * Checks page ranges against a table of page number, page count and blank flag, then lists texts
 * the parser must refuse.
 */
#include "host/print/engine/PageRange.h"

#include "host/print/engine/EngineError.h"

#include <gtest/gtest.h>

namespace tovi::print2::engine {
namespace {

TEST(PageRange, CoversTable)
{
    // L stands for the last page, so it covers page 1 of 1. A blank page is covered by leere but
    // not by 1-, although its number lies in that range.
    const struct {
        const char* range;
        int page;
        int pageCount;
        bool blank;
        bool covered;
    } cases[] = {
        {"1", 1, 3, false, true},   {"1", 2, 3, false, false}, {"1-", 3, 3, false, true},
        {"2-", 1, 3, false, false}, {"2-", 2, 3, false, true}, {"2-3", 3, 3, false, true},
        {"2-3", 4, 4, false, false}, {"L", 3, 3, false, true}, {"L", 1, 3, false, false},
        {"L", 1, 1, false, true},   {"leere", 2, 3, true, true}, {"leere", 2, 3, false, false},
        {"1-", 2, 3, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageRange::parse(c.range).covers(c.page, c.pageCount, c.blank), c.covered)
            << c.range << " page " << c.page;
    }
}

TEST(PageRange, RefusesOtherTexts)
{
    // Pages count from 1, a range may not run backwards, the L must be upper case and a leading
    // space is not skipped.
    for (const char* text : {"", "0", "-", "-2", "3-2", "1-2-3", "x", "l", "12345", " 1"}) {
        EXPECT_THROW(PageRange::parse(text), TemplateError) << text;
    }
}

} // namespace
} // namespace tovi::print2::engine
