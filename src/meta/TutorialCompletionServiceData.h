/*
 * Defines a record of two flags that are loaded and saved together.
 */
#pragma once

#include <tuple>

#include "engine/serialization/NrbfRecord.h"

namespace clamber {

// File "TutorialCompletion".
struct TutorialCompletionServiceData {
    bool IsCompleted = false;
    bool IsNotified = false;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"TutorialCompletionService+Data"};
    // Pairs each stored name with its member. The strings are separate from the C++ identifiers,
    // so renaming a member doesn't require changing its string.
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"IsCompleted", &TutorialCompletionServiceData::IsCompleted},
                          engine::NrbfField{"IsNotified", &TutorialCompletionServiceData::IsNotified}};
    }
    bool operator==(const TutorialCompletionServiceData&) const = default;
};

}  // namespace clamber
