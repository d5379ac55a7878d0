option(VORRKAL_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

# Fused multiply-adds would make one seed give different runs on different processors.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-range-loop-construct -ffp-contract=off)

if(VORRKAL_SANITIZE)
    # GCC reports false uninitialised reads inside the standard library once it is instrumented.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share results, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
        <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp> ${ARGN})
endfunction()
