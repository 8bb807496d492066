#pragma once

#include <string>

#include "platform/core/Component.h"

/// What the debug console shows: global variables as properties, and buttons as operations.
class DebugOptions final : public Component {
public:
    static void Describe(Type<DebugOptions>& type);

    int Level() const;
    void SetLevel(int level);
    /// "#RRGGBBAA". A text that is no colour changes nothing.
    std::string ChatBackgroundColor() const;
    void SetChatBackgroundColor(const std::string& text);

    void LoadLevel();
    void ShowBanner();
    void HideBanner();
    void ShowInterstitialEnd_Level_Winnings();
    // Each keeps the callbacks that it made the first time.
    void ShowVideoRewardSkip_Level();
    void ShowVideoRewardEnd_Level_Winnings();

private:
    struct VideoRewardLogs {
        Callback<> success;
        Callback<> closed;
    };
    static VideoRewardLogs MakeVideoRewardLogs();
};
