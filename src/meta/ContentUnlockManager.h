/*
 * Answers which ids are owned from a list held in memory and backed by a file. Construct must come
 * first, because the first query, unlock or explicit initialization loads the list through the
 * serializer and throws without one. Loading publishes the stored ids on the same subject that
 * later carries new ones, so a subscriber needs just one handler.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/reactive/Subject.h"
#include "meta/BinarySerializer.h"
#include "meta/ContentUnlockManagerData.h"
#include "meta/IContentUnlockManager.h"
#include "meta/ISaveService.h"

namespace clamber {

// The owned list, file "BoughtItems". Loaded on first use, so that whoever subscribes to OnUnlocked before
// then hears every owned id.
class ContentUnlockManager final : public IContentUnlockManager {
public:
    static constexpr std::string_view Filename = "BoughtItems";

    ContentUnlockManager() = default;
    ContentUnlockManager(const ContentUnlockManager&) = delete;
    ContentUnlockManager& operator=(const ContentUnlockManager&) = delete;

    void Construct(std::shared_ptr<BinarySerializer> serializer, std::shared_ptr<ISaveService> saveService);

    bool IsUnlocked(const std::string& tag) override;
    void Unlock(const std::string& tag) override;
    engine::IObservable<std::string>& OnUnlocked() override { return _onUnclocked; }
    void InitializeIfNeeded() override;

private:
    void ReloadSave();

    std::shared_ptr<BinarySerializer> _serializer;
    std::shared_ptr<ISaveService> _saveService;
    // Empty means not loaded yet, which differs from a loaded list with nothing owned.
    std::optional<ContentUnlockManagerData> _data;
    engine::Subject<std::string> _onUnclocked;
};

}  // namespace clamber
