/*
 * Loads the ratings once, then answers reads from memory and writes the whole record on each
 * change. The ratings sit in _data's list, and _roadmapsData maps a name to a position in it, so
 * the two must change together. Positions stay valid because entries are appended and not removed
 * or reordered.
 */
#include "meta/LevelsStatusData.h"

#include <utility>

namespace clamber {

LevelsStatusData::LevelsStatusData(std::shared_ptr<BinarySerializer> serializer) : _serializer(std::move(serializer)) {
    _data = _serializer->Load<LevelsStatusDataData>(Filename);
    for (size_t i = 0; i < _data.RoadmapsSaveData.size(); ++i) {
        // An entry without a name is filed under the empty string, so the totals still count it.
        _roadmapsData[_data.RoadmapsSaveData[i].Roadmap.value_or("")] = i;
    }
}

// Leaves the index untouched, so the caller must store the returned position; otherwise the next
// call for a new roadmap would append it again.
size_t LevelsStatusData::EnsureRoadmap(LevelsStatusDataData& data, const std::map<std::string, size_t>& roadmaps,
                                       const std::string& roadmap) {
    if (auto found = roadmaps.find(roadmap); found != roadmaps.end()) {
        return found->second;
    }
    data.RoadmapsSaveData.push_back({roadmap, {}});
    return data.RoadmapsSaveData.size() - 1;
}

StarsCount LevelsStatusData::GetStars(const std::string& roadmap, int32_t index) {
    size_t entry = EnsureRoadmap(_data, _roadmapsData, roadmap);
    _roadmapsData[roadmap] = entry;
    return _data.RoadmapsSaveData[entry].Data.GetStars(index);
}

void LevelsStatusData::SetStars(const std::string& roadmap, int32_t index, StarsCount stars) {
    // Changed in a copy and saved before it counts, so a failed save leaves memory as the file is.
    LevelsStatusDataData changed = _data;
    size_t entry = EnsureRoadmap(changed, _roadmapsData, roadmap);
    changed.RoadmapsSaveData[entry].Data.SetStars(index, stars);
    _serializer->Save(changed, Filename);
    _data = std::move(changed);
    // A new roadmap's position exists only in the changed list, so storing it before the save
    // could leave it pointing past the end.
    _roadmapsData[roadmap] = entry;
}

// Appends nothing, unlike GetStars. The pointer leads into the list, so don't keep it across
// GetStars or SetStars.
const RoadmapStatusData* LevelsStatusData::Find(const std::string& roadmap) const {
    auto found = _roadmapsData.find(roadmap);
    return found != _roadmapsData.end() ? &_data.RoadmapsSaveData[found->second].Data : nullptr;
}

int32_t LevelsStatusData::GetAllStars(const std::string& roadmap) const {
    const RoadmapStatusData* data = Find(roadmap);
    return data != nullptr ? data->GetAllStars() : 0;
}

int32_t LevelsStatusData::GetTotalStars() const {
    int32_t total = 0;
    // Walks the index and not the list, so a name stored at 0 and 2 adds entry 2 alone.
    for (const auto& [roadmap, entry] : _roadmapsData) {
        total += _data.RoadmapsSaveData[entry].Data.GetAllStars();
    }
    return total;
}

int32_t LevelsStatusData::GetLastCompleted(const std::string& roadmap) const {
    const RoadmapStatusData* data = Find(roadmap);
    return data != nullptr ? data->GetLastCompleted() : -1;
}

int32_t LevelsStatusData::GetCompletedCount(const std::string& roadmap) const {
    const RoadmapStatusData* data = Find(roadmap);
    return data != nullptr ? data->GetCompletedCount() : 0;
}

int32_t LevelsStatusData::GetTotalCompleted() const {
    int32_t total = 0;
    for (const auto& [roadmap, entry] : _roadmapsData) {
        total += _data.RoadmapsSaveData[entry].Data.GetCompletedCount();
    }
    return total;
}

}  // namespace clamber
