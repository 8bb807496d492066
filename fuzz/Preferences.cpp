#include "platform/storage/Preferences.h"

#include "Run.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    // The change has what was read written back.
    RunWith("preferences.json", {bytes, size},
            [] { Preferences::SetInt("changed", Preferences::GetInt("Money") ^ 1); });
    return 0;
}
