#pragma once

#include "platform/core/DataAsset.h"

/// One weight of a typeface that is installed on the machine.
class Font final : public DataAsset {
public:
    static void Describe(Type<Font>& type);

    /// What a text with no font uses.
    static constexpr const char* DefaultFile = "Mplus2-ExtraBold.otf";

    /// The name of its file, which is looked for in the machine's font folders.
    std::string file = DefaultFile;
};
