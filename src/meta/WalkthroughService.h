#pragma once

#include <memory>
#include <string_view>

#include "meta/BinarySerializer.h"
#include "meta/IWalkthroughService.h"
#include "meta/WalkthroughServiceData.h"

namespace clamber {

// Keeps the last level played in "Walkthrough".
class WalkthroughService final : public IWalkthroughService {
public:
    static constexpr std::string_view Filename = "Walkthrough";

    // Loads the record; without one nothing is stored (Level -1) and nothing is written.
    void Construct(std::shared_ptr<BinarySerializer> serializer);

    bool HasSave() override { return _data.Level != -1; }
    std::pair<std::string, int32_t> GetLastPlayedLevel() override;
    void SetLastPlayedLevel(const std::string& roadmap, int32_t level) override;

private:
    std::shared_ptr<BinarySerializer> _serializer;
    WalkthroughServiceData _data;
};

}  // namespace clamber
