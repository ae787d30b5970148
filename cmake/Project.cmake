# Shared compile settings of every target of the project.
add_library(daneth_options INTERFACE)
target_compile_options(daneth_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-maybe-uninitialized)
# The project's own files (the program, its tests and benchmarks) build without a warning, and a
# new one fails the build. The libraries' headers are system headers and stay out of it.
option(DANETH_WARNINGS_AS_ERRORS "Fail the build on a warning in the project's own files" ON)
if(DANETH_WARNINGS_AS_ERRORS)
    target_compile_options(daneth_options INTERFACE -Werror)
endif()
target_compile_definitions(daneth_options INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)

# Where the project's root lies; some lookups fall back to folders below it.
set(DANETH_SOURCE_ROOT "${CMAKE_SOURCE_DIR}")

# A build with tests keeps Qt's assertions (Q_ASSERT, and the checks inside Qt's headers) in every
# build type, so that a fault a release build would compile away fails the tests.
if(BUILD_TESTING)
    target_compile_definitions(daneth_options INTERFACE QT_FORCE_ASSERTS)
endif()

# The installed program lives in a folder of its own with its resources and translations beside
# it, where the resource lookup finds them (the folder of the executable, then src/resources and
# translations below it); bin/ holds a link to it.
include(GNUInstallDirs)
set(DANETH_INSTALL_APPDIR "${CMAKE_INSTALL_LIBDIR}/daneth-player")
