/*
 * Reads the same arbitrary bytes in two ways, as a required scene and as content looked up by
 * name.
 */
#include "platform/content/Content.h"

#include "Run.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    RunWith("scenes/Input.yaml", {bytes, size}, [] { Content::RequireScene("Input"); });
    RunWith("Input.yaml", {bytes, size}, [] { Content::Find("Input"); });
    return 0;
}
