#pragma once

#include <string>

#include "engine/data/DataAsset.h"

namespace clamber {

// Designer-set names of three save files. The services keep their own fixed keys and never read these.
class SaveConfiguration : public engine::DataAsset {
public:
    const std::string& SettingsSavefile() const { return _settingsSavefile; }
    const std::string& MoneySavefile() const { return _moneySavefile; }
    const std::string& CommonDataSavefile() const { return _commonDataSavefile; }

    void Bind(engine::FieldBinder& binder) override;

private:
    std::string _settingsSavefile;
    std::string _moneySavefile;
    std::string _commonDataSavefile;
};

}  // namespace clamber
