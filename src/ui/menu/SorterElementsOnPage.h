#pragma once

#include <cstdint>
#include <vector>

namespace clamber {

// The paging arithmetic of the roadmap's cards. Pages are numbered from 1, cards from 0.
class SorterElementsOnPage {
public:
    static int32_t GetIndexFirstCard(int32_t page, int32_t countElementsOnPage);
    static int32_t GetCountCardsOnPage(int32_t firstElementIndex, int32_t countElementsOnPage, int32_t countElements);
    static std::vector<int32_t> GetCardIndexesByPage(int32_t page, int32_t countElements, int32_t countElementsOnPage);
    // 0 when either count is 0 or less.
    static int32_t GetPagesCount(int32_t countElements, int32_t countElementsOnPage);
};

}  // namespace clamber
