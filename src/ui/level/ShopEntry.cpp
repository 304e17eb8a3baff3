/*
 * Reads and writes a shop entry's fields, and refuses on loading a booster type that has no name
 * to show.
 */
#include "ui/level/ShopEntry.h"

#include "engine/data/EnumNames.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/Image.h"
#include "ui/level/BoosterTerms.h"

namespace clamber {

void ShopEntry::Bind(engine::FieldBinder& binder) {
    if (binder.BeginField("_effectType")) {
        engine::BindValue(binder, _effectType);
        // Checked only while loading, right after the value is read and before EndField, so the
        // failure is raised inside the field it concerns.
        if (binder.loading() && BoosterNameTerm(_effectType).empty()) {
            binder.Fail("should be Magnet, Coin2X or Shield: the shop sells only boosters with a name");
        }
        binder.EndField();
    }
    binder.Field("_price", _price);
    binder.Field("_snowPrice", _snowPrice);
    binder.Field("_adPrice", _adPrice);
    binder.Field("_sprite", _sprite);
}

}  // namespace clamber
