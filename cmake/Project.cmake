# Shared compile settings of every target of the project.
add_library(daneth_options INTERFACE)
target_compile_options(daneth_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-maybe-uninitialized)
target_compile_definitions(daneth_options INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)

# Where the project's root lies; some lookups fall back to folders below it.
set(DANETH_SOURCE_ROOT "${CMAKE_SOURCE_DIR}")
