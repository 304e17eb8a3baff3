/*
 * Checks the choice of a roadmap and the screen that lays out a roadmap's levels as cards in
 * pages. A fake status service supplies the level count and star ratings by roadmap name, and
 * tests fill these in before a show, since that is when the cards are built. Results are read from
 * three sides: which parts of a card are active, which level requests its taps send, and what the
 * pager reports. Pointers to cards hold only until the next show, which replaces them.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/menu/LevelCardButton.h"
#include "ui/menu/RoadmapPagesView.h"
#include "ui/menu/RoadmapScreen.h"
#include "ui/menu/RoadmapSelectionScreen.h"

namespace clamber::testing {
namespace {

using S = StarsCount;

TEST_F(MenuTest, RoadmapSelectionNamesTheRoadmapOfEachButton) {
    RoadmapSelectionScreen& screen = Open<RoadmapSelectionScreen>("scenes/ui/roadmap_selection_screen");
    // Both subscriptions write to one list, so the comparison also proves the order and that no
    // button raises the other's event.
    std::vector<std::string> heard;
    engine::Disposable roadmaps =
        screen.OnRoadmapRequest().Subscribe([&](const std::string& roadmap) { heard.push_back(roadmap); });
    engine::Disposable back = screen.OnBack().Subscribe([&](const engine::Unit&) { heard.push_back("back"); });
    Click("screen/panel/safe/choices/jungle");
    Click("screen/panel/safe/choices/snow");
    Click("screen/panel/safe/back");
    EXPECT_EQ(heard, (std::vector<std::string>{"Jungle", "Snow", "back"}));
}

// What a card shows: open, locked or a completed money level, its stars, and whether it is marked as the level to
// play next.
struct CardLook {
    bool open;
    bool bonus;
    int stars;
    bool next = false;
    // Compares all four fields, so a card that is right but for a stray mark still fails.
    bool operator==(const CardLook&) const = default;
};

// GoogleTest finds this by argument type and uses it in failure messages, so a completed money
// level reads "open bonus 3 stars" instead of raw bytes.
void PrintTo(const CardLook& look, std::ostream* out) {
    *out << (look.open ? "open" : "locked") << (look.bonus ? " bonus" : "") << " " << look.stars << " stars"
         << (look.next ? " next" : "");
}

class RoadmapScreenTest : public MenuTest {
protected:
    RoadmapScreenTest() { services.RegisterInstance<ILevelsStatusService>(levels); }

    // The game's roadmap screen, or the fixture whose levels 2 and 4 are money levels.
    RoadmapScreen& OpenRoadmap(const std::string& roadmap, bool withMoneyLevels = false) {
        RoadmapScreen& screen = withMoneyLevels ? LoadFixture<RoadmapScreen>("roadmap_money_levels.json")
                                                : Load<RoadmapScreen>("scenes/ui/roadmap_screen");
        Finish(screen.InitializeAsync());
        // The roadmap is set before the show, because the show builds the cards for whichever
        // roadmap is set at that moment.
        screen.SetRoadmap(roadmap);
        Finish(screen.Show(false));
        // Opening another screen replaces the previous subscription, so requests hears only the
        // latest screen.
        subscription = screen.OnLevelRequested().Subscribe([this](const LevelRequest& r) { requests.push_back(r); });
        return screen;
    }

    // Taps every card in turn and gives the levels that asked to be played.
    std::vector<int32_t> PlayableLevels(RoadmapScreen& screen) {
        requests.clear();
        for (LevelCardButton* card : screen.allLevels()) {
            // Cards on other pages are inactive, so each is switched on before its tap. This
            // leaves the pages' visibility upset: check which cards are shown before calling this,
            // not after.
            card->gameObject().SetActive(true);
            card->button().Click();
        }
        std::vector<int32_t> levelsPlayed;
        for (const LevelRequest& request : requests) {
            levelsPlayed.push_back(request.Level);
        }
        return levelsPlayed;
    }

    // Whether the object with this id under the card is active.
    static bool Shows(engine::GameObject& object, const std::string& id) {
        // Searches depth first and reads only the found object's own flag, so a part counts as
        // shown even if a parent is inactive. Below an object with the id it looks no further, but
        // an inactive match doesn't end the search among its siblings.
        for (engine::Transform* child : object.transform().children()) {
            engine::GameObject& found = child->gameObject();
            if (found.id() == id ? found.activeSelf() : Shows(found, id)) {
                return true;
            }
        }
        return false;
    }

    static CardLook LookOf(LevelCardButton& card) {
        engine::GameObject& root = card.gameObject();
        // Tested from the highest down, so if several star groups were active the largest would
        // count.
        const int stars = Shows(root, "three_stars") ? 3
                          : Shows(root, "two_stars") ? 2
                          : Shows(root, "one_star")  ? 1
                                                     : 0;
        // A card counts as open only if its normal part is active and its locked part isn't, so
        // one showing both is read as locked.
        return {Shows(root, "normal") && !Shows(root, "locked"), Shows(root, "bonus"), stars, Shows(root, "next")};
    }

    std::vector<CardLook> Looks(RoadmapScreen& screen) {
        std::vector<CardLook> looks;
        for (LevelCardButton* card : screen.allLevels()) {
            looks.push_back(LookOf(*card));
        }
        return looks;
    }

    std::shared_ptr<FakeLevelsStatusService> levels = std::make_shared<FakeLevelsStatusService>();
    std::vector<LevelRequest> requests;
    engine::Disposable subscription;
};

TEST_F(RoadmapScreenTest, ALevelOpensOnceTheOneBeforeHasAStar) {
    struct Case {
        const char* name;
        std::vector<StarsCount> ratings;
        bool moneyLevels;
        std::vector<CardLook> looks;
        std::vector<int32_t> playable;
    };
    // The money level's look is open with three stars whatever its rating was, yet its taps send
    // no request. Being open in looks and being in playable are therefore listed separately in
    // each case.
    const CardLook next{true, false, 0, true}, locked{false, false, 0}, bonus{true, true, 3};
    // Levels with no entry in ratings count as having no stars. In the gap case level 2 has none,
    // so it is the next to play, and level 3 is locked and shows 0 stars in spite of its rating of
    // three. Once all levels are rated, no card carries the mark.
    const Case cases[] = {
        {"nothing rated", {}, false, {next, locked, locked, locked}, {1}},
        {"a gap locks what follows, stars or not",
         {S::Two, S::Zero, S::Three},
         false,
         {{true, false, 2}, next, locked, locked},
         {1, 2}},
        {"all rated",
         {S::One, S::Two, S::Three, S::One},
         false,
         {{true, false, 1}, {true, false, 2}, {true, false, 3}, {true, false, 1}},
         {1, 2, 3, 4}},
        {"a completed money level shows three stars, can't be replayed and opens the next",
         {S::One, S::One, S::Zero, S::Zero},
         true,
         {{true, false, 1}, bonus, next, locked},
         {1, 3}},
        {"an unplayed money level is an ordinary open card, marked when it is next",
         {S::One},
         true,
         {{true, false, 1}, next, locked, locked},
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        levels->counts["Jungle"] = 4;
        levels->ratings["Jungle"] = c.ratings;
        RoadmapScreen& screen = OpenRoadmap("Jungle", c.moneyLevels);
        EXPECT_EQ(Looks(screen), c.looks);
        EXPECT_EQ(PlayableLevels(screen), c.playable);
    }
}

TEST_F(RoadmapScreenTest, TheNextLevelsMarkPulsesUntilTheCardsAreBuiltAgain) {
    levels->counts["Jungle"] = 3;
    RoadmapScreen& screen = OpenRoadmap("Jungle");
    // With nothing rated, level 1 is the next to play, so its card carries the mark. The reference
    // belongs to this build of the cards and must not be used after the second show below.
    engine::Transform& mark = *screen.allLevels().at(0)->gameObject().transform().Find("normal/next");
    engine.RunFrames(18);
    EXPECT_GT(mark.localScale().x, 1.0f) << "the mark swells";
    // The small allowance is for float rounding at the peak of the pulse.
    EXPECT_LE(mark.localScale().x, 1.06f + 1e-4f) << "gently";
    levels->ratings["Jungle"] = {S::One};
    Finish(screen.Show(false));
    EXPECT_EQ(Looks(screen).at(1), (CardLook{true, false, 0, true})) << "the mark moves on to level 2";
}

TEST_F(RoadmapScreenTest, ACardRequestsItsLevelOfTheRoadmapSet) {
    levels->counts["Snow"] = 3;
    levels->ratings["Snow"] = {S::Three};
    RoadmapScreen& screen = OpenRoadmap("Snow");
    // The count is asked for once, and for no other roadmap than the one set.
    EXPECT_EQ(levels->countsAsked, std::vector<std::string>{"Snow"});
    EXPECT_EQ(screen.allLevels().size(), 3u);
    // Index 1 is level 2, which is open because level 1 has stars; a locked card would send
    // nothing.
    screen.allLevels()[1]->button().Click();
    EXPECT_EQ(requests, std::vector<LevelRequest>{LevelRequest("Snow", 2)});
    EXPECT_EQ(Get<engine::Text>("screen/panel/safe/title/text").text(), "Snow");
}

TEST_F(RoadmapScreenTest, EveryShowBuildsTheCardsAgain) {
    levels->counts["Jungle"] = 5;
    RoadmapScreen& screen = OpenRoadmap("Jungle");
    levels->ratings["Jungle"] = {S::One};
    Finish(screen.Show(true));
    // A frame runs before the children are counted, so that the old cards have left the container.
    // If they stayed, there would be 10 children while allLevels still held 5.
    engine.RunFrame(kFrame);
    EXPECT_EQ(screen.allLevels().size(), 5u);
    EXPECT_EQ(Find("screen/panel/safe/cards").transform().children().size(), 5u) << "the old cards are gone";
    EXPECT_EQ(PlayableLevels(screen), (std::vector<int32_t>{1, 2})) << "the new rating counts";
    EXPECT_EQ(requests.size(), 2u) << "one request a tap: the old cards' taps went with them";
}

TEST_F(RoadmapScreenTest, NineCardsToAPageWithArrowsSwitchedOffAtTheEnds) {
    levels->counts["Jungle"] = 20;
    RoadmapScreen& screen = OpenRoadmap("Jungle");
    auto& left = Get<engine::Button>("screen/panel/safe/pager/left");
    auto& right = Get<engine::Button>("screen/panel/safe/pager/right");
    auto& pages = Get<RoadmapPagesView>("screen/panel/safe/pager");
    // Turns the indexes of the active cards into level numbers, which start at 1.
    auto shown = [&] {
        std::vector<int32_t> levelsShown;
        for (size_t i = 0; i < screen.allLevels().size(); ++i) {
            if (screen.allLevels()[i]->gameObject().activeSelf()) {
                levelsShown.push_back(static_cast<int32_t>(i) + 1);
            }
        }
        return levelsShown;
    };
    auto alpha = [](engine::Button& button) { return button.gameObject().GetComponent<engine::UiImage>()->color().a; };

    // 20 levels at 9 a page make pages of 9, 9 and 2.
    EXPECT_EQ(pages.allPagesCount(), 3);
    EXPECT_EQ(shown(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(left.interactable());
    EXPECT_FLOAT_EQ(alpha(left), 0.7f);
    EXPECT_TRUE(right.interactable());
    EXPECT_EQ(Get<engine::Text>("screen/panel/safe/pager/page").text(), "Page 1 of 3");

    right.Click();
    right.Click();
    EXPECT_EQ(shown(), (std::vector<int32_t>{19, 20}));
    EXPECT_TRUE(left.interactable());
    EXPECT_FALSE(right.interactable());
    EXPECT_FLOAT_EQ(alpha(right), 0.7f);
    EXPECT_EQ(Get<engine::Text>("screen/panel/safe/pager/page").text(), "Page 3 of 3");

    // Called on the pager itself, because the right button is switched off here and a click on it
    // would prove nothing about the pager's own limit.
    pages.OnRightButtonClick();
    EXPECT_EQ(pages.currentPage(), 3) << "past the last page nothing changes";
    EXPECT_EQ(shown(), (std::vector<int32_t>{19, 20}));

    // Also shows that the extra call left no trace: had the page been counted on to 4, one step
    // left would give page 3 again instead of levels 10 to 18.
    left.Click();
    EXPECT_EQ(shown(), (std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_TRUE(right.interactable());
}

// Every show opens on the first page, and the arrows and the page count go by the page shown: a player who paged
// on and came back (or changed roadmap) pages on from page 1, never skips a page or is kept from one.
TEST_F(RoadmapScreenTest, AShowAfterPagingStartsAgainFromTheFirstPage) {
    levels->counts["Jungle"] = 20;
    levels->counts["Snow"] = 9;
    RoadmapScreen& screen = OpenRoadmap("Jungle");
    auto& left = Get<engine::Button>("screen/panel/safe/pager/left");
    auto& right = Get<engine::Button>("screen/panel/safe/pager/right");
    // Two clicks reach page 3, so a page number kept over the next show would be plain to see.
    right.Click();
    right.Click();

    Finish(screen.Show(true));
    EXPECT_EQ(Get<RoadmapPagesView>("screen/panel/safe/pager").currentPage(), 1);
    EXPECT_FALSE(left.interactable());
    right.Click();
    EXPECT_EQ(Get<engine::Text>("screen/panel/safe/pager/page").text(), "Page 2 of 3") << "page 2, not 4";

    // Snow's 9 levels fill exactly one page, so both arrows must be off; a second, empty page
    // would leave the right one on.
    screen.SetRoadmap("Snow");
    Finish(screen.Show(true));
    EXPECT_FALSE(left.interactable()) << "one page only";
    EXPECT_FALSE(right.interactable());
}

TEST_F(RoadmapScreenTest, ARoadmapWithoutLevelsShowsNoCardsAndNoWayOn) {
    // No count is set for Jungle, so the roadmap has zero levels and zero pages.
    RoadmapScreen& screen = OpenRoadmap("Jungle");
    EXPECT_TRUE(screen.allLevels().empty());
    EXPECT_FALSE(Get<engine::Button>("screen/panel/safe/pager/left").interactable());
    EXPECT_FALSE(Get<engine::Button>("screen/panel/safe/pager/right").interactable());
    EXPECT_EQ(Get<engine::Text>("screen/panel/safe/pager/page").text(), "") << "no page to name";
}

TEST_F(RoadmapScreenTest, KeysTurnThePageAtTheCardsSidesAndLandOnTheFarSideOfTheRow) {
    levels->counts["Jungle"] = 20;
    RoadmapScreen& screen = OpenRoadmap("Jungle");
    auto& pages = Get<RoadmapPagesView>("screen/panel/safe/pager");
    engine::FocusNavigator& focus = engine::EventSystem::Current().focus();
    // Looks the card up anew on each call, by level number, so level 1 is index 0.
    auto level = [&](int32_t number) { return &screen.allLevels()[static_cast<size_t>(number - 1)]->button(); };
    auto press = [&](engine::Key key) {
        engine.input().PushKey(key, true);
        engine.RunFrame(kFrame);
        engine.input().PushKey(key, false);
        engine.RunFrame(kFrame);
    };
    struct Step {
        int32_t startPage;
        int32_t from;
        engine::Key key;
        int32_t page;
        int32_t to;
    };
    // Three cards a row: 1-3, 4-6, 7-9 on the first page, 10-18 on the second, 19 and 20 on the last.
    const Step steps[] = {{1, 3, engine::Key::Right, 2, 10},
                          {2, 10, engine::Key::Left, 1, 3},
                          {1, 9, engine::Key::GamepadDpadRight, 2, 16},
                          {1, 2, engine::Key::Right, 1, 3}};
    for (const Step& step : steps) {
        // Brings the pager to the starting page one step at a time, from wherever the last case
        // left it. startPage must be one of the three pages: the pager stops at the last, so a
        // higher number would loop for ever.
        while (pages.currentPage() > step.startPage) {
            pages.OnLeftButtonClick();
        }
        while (pages.currentPage() < step.startPage) {
            pages.OnRightButtonClick();
        }
        // Comes after the paging, so that the card is on the page shown when it is given the
        // focus. If it can't take the focus, the key press would test nothing, so the test stops
        // here.
        ASSERT_TRUE(focus.Focus(level(step.from))) << step.from;
        press(step.key);
        EXPECT_EQ(pages.currentPage(), step.page) << "from level " << step.from;
        EXPECT_EQ(focus.focused(), level(step.to)) << "from level " << step.from;
    }
}

}  // namespace
}  // namespace clamber::testing
