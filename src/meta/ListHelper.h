#pragma once

#include <utility>
#include <vector>

#include "engine/core/GameError.h"

namespace clamber {

// Pools take from the back of their lists. An empty list is a caller's mistake and fails loudly.
class ListHelper {
public:
    template <class T>
    static T& GetLast(std::vector<T>& list) {
        RequireItems(list);
        return list[list.size() - 1];
    }
    template <class T>
    static T GetAndRemoveLast(std::vector<T>& list) {
        RequireItems(list);
        T last = std::move(list[list.size() - 1]);
        list.pop_back();
        return last;
    }

private:
    template <class T>
    static void RequireItems(const std::vector<T>& list) {
        if (list.empty()) {
            throw engine::GameError("The list is empty");
        }
    }
};

}  // namespace clamber
