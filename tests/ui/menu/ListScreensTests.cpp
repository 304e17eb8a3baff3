/*
 * Opens the menu's two list screens and reads back what their rows and icons say. The achievements
 * tests fill a fake service, open the screen and compare its rows, gathered from the scene's
 * objects, with the expected names, progress and curtains. The test of the other games presses
 * every icon with a recorder in place of the real opener of web pages, then checks the screen's
 * back button.
 */
#include <string>
#include <string_view>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/Text.h"
#include "ui/menu/AchievementsScreen.h"
#include "ui/menu/OurGameIconTemplate.h"
#include "ui/menu/OurGamesScreen.h"

namespace clamber::testing {
namespace {

// What a row of the achievements screen says.
struct Row {
    std::string name;
    std::string progress;
    bool curtain;
    // Lets EXPECT_EQ compare whole lists of rows, their order included.
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this by its name and argument, so a failed comparison prints rows such as "Coin
// collector 0/3 curtained" rather than raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name << " " << row.progress << (row.curtain ? " curtained" : "");
}

class AchievementsScreenTest : public MenuTest {
protected:
    // `achievements` already exists here, since its member initialiser runs before the
    // constructor's body. The test and the screen share that one object, so whatever a test adds
    // before opening the screen is listed.
    AchievementsScreenTest() { services.RegisterInstance<IAchievementsService>(achievements); }

    std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (engine::Transform* row : Find("screen/panel/safe/list/content").transform().children()) {
            engine::GameObject& object = row->gameObject();
            // A row the screen has asked to destroy can still be among the children; without this
            // check the rows of an earlier show would be listed next to the new ones.
            if (object.destroyRequested()) {
                continue;
            }
            rows.push_back(
                {Text(object, "name"), Text(object, "progress"), Child(object, "medal/curtain").activeSelf()});
        }
        return rows;
    }
    // Follows a path of ids one level at a time: "medal/curtain" looks for "medal" among the
    // object's children, then for "curtain" among those of the medal. An empty path gives the
    // object itself, a missing id throws, and the last of several siblings with the same id wins.
    static engine::GameObject& Child(engine::GameObject& object, std::string_view path) {
        engine::GameObject* current = &object;
        while (!path.empty()) {
            const size_t slash = path.find('/');
            const std::string_view id = path.substr(0, slash);
            engine::GameObject* next = nullptr;
            for (engine::Transform* child : current->transform().children()) {
                if (child->gameObject().id() == id) {
                    next = &child->gameObject();
                }
            }
            if (next == nullptr) {
                throw std::runtime_error("no " + std::string(id));
            }
            current = next;
            // The last id has no slash after it and must end the walk here: npos + 1 wraps round
            // to 0, so substr would hand back the same path and the loop wouldn't end.
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        return *current;
    }
    static std::string Text(engine::GameObject& object, std::string_view path) {
        return Child(object, path).GetComponent<engine::Text>()->text();
    }

    std::shared_ptr<FakeAchievementsService> achievements = std::make_shared<FakeAchievementsService>();
};

TEST_F(AchievementsScreenTest, ARowForEachAchievementWithItsProgressAndACurtainUntilEarned) {
    achievements->Add("achievement_first_win", 1, 1);
    achievements->Add("achievement_stars_20", 3, 3);
    achievements->Add("achievement_coins_500", 3, 0);
    Open<AchievementsScreen>("scenes/ui/achievements_screen");
    const std::vector<Row> expected = {
        {"First win", "1/1", false}, {"Star catcher", "3/3", false}, {"Coin collector", "0/3", true}};
    EXPECT_EQ(Rows(), expected);
}

TEST_F(AchievementsScreenTest, EveryShowListsTheAchievementsAfresh) {
    achievements->Add("achievement_first_win", 1, 0);
    // The first show lists the name in English. Only rows made anew by the second show can carry
    // the Russian name, and the comparison also fails if the old row is still there.
    AchievementsScreen& screen = Open<AchievementsScreen>("scenes/ui/achievements_screen");
    engine::Localization::Current().SetCurrentLanguage("Russian");
    Finish(screen.Show(true));
    engine.RunFrame(kFrame);
    const std::vector<Row> expected = {{"Первая победа", "0/1", true}};
    EXPECT_EQ(Rows(), expected);
}

TEST_F(MenuTest, OtherGamesOpenTheirWebPages) {
    OurGamesScreen& screen = Open<OurGamesScreen>("scenes/ui/our_games_screen");
    std::vector<OurGameIconTemplate*> icons =
        Find("screen/panel/safe/games").GetComponentsInChildren<OurGameIconTemplate>();
    ASSERT_EQ(icons.size(), 3u) << "one for each game of the database";
    std::vector<std::string> opened;
    std::vector<std::string> names;
    for (OurGameIconTemplate* icon : icons) {
        // Has to be set before the Click below, so that the press only notes the address in
        // `opened`.
        icon->SetUrlOpen([&](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
        names.push_back(icon->gameObject().GetComponentInChildren<engine::Text>()->text());
        icon->gameObject().GetComponent<engine::Button>()->Click();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Pebble Pals", "Kite Drift", "Bubble Bounce"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.example.com/games/pebble-pals",
                                                "https://www.example.com/games/kite-drift",
                                                "https://www.example.com/games/bubble-bounce"}));
    int back = 0;
    // Declared after `back`, the subscription is destroyed before the counter its handler refers
    // to.
    engine::Disposable subscription = screen.OnBack().Subscribe([&](const engine::Unit&) { ++back; });
    Click("screen/panel/safe/back");
    EXPECT_EQ(back, 1);
}

}  // namespace
}  // namespace clamber::testing
