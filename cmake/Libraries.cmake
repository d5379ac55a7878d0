find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 openal libcurl libcrypto imgui stb)

# What any layer may use.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT)

# What only the engine's own sources may use.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM PkgConfig::BULLET)
