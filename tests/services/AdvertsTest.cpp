/*
 * Plays adverts through a fake service and checks who is called back, how often, and that play
 * resumes. Tests hand reports to the fake with Report() and then run frames, after which the
 * effects are checked. Interstitials, banners, rewarded videos and the popup that offers them are
 * covered, with reports in different orders. One test works without a scene and uses a second
 * thread to check that removing a listener waits for a call in progress.
 */
#include <semaphore>
#include <thread>

#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "services/adverts/AdsManager.h"
#include "support/FakeAdverts.h"
#include "support/PlayTest.h"
#include "ui/popup/WindowPopup.h"

namespace {

using enum AdvertReport::Kind;

// The callback keeps only the pointer, so the word must outlive it; the callers pass literals.
Callback<> Saying(const char* word) {
    return Callback<>::Unowned([word] { Log::Info("{}", word); });
}

class ThreadedAdverts : public PlayTest {
protected:
    ThreadedAdverts() {
        // Set through prepare so that the fake is in place before the scene starts, also when a
        // test calls Begin() repeatedly.
        prepare = [this] { Vendor<AdvertService>() = adverts; };
    }

    void Begin() {
        Start(R"(
- {template: templates/game/Shell}
- name: script
  components:
    - Actions:
        - ActionShowInterstitial:
            {adType: RewardedVideo, rewardActions: [ActionDebugMessage: paid], rewardFailedActions: [ActionDebugMessage: failed]}
        - ActionDebugMessage: after
)");
        Frames(5);
        // Discards what was logged during the start, so that later checks see just their own
        // messages.
        Said();
    }

    static void Offer() {
        WindowPopup::ShowRewardedVideoPopup(
            "Title", "Text", "Get", "Garage", RewardedVideoName::Extra_Unit, Saying("granted"),
            Callback<bool>::Unowned([](bool paid) { Log::Info("{}", paid); }));
    }

    std::shared_ptr<FakeAdverts> adverts = std::make_shared<FakeAdverts>();
};

TEST_F(ThreadedAdverts, InterstitialsPassTheIntervalTheFrequencyAndTheCap) {
    Begin();
    AdsManager& ads = *AdsManager::Instance();
    ads.displayAd.adFrequency = 3;
    const auto ask = [&](const char* placement) {
        ads.ShowDisplayAd(placement, Saying("closed"));
        Frames(2);
    };
    // Stays short of the interval that must pass before the first interstitial; the two seconds
    // further down take it past.
    Wait(19);
    for (int i = 0; i < 3; ++i) ask("early");
    Wait(2);
    for (const char* placement : {"first", "second", "capped", "fourth", "fifth", ""}) ask(placement);
    // With a frequency of 3 the third and sixth asks have their turn. The third, "capped", is held
    // back, and the sixth is shown. Its empty placement is replaced by the default name.
    EXPECT_THAT(adverts->shown, ElementsAre("End_Level_Winnings"));
    // Three early asks and five refused later ones. A refused ask calls back right away, so that
    // the game goes on; the one shown calls back when its close is reported.
    EXPECT_EQ(Said(), "closed closed closed closed closed closed closed closed");
    adverts->Report({InterstitialClosed});
    Frames();
    EXPECT_EQ(Said(), "closed");
}

TEST_F(ThreadedAdverts, AnInterstitialAskedForAsOneClosesKeepsItsOwnCallback) {
    Begin();
    AdsManager& ads = *AdsManager::Instance();
    Wait(21);
    // Asks for the next advert from within the callback of the first. The manager must have let go
    // of the first callback by then, or clearing it afterwards would lose the second.
    ads.ShowDisplayAd("first", Callback<>::Unowned([&] {
                          Log::Info("first");
                          ads.ShowDisplayAd("second", Saying("second"));
                      }));
    for (const char* said : {"first", "second"}) {
        Frames(2);
        adverts->Report({InterstitialClosed});
        Frames();
        EXPECT_EQ(Said(), said);
    }
    EXPECT_THAT(adverts->shown, ElementsAre("first", "second"));
}

TEST(ThreadedAvailability, ARemovedListenerIsDoneWithOnceTheRemovalReturns) {
    AdsManager::Availability availability;
    std::binary_semaphore entered{0};
    std::binary_semaphore goOn{0};
    // Plain, so that a call after the removal is also a race that the thread checker sees.
    int heard = 0;
    const auto listener = Callback<bool>::Unowned([&](bool) {
        entered.release();
        goOn.acquire();
        ++heard;
    });
    availability.Add(listener);
    std::thread service([&] { availability.Set(true); });
    // Makes sure that the listener is already running on the other thread when the removal begins.
    entered.acquire();
    // Must come before Remove(), which waits for the running call. The listener would otherwise
    // wait for this release forever.
    goOn.release();
    availability.Remove(listener);
    EXPECT_EQ(heard, 1);
    service.join();
    // The value still changes, but the removed listener is not called.
    availability.Set(false);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(availability.Get());
}

TEST_F(ThreadedAdverts, AHiddenBannerShowsAgain) {
    Begin();
    for (int i = 0; i < 2; ++i) {
        AdsManager::Instance()->ShowBannerAd();
        adverts->Report({BannerLoaded});
        Frames();
        // The banner is already showing, so this asks the service for nothing new: four calls give
        // two entries, one for each round.
        AdsManager::Instance()->ShowBannerAd();
        AdsManager::Instance()->HideBannerAd();
    }
    EXPECT_THAT(adverts->shown, ElementsAre("banner", "banner"));
}

TEST_F(ThreadedAdverts, HoweverAVideoEndsOneListRunsAndPlayComesBack) {
    // The reward may be reported before or after the close. The last case, without reports, stands
    // for no video being ready.
    const std::pair<std::vector<AdvertReport::Kind>, const char*> cases[] = {
        {{RewardedGranted, RewardedClosed}, "paid after"},
        {{RewardedClosed, RewardedGranted}, "paid after"},
        {{RewardedClosed}, "failed after"},
        {{RewardedShowFailed}, "failed after"},
        {{}, "failed after"}};
    for (const auto& [reports, said] : cases) {
        adverts->ready = !reports.empty();
        Begin();
        Ask("call script Actions.Execute");
        // Both are zero while the video has the screen, since neither can be negative; the sum of
        // 2 at the end means both are back to 1.
        EXPECT_EQ(Time::Scale() + AudioListener::Volume(), 0);
        Frames(2);
        adverts->Report(reports);
        Wait(1);
        EXPECT_EQ(Said(), said);
        EXPECT_EQ(Time::Scale() + AudioListener::Volume(), 2);
    }
}

TEST_F(ThreadedAdverts, AnOfferTellsItsCallerOnceHowItEnded) {
    Begin();
    const auto watch = [&](const std::vector<AdvertReport::Kind>& reports) {
        Offer();
        Press("Popup Button 1");
        Frames(2);
        adverts->Report(reports);
        Wait(1);
        EXPECT_FALSE(Shows("Title"));
        return Said();
    };
    EXPECT_EQ(watch({RewardedGranted, RewardedClosed}), "granted true");
    EXPECT_EQ(watch({RewardedClosed, RewardedGranted}), "granted true");
    EXPECT_EQ(watch({RewardedClosed}), "false");
    // The caller was already told false and is not told again, but the reward itself is handed
    // out.
    adverts->Report({RewardedGranted});
    Frames();
    EXPECT_EQ(Said(), "granted") << "a reward that comes late is still given";

    // The offer has to open and close even while the game is paused.
    Time::SetScale(0);
    Offer();
    Offer();
    // The second offer is turned down at once, because the first is still open. The first gives
    // its own answer when it is closed.
    EXPECT_EQ(Said(), "false") << "the duplicate";
    Press("Title/Close");
    Wait(1);
    EXPECT_EQ(Said(), "false");
}

TEST_F(ThreadedAdverts, AVideoClosedEarlyLeavesAnOfferThatThePlayerClosedMeanwhile) {
    Begin();
    const Ref<WindowPopup> popup = FindFirst<WindowPopup>();
    // The end of a video closed early waits a moment for a late reward. Meanwhile the player closes the
    // offer, soon or at once, and opens it again as soon as it has gone.
    for (const int wait : {6, 1}) {
        Offer();
        Press("Popup Button 1");
        Frames(2);
        adverts->Report({RewardedClosed});
        Frames(wait);
        game->Tap("Title/Close");
        std::vector<float> scales;
        // Samples the panel until it has faded out, with a limit of 60 frames in case it does not.
        for (int frame = 0; frame < 60 && popup->canvasGroup->alpha > 0; ++frame) {
            scales.push_back(popup->windowPanel->LocalScale().x);
            Frames();
        }
        EXPECT_TRUE(std::ranges::is_sorted(scales, std::greater())) << "it grew again as it closed, " << wait;
        // Reopens at once, while the end of the earlier video may still be pending. That end must
        // not close the new offer or answer for it.
        Offer();
        Wait(1);
        EXPECT_TRUE(popup->IsOpen()) << wait;
        EXPECT_EQ(Said(), "false");
        Press("Title/Close");
        Wait(1);
        EXPECT_EQ(Said(), "false");
    }
}

}  // namespace
