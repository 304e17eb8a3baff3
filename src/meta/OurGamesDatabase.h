#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/render/Image.h"

namespace clamber {

// The makers' other games shown in the menu, with their store links.
class OurGamesDatabase : public engine::DataAsset {
public:
    struct OurGameIcon {
        std::string _url;
        std::shared_ptr<engine::Image> _sprite;
        std::string _name;

        const std::string& Url() const { return _url; }
        const std::shared_ptr<engine::Image>& Sprite() const { return _sprite; }
        const std::string& Name() const { return _name; }
        void Bind(engine::FieldBinder& binder);
    };

    const std::vector<OurGameIcon>& OurGameIcons() const { return _ourGameIcons; }
    void Bind(engine::FieldBinder& binder) override;
    // Links are opened in a browser: only web addresses are accepted.
    void OnLoaded() override;

private:
    std::vector<OurGameIcon> _ourGameIcons;
};

}  // namespace clamber
