/*
 * Works out which cards belong to a page and how many pages there are, from plain counts and with
 * no state.
 */
#include "ui/menu/SorterElementsOnPage.h"

#include <algorithm>

namespace clamber {

int32_t SorterElementsOnPage::GetIndexFirstCard(int32_t page, int32_t countElementsOnPage) {
    return countElementsOnPage * (page - 1);
}

int32_t SorterElementsOnPage::GetCountCardsOnPage(int32_t firstElementIndex, int32_t countElementsOnPage,
                                                  int32_t countElements) {
    // The last page may be short: of 23 cards at 10 a page, page 3 starts at 20 and holds 3. Past
    // the end this goes negative, and GetCardIndexesByPage then returns an empty list.
    return std::min(countElementsOnPage, countElements - firstElementIndex);
}

std::vector<int32_t> SorterElementsOnPage::GetCardIndexesByPage(int32_t page, int32_t countElements,
                                                                int32_t countElementsOnPage) {
    const int32_t first = GetIndexFirstCard(page, countElementsOnPage);
    const int32_t count = GetCountCardsOnPage(first, countElementsOnPage, countElements);
    std::vector<int32_t> indexes;
    for (int32_t i = 0; i < count; ++i) {
        indexes.push_back(first + i);
    }
    return indexes;
}

int32_t SorterElementsOnPage::GetPagesCount(int32_t countElements, int32_t countElementsOnPage) {
    if (countElements <= 0 || countElementsOnPage <= 0) {
        return 0;
    }
    // Rounds up, so a part-filled page counts: (23 + 9) / 10 is 3.
    return (countElements + countElementsOnPage - 1) / countElementsOnPage;
}

}  // namespace clamber
