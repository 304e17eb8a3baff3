#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"
#include "meta/OurGamesDatabase.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace clamber {

// One of the makers' other games: its picture and name; a tap opens its page in the browser.
class OurGameIconTemplate : public engine::Component {
public:
    using UrlOpen = std::function<bool(std::string_view)>;

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override;

    // The name is a localization term, so a title can be written in each language's letters.
    void Init(const OurGamesDatabase::OurGameIcon& data);
    void OpenUrl();

    const std::string& url() const { return _url; }
    // How the page is opened; the platform's URL opener unless set.
    void SetUrlOpen(UrlOpen open) { _open = std::move(open); }

private:
    engine::Button* _button = nullptr;
    engine::UiImage* _icon = nullptr;
    engine::Text* _nameGame = nullptr;

    std::string _url;
    UrlOpen _open;
    engine::Disposable _click;
};

}  // namespace clamber
