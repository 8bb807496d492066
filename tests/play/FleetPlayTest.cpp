/*
 * Tests the garage, the map and the shop, where units and paints are bought with money or by
 * watching an advert. SetUp replaces the catalogue and the level before the game boots, so a test
 * can go through a level and back to the menu with one tap. Purchases are checked twice over, by
 * what the showroom displays and by the stored preferences, often after another boot. Several
 * tests also see to it that the showroom leaves nothing behind in a level.
 */
#include "meta/garage/GarageViewController.h"
#include "meta/money/CurrencyController.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/render/Camera.h"
#include "support/PlayTest.h"

namespace {

class FleetPlay : public PlayTest {
protected:
    void SetUp() override {
        // One plain level for every number, since it is the way there and back that matters here.
        Write("resources/Mini Games Data",
              R"(MiniGamesData: {menuScene: Menu, currentDataVersion: {global: DataVersion},
            dataMultipleList: [{dataList: [{unlockLevel: 1, name: Plain, sceneName: Plain}]}]})");
        // A press calls GameManager.PlayerWon with true, so WinALevel needs a single tap to finish
        // the level.
        Write("scenes/Plain", R"(
objects:
  - {template: templates/LevelFrame}
  - name: Camera
    components: [Camera, CameraBrain, Trigger: {on: IgniterMouseDown, do: [ActionMethods: {call: GameManager.PlayerWon, with: true}]}]
)");
    }

    // Goes from the menu into the level, wins it and returns to the menu. Call it with the menu
    // free of other panels, since it starts by pressing the answer button.
    void WinALevel() {
        Answer();
        EXPECT_FALSE(ShowroomShows());
        game->Tap(Vec2(0.5f));
        ASSERT_TRUE(Won());
        GoOn();
    }

    // A horizontal drag at half the screen's height. The wait lets the camera reach the next unit
    // before a test looks at it.
    void Swipe(float from, float to) {
        game->Down({from, 0.5f});
        game->Move({to, 0.5f});
        game->Up();
        Wait(1.5);
    }

    // Either sign is enough: a camera that is still held for the showroom, or a car of it that
    // still exists.
    static bool ShowroomShows() {
        return CameraBrain::SoloCamera() || FindFirst<Game::Scripts::Runtime::Garage::GarageCarController>();
    }
    static bool IsInView(std::string_view path) {
        const auto point = Driver::OnScreen(Find(path));
        // A unit that is off the screen gives no point and is not in view. Otherwise it must be
        // near the centre: (0.6, 0.6) is about 0.14 away and counts, (0.75, 0.5) does not.
        return point && glm::distance(*point, Vec2(0.5f)) < 0.2f;
    }
    /// Whether the objects that only the Hippie paint has are shown on the police car.
    static bool FlowersShow() {
        const auto parts = Find("PoliceCar/Turntable/Container/Model")->Children();
        // Asks for the part's own switch, so the answer does not depend on whether the parents are
        // active.
        return std::ranges::any_of(
            parts, [](Ref<SceneObject> part) { return part->name == "Flowers" && part->IsActiveSelf(); });
    }
    std::string PaintOf(const std::string& unit) {
        return game->Run("get " + unit + "/Turntable/Container/Model GarageSkinController.currentSkin").text;
    }
    /// In the order of the swatches.
    void PickPaint(int index) {
        Wait(0.2);
        // A swatch that is not on the screen has no point, and value() then throws instead of
        // tapping somewhere else.
        game->Tap(Driver::OnScreen(Find("Swatches")->Child(index)).value());
    }
    void TakeOffer() {
        Press("Popup Button 1");
        CloseAdvert();
        Wait(0.5);
    }
    void RefuseOffer() {
        Press("Popup/Panel/Title/Close");
        Wait(0.5);
    }
};

TEST_F(FleetPlay, BuysUnitsWithMoneyThroughTheOfferAndByAdvert) {
    Boot();
    Press("Open Garage");
    Press("Buy Unit");
    // The first purchase leaves 400, too little for another car, so the next press opens the
    // offer. From here on the money must not change.
    EXPECT_EQ(Money(), 400);
    EXPECT_EQ(Ask("pref PoliceCar-Quantity"), "2");
    EXPECT_TRUE(Shows("+$400"));

    Press("Buy Unit");
    RefuseOffer();
    // Refusing gives no car; the third and the fourth then come from taking the offer.
    EXPECT_EQ(Ask("pref PoliceCar-Quantity"), "2");
    for (const char* owned : {"3", "4"}) {
        Press("Buy Unit");
        TakeOffer();
        EXPECT_EQ(Ask("pref PoliceCar-Quantity"), owned);
    }

    EXPECT_TRUE(Shows("FREE"));
    Press("Buy Unit");
    // The fifth car costs only an advert, but one that is broken off brings nothing.
    CloseAdvert(false);
    EXPECT_EQ(Ask("pref PoliceCar-Quantity"), "4");
    Press("Buy Unit");
    CloseAdvert();

    Boot();
    EXPECT_EQ(Money(), 400);
    EXPECT_EQ(Ask("pref PoliceCar-Quantity"), "5");
    Press("Open Map");
    Wait(0.2);
    EXPECT_TRUE(Shows("22/week"));
}

TEST_F(FleetPlay, BuysPaintsWithMoneyThroughTheOfferAndByAdvert) {
    Boot();
    Press("Open Garage");
    EXPECT_FALSE(FlowersShow());
    PickPaint(3);
    // Picking shows the paint on the car as a preview; nothing is stored until it is bought.
    EXPECT_EQ(PaintOf("PoliceCar"), "Pink");
    EXPECT_EQ(Ask("pref PoliceCar-Skin"), "null");
    Press("Buy Paint");
    EXPECT_EQ(Money(), 400);
    EXPECT_FALSE(CanPress("Buy Paint"));

    CurrencyController::Instance()->SetCurrentMoney(399);
    PickPaint(1);
    Press("Buy Paint");
    RefuseOffer();
    // A refused offer takes the preview away again and returns to the last paint that was bought,
    // so Black has to be picked anew below.
    EXPECT_EQ(PaintOf("PoliceCar"), "Pink");
    EXPECT_EQ(Ask("pref PoliceCar-Black-Unlocked"), "null");
    PickPaint(1);
    Press("Buy Paint");
    TakeOffer();
    EXPECT_EQ(PaintOf("PoliceCar"), "Black");

    PickPaint(2);
    Press("Buy Paint");
    CloseAdvert();

    Boot();
    Press("Open Garage");
    Frames(2);
    // Still the 399 set above: the last two paints were got by adverts.
    EXPECT_EQ(Money(), 399);
    EXPECT_EQ(PaintOf("PoliceCar"), "Hippie");
    EXPECT_TRUE(FlowersShow());
    EXPECT_EQ(Ask("pref PoliceCar-Skin"), "\"Hippie\"");
    for (const std::string paint : {"Black", "Hippie", "Pink"})
        EXPECT_EQ(Ask("pref PoliceCar-" + paint + "-Unlocked"), "1");
}

TEST_F(FleetPlay, SwipesAndArrowsGoRoundTheRow) {
    BootAt(15);
    Press("Open Garage");
    // The row is a ring: going back from the first unit leads to the last.
    Press("Arrows/Previous");
    Frames();
    EXPECT_TRUE(IsInView("Units/Helicopter"));
    EXPECT_TRUE(Shows("Unlocks at level 20"));
    EXPECT_EQ(PaintOf("Helicopter"), "Locked");
    EXPECT_FALSE(CanPress("Buy Unit"));

    // The van alone takes no pink.
    const Ref<SceneObject> pink = Find("Swatches")->Child(3);
    // A swipe to the right goes to the unit before, one to the left to the unit after. The last
    // arrow then leads from the helicopter round to the police car.
    Swipe(0.3f, 0.7f);
    EXPECT_TRUE(IsInView("Units/ArmouredVan"));
    EXPECT_FALSE(pink->IsActive());
    Swipe(0.7f, 0.3f);
    Press("Arrows/Next");
    Frames();
    EXPECT_TRUE(IsInView("Units/PoliceCar"));
    EXPECT_TRUE(pink->IsActive());
}

TEST_F(FleetPlay, TheShowroomWorksAgainAfterALevelAndNeverShowsInOne) {
    Boot();
    const Vec3 menuView = Camera::Main()->Owner()->Position();
    Press("Open Garage");
    Press("Arrows/Next");
    EXPECT_FALSE(CanPress("Answer"));
    Press("Garage/Back");
    Frames();
    // The showroom moves the main camera, so leaving it must restore exactly the place it had in
    // the menu.
    EXPECT_EQ(Camera::Main()->Owner()->Position(), menuView);

    WinALevel();
    EXPECT_FALSE(ShowroomShows());
    Press("Open Garage");
    Press("Buy Unit");
    EXPECT_TRUE(IsInView("Units/PoliceCar"));
    EXPECT_EQ(Ask("pref PoliceCar-Quantity"), "2");
    // Coming back from a level must not leave a second garage beside the first, as both would
    // answer the buttons.
    EXPECT_EQ(FindAll<Game::Scripts::Runtime::Garage::GarageViewController>().size(), 1u);

    // Here the level is loaded while the garage is still open, without going back to the menu view
    // first.
    Scenes::Load("Plain");
    Frames();
    EXPECT_FALSE(ShowroomShows());
}

TEST_F(FleetPlay, ANewUnitIsAnnouncedOnceAndAVideoBringsTheNextSooner) {
    BootAt(3);
    WinALevel();
    Press("New Unit/Panel/Next Unit/Sooner");
    CloseAdvert();
    EXPECT_TRUE(Shows("Ambulance"));
    EXPECT_TRUE(Shows("On its way!"));
    EXPECT_EQ(Ask("pref FireEngine-WatchedRV"), "0");
    Press("New Unit/Panel/Continue");

    Boot();
    // Gives the panel time to open, since it must not announce the same unit twice.
    Wait(3);
    EXPECT_FALSE(Shows("NEW UNIT!"));
    Press("Open Garage");
    Press("Arrows/Next");
    Press("Arrows/Next");
    EXPECT_TRUE(Shows("Unlocks at level 8"));
}

TEST_F(FleetPlay, TheSeventhWinPaysForTheRankEveryUnitAndEveryOfficer) {
    BootAt(7);
    Press("Open Garage");
    Press("Buy Unit");
    Press("Garage/Back");
    Press("Open Office");
    Press("Buy");
    Press("Home");
    WaitForScene([](const std::string& scene) { return scene == "Menu"; });
    WinALevel();
    // Read after the win's own reward and before the salary is claimed, so the difference is the
    // salary alone: 700 + 400 + 300 + 100 = 1500.
    const int before = Money();
    PassMoments();
    // A constable, two police cars, an ambulance and one officer.
    EXPECT_EQ(Money(), before + 700 + 2 * 200 + 300 + 100);
}

TEST_F(FleetPlay, AVideoOnTheMapCanBringTheUnitAtOnce) {
    BootAt(3);
    Press("Open Map");
    Press("Page/Panel/Next Unit/Sooner");
    CloseAdvert();
    Press("New Unit/Panel/Continue");
    EXPECT_TRUE(Shows("13/week"));
}

TEST_F(FleetPlay, TheShopPaintsTheWholeFleetOnce) {
    Boot();
    Press("Open Shop");
    Press("Black/Buy");
    EXPECT_TRUE(Shows("Not enough money"));
    EXPECT_EQ(Ask("pref PoliceCar-Black-Unlocked"), "null");
    // A new player has 1000, so this makes 2600. The 100 left afterwards show a single price of
    // 2500 for the whole fleet.
    CurrencyController::Instance()->Add(1600);
    Press("Black/Buy");
    EXPECT_EQ(Money(), 100);

    Boot();
    // The paint reaches even the helicopter, which is not unlocked yet at this level.
    EXPECT_EQ(Ask("pref Helicopter-Skin"), "\"Black\"");
    Press("Open Shop");
    Frames();
    EXPECT_TRUE(CanPress("Pink/Buy"));
    EXPECT_FALSE(CanPress("Black/Buy"));
}

TEST_F(FleetPlay, TheShopIsLeftOutForChinaAndTheFleetByItsSwitch) {
    Write("resources/Vendors/PublisherSettings", "PublisherSettings: {chinaBuild: true}");
    Boot();
    EXPECT_TRUE(CanPress("Open Map"));
    EXPECT_FALSE(CanPress("Open Shop"));

    // Changed while the game runs, so the way through a level is needed to build the menu anew
    // with it.
    Ask("var MapAngGarageEnabled false");
    WinALevel();
    EXPECT_FALSE(CanPress("Open Map"));
    EXPECT_FALSE(CanPress("Open Garage"));
}

}  // namespace
