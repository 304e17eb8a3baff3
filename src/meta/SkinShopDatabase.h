#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/render/Image.h"
#include "meta/PlayerSkin.h"

namespace clamber {

// The skins the shop offers, in the designers' order; the first is the base skin.
class SkinShopDatabase : public engine::DataAsset {
public:
    struct Entry {
        std::shared_ptr<PlayerSkin> _skin;
        std::shared_ptr<engine::Image> _icon;
        int32_t _price = 0;
        int32_t _starsToUnlock = 0;
        bool _donateSkin = false;
        std::string _roadmap = "Jungle";

        const std::shared_ptr<PlayerSkin>& Skin() const { return _skin; }
        const std::shared_ptr<engine::Image>& Icon() const { return _icon; }
        int32_t Price() const { return _price; }
        int32_t StarsToUnlock() const { return _starsToUnlock; }
        bool DonateSkin() const { return _donateSkin; }
        const std::string& Roadmap() const { return _roadmap; }
        void Bind(engine::FieldBinder& binder);
    };

    const std::vector<Entry>& GetAll() const { return _skins; }
    // The first entry whose skin has this id; throws "Can't find entry for id <id>".
    const Entry& GetSkin(const std::string& id) const;

    void Bind(engine::FieldBinder& binder) override;
    // Every entry needs a skin: an entry without one could never be shown or bought.
    void OnLoaded() override;

private:
    std::vector<Entry> _skins;
};

}  // namespace clamber
