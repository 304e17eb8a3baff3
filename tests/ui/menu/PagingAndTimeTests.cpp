/*
 * Checks, with tables of inputs and expected results, how minutes are written as hours and how a
 * number of cards is split into pages.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/menu/SorterElementsOnPage.h"
#include "ui/menu/TimeFormatter.h"

namespace clamber {
namespace {

TEST(TimeFormatterTest, WritesWholeHoursAndTwoDigitMinutes) {
    // Hours don't wrap at a day: 1500 minutes are 25 * 60, so "25:00".
    const std::pair<int32_t, const char*> cases[] = {{0, "0:00"},  {59, "0:59"},    {60, "1:00"},
                                                     {61, "1:01"}, {1439, "23:59"}, {1500, "25:00"}};
    for (const auto& [minutes, expected] : cases) {
        EXPECT_EQ(TimeFormatter::FormatMinutesAsHoursAndMinutes(minutes), expected) << minutes << " minutes";
    }
}

TEST(SorterElementsOnPageTest, CountsPagesRoundingUp) {
    struct Case {
        int32_t elements, onPage, pages;
    };
    // 20 cards at 9 a page fill two pages and leave 2 for a third. A negative card count or a page
    // size of zero or less gives 0 pages.
    const Case cases[] = {{0, 9, 0}, {9, 9, 1}, {10, 9, 2}, {20, 9, 3}, {-1, 9, 0}, {5, 0, 0}, {5, -3, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SorterElementsOnPage::GetPagesCount(c.elements, c.onPage), c.pages)
            << c.elements << " cards, " << c.onPage << " a page";
    }
}

TEST(SorterElementsOnPageTest, APageHoldsItsShareOfTheCards) {
    struct Case {
        int32_t page, elements;
        std::vector<int32_t> indexes;
    };
    // Pages count from 1 but indexes from 0, so page 3 of 20 starts at (3 - 1) * 9 = 18 and ends
    // at 19. A page past the last card is empty.
    const Case cases[] = {{1, 20, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {3, 20, {18, 19}}, {2, 9, {}}, {1, 4, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        EXPECT_EQ(SorterElementsOnPage::GetCardIndexesByPage(c.page, c.elements, 9), c.indexes)
            << "page " << c.page << " of " << c.elements << " cards";
    }
}

}  // namespace
}  // namespace clamber
