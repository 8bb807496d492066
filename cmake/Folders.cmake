find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(Threads REQUIRED)

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <platform/content/TypeRegistry.h> <platform/core/Scenes.h>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm Threads::Threads)
target_include_directories(precompiled PRIVATE ${PROJECT_BINARY_DIR}/floors/platform)
target_precompile_headers(precompiled PRIVATE ${COMMON_HEADERS})

# add_folder(NAME [LOWER...]) makes src/NAME one library. Its include path holds links to itself and to
# the folders that it stands on and nothing else, so an include that climbs a floor does not compile.
function(add_folder name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(floor ${PROJECT_BINARY_DIR}/floors/${name})
    file(MAKE_DIRECTORY ${floor})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${floor}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${floor})
    target_link_libraries(${name} PUBLIC fmt::fmt glm::glm Threads::Threads ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
