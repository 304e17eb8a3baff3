#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "meta/BinarySerializer.h"
#include "meta/LevelsStatusDataData.h"

namespace clamber {

// The holder of the save file "Roadmaps": every roadmap's ratings by level index, in memory as on disk.
class LevelsStatusData {
public:
    static constexpr std::string_view Filename = "Roadmaps";

    // Loads the file, or starts empty (nothing is written until the first SetStars).
    explicit LevelsStatusData(std::shared_ptr<BinarySerializer> serializer);

    // Reading a level beyond the roadmap's list extends it in memory only; the next SetStars writes it.
    StarsCount GetStars(const std::string& roadmap, int32_t index);
    // Writes the whole record, even when the value is unchanged; a failed save throws and changes nothing.
    void SetStars(const std::string& roadmap, int32_t index, StarsCount stars);
    // 0 / -1 for a roadmap the record doesn't hold.
    int32_t GetAllStars(const std::string& roadmap) const;
    int32_t GetTotalStars() const;
    int32_t GetLastCompleted(const std::string& roadmap) const;
    int32_t GetCompletedCount(const std::string& roadmap) const;
    int32_t GetTotalCompleted() const;

private:
    // The roadmap's entry in `data`, appended when `roadmaps` has none.
    static size_t EnsureRoadmap(LevelsStatusDataData& data, const std::map<std::string, size_t>& roadmaps,
                                const std::string& roadmap);
    const RoadmapStatusData* Find(const std::string& roadmap) const;

    std::shared_ptr<BinarySerializer> _serializer;
    LevelsStatusDataData _data;
    // Roadmap name -> its entry in _data's list. A name the file lists twice finds its later entry; both stay in
    // the list.
    std::map<std::string, size_t> _roadmapsData;
};

}  // namespace clamber
