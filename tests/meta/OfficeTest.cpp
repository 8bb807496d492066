/*
 * Follows the idle office from its stored officers to the desks, poses and screens that show them.
 * The first tests work on the data alone, and calling Start again makes them read back what was
 * saved. The later ones open the Office scene or a single workplace, act through the controllers
 * and let time run before they look at the objects.
 */
#include "meta/money/CurrencyController.h"
#include "meta/office/OfficeController.h"
#include "meta/office/TextureArrayChanger.h"
#include "platform/storage/Preferences.h"
#include "support/GameTest.h"

using namespace Game::Scripts::OfficeIdle;

namespace {

using IdleOffice = GameTest;

// Asks for the instance at every call, because tests start the game again midway and a kept
// reference could belong to the earlier run.
OfficeIdleData& Store() {
    return *OfficeIdleData::Instance();
}

TEST_F(IdleOffice, UpgradesGoRoundTheOfficersAndAreStored) {
    Write("resources/Office Idle Data", "OfficeIdleData: {baseCost: 1000, costIncrease: 500}");
    Start();
    EXPECT_EQ(Store().Cost(), 0);
    for (int i = 0; i < 3; ++i) Store().AddNew();
    // The first officer is free. With three hired the price is 1000 + 3 * 500 = 2500.
    EXPECT_EQ(Store().Cost(), 2500);
    for (int i = 0; i < 4; ++i) Store().Upgrade();

    Start();
    std::vector<int> desks;
    for (const auto& officer : Store().dataList()) desks.push_back(officer->deskLevel);
    // Four upgrades over three officers go 0, 1, 2 and then 0 again, so only the first desk
    // reaches 2.
    EXPECT_THAT(desks, ElementsAre(2, 1, 1));
    // The sums fit 100 for each officer and 100 for each upgrade: 3 + 4 = 7, which is also the
    // level.
    EXPECT_EQ(Store().WeekSalary(), 700);
    EXPECT_EQ(Store().Level(), 7);
}

TEST_F(IdleOffice, ADamagedRecordCostsOnlyThatOfficersLevels) {
    Start();
    for (int i = 0; i < 2; ++i) Store().AddNew();
    for (int i = 0; i < 2; ++i) Store().Upgrade();
    // The record is cut off after its opening brace, so it cannot be parsed. Officer-0 falls back
    // to a bare 100 while Officer-1 keeps its upgrade and earns 200, hence 300 and not 400.
    Preferences::SetString("Officer-0", "{");
    Start();
    EXPECT_EQ(Store().WeekSalary(), 300);
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Officer-0")));

    // Every hired officer is paid, whatever level the record says it unlocks at.
    Preferences::SetString("Officer-1",
                           R"({"name": "Officer-1", "unlockLevel": 99, "deskLevel": 1, "rankLevel": 1})");
    Start();
    EXPECT_EQ(Store().WeekSalary(), 300);
}

TEST_F(IdleOffice, APurchaseWithNoSpotTakesNothing) {
    // These rooms replace the real ones and have no desk in them, so opening another room cannot
    // provide a spot.
    for (const char* room : {"Room2", "Room3", "Room4"}) {
        Write(fmt::format("resources/Office/Rooms/{}", room),
              "object: {name: Bare, components: [DeskSpawnController]}");
    }
    StartIn("Office");
    Frames(2);
    // Five calls bring five units and leave the money at 1000. The purchase after them is the one
    // that finds no spot, and it must change neither number nor open Room 2.
    for (int i = 0; i < 5; ++i) OfficeController::Instance()->AddOrUpgrade();
    OfficeController::Instance()->BuyUnitOrUpgrade();
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("No room")));
    EXPECT_EQ(CurrencyController::Instance()->CurrentMoney(), 1000);
    EXPECT_EQ(Store().AvailableUnits(), 5);
    EXPECT_FALSE(Find("Room 2")->IsActive());
}

TEST_F(IdleOffice, ADeskShowsItsLastModelAndReturnsToTypingAfterAGesture) {
    StartIn("Office");
    Frames(2);
    OfficeController::Instance()->AddOrUpgrade();
    for (int i = 0; i < 7; ++i) Store().Upgrade();
    Wait(3);
    const auto desk = Get<DeskObjectController>("Interior/Desk");
    // The desk changed its model on the way up, so a single child shows that the earlier ones were
    // removed.
    ASSERT_EQ(desk->_pivotDesk->Children().size(), 1u);
    EXPECT_EQ(desk->_pivotDesk->Child(0)->name, "Golden");

    int returns = 0;
    desk->defaultTypingActions->onFinish.Add(desk, [&] { ++returns; });
    const auto clip = Content::Load<AnimationClip>("animations/figure/Wake");
    // At half speed the clip takes twice its length. The checks stand 0.1 seconds before and after
    // that moment, and the last argument asks for the return to typing.
    desk->ChangeCharacterAnimationState(clip, 0.5f, true);
    Wait(clip->length * 2 - 0.1);
    EXPECT_EQ(returns, 0);
    Wait(0.2);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(ErrorOf([&] { desk->ChangeCharacterAnimationState(nullptr, 1, false); }), "missing clip");
}

TEST_F(IdleOffice, APoseHeldBeforeAGestureEndsIsNotCutShortByTyping) {
    StartIn("Office");
    Frames(2);
    OfficeController::Instance()->AddOrUpgrade();
    Wait(3);
    const auto desk = Get<DeskObjectController>("Interior/Desk");
    int returns = 0;
    desk->defaultTypingActions->onFinish.Add(desk, [&] { ++returns; });
    const auto wake = Content::Load<AnimationClip>("animations/figure/Wake");
    desk->ChangeCharacterAnimationState(wake, 1, true);
    Wait(wake->length / 2);
    // This pose is held, since its last argument is false. It must also cancel the return that the
    // first gesture had planned, which would otherwise fall inside the wait below.
    desk->ChangeCharacterAnimationState(Content::Load<AnimationClip>("animations/figure/Sleep"), 1, false);
    Wait(wake->length * 2);
    EXPECT_EQ(returns, 0);

    // A second effect does not take the first away; only the newer one is stopped. A destroyed object goes
    // at the end of its frame, so the signs are counted a frame later.
    const Utils::SpawnableRef snore{"Office/Objectives/Snore"};
    desk->CreateActiveParticleSystem(snore, desk->Owner(), Vec3(0, 1, 0));
    desk->CreateActiveParticleSystem(snore, desk->Owner(), Vec3(0, 2, 0));
    desk->StopActiveParticleSytem();
    Frames();
    std::vector<bool> playing;
    for (const Ref<SceneObject> sign : desk->Owner()->Children()) {
        // The owner has other children too, so only those named as signs are asked for their
        // effect.
        if (sign->name.starts_with("Sign")) playing.push_back(sign->Get<ParticleEffect>()->IsPlaying());
    }
    EXPECT_THAT(playing, ElementsAre(true, false));
}

TEST_F(IdleOffice, AScreenHoldsTheVirusAndThenGoesOnWhereItWas) {
    Start("[{template: templates/office/Workplace}]");
    const auto screen = Get<TextureArrayChanger>("Screen");
    const auto shown = [] { return Get<Renderer>("Screen")->GetPropertyBlock(0).GetTexture("_MainTex"); };
    // One second of the second picture's time is used up before the virus comes.
    Wait(screen->interval + 1);
    EXPECT_EQ(shown(), screen->texture2DArray[1]);
    screen->SetVirusState(true);
    Wait(3.4);
    EXPECT_EQ(shown(), screen->virus2DTexture);
    screen->SetVirusState(false);
    // The picture gets a full interval again after the virus. If the second already spent still
    // counted, the third one would be showing by now.
    Wait(screen->interval - 0.1);
    EXPECT_EQ(shown(), screen->texture2DArray[1]);
    Wait(0.2);
    EXPECT_EQ(shown(), screen->texture2DArray[2]);
}

}  // namespace
