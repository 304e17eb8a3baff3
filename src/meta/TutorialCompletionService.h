/*
 * Offers two tutorial flags as observable values backed by one saved record. Construct must run
 * before either mark method, which otherwise throws; the flags can be read earlier and are false
 * then.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/reactive/ReactiveProperty.h"
#include "meta/BinarySerializer.h"
#include "meta/ITutorialCompletionService.h"
#include "meta/TutorialCompletionServiceData.h"

namespace clamber {

// Keeps the first tutorial's two flags in "TutorialCompletion".
class TutorialCompletionService final : public ITutorialCompletionService {
public:
    static constexpr std::string_view Filename = "TutorialCompletion";

    TutorialCompletionService() = default;
    TutorialCompletionService(const TutorialCompletionService&) = delete;
    TutorialCompletionService& operator=(const TutorialCompletionService&) = delete;

    // Loads the flags; without a file both are false and nothing is written.
    void Construct(std::shared_ptr<BinarySerializer> serializer);

    // Callers get the read-only interface, so changes go through the mark methods and are saved
    // first.
    engine::IReadOnlyReactiveProperty<bool>& IsCompleted() override { return _isCompleted; }
    engine::IReadOnlyReactiveProperty<bool>& IsNotified() override { return _isNotified; }
    void MarkCompleted() override;
    void MarkNotified() override;

private:
    void Save(const TutorialCompletionServiceData& data);

    // Null until Construct, which is how Save detects a service that isn't ready.
    std::shared_ptr<BinarySerializer> _serializer;
    // The record as last loaded or saved, and the base for the next change.
    TutorialCompletionServiceData _data;
    engine::ReactiveProperty<bool> _isCompleted{false};
    engine::ReactiveProperty<bool> _isNotified{false};
};

}  // namespace clamber
