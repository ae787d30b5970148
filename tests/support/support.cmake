# The test support library: helpers shared by every test (temporary environment, the scripted
# HTTP server, generated media and certificates, the fake prompter).
set(SUPPORT ${CMAKE_CURRENT_LIST_DIR})
add_library(daneth_test_support STATIC
    ${SUPPORT}/scoped_env.h
    ${SUPPORT}/scoped_env.cpp
    ${SUPPORT}/test_paths.h
    ${SUPPORT}/test_paths.cpp
    ${SUPPORT}/test_http_server.h
    ${SUPPORT}/test_http_server.cpp
    ${SUPPORT}/test_media.h
    ${SUPPORT}/test_media.cpp
    ${SUPPORT}/test_xtream_server.h
    ${SUPPORT}/test_xtream_server.cpp
    ${SUPPORT}/wait_until.h
    ${SUPPORT}/queued_spy.h
    ${SUPPORT}/spy_wait.h
    ${SUPPORT}/call_log.h
    ${SUPPORT}/locked_log.h
    ${SUPPORT}/test_files.h
    ${SUPPORT}/coloured_share.h
    ${SUPPORT}/focus_mark.h
)
# Compiled into every test program itself: it replaces a C library function for the libraries
# the program loads (under ThreadSanitizer only).
target_sources(daneth_test_support INTERFACE ${SUPPORT}/tsan_process_start.cpp)
target_include_directories(daneth_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(daneth_test_support PRIVATE DANETH_SOURCE_ROOT="${DANETH_SOURCE_ROOT}")
target_link_libraries(daneth_test_support PUBLIC daneth_core GTest::gtest GTest::gmock Qt6::Test)

add_library(daneth_test_support_ui STATIC
    ${SUPPORT}/fake_prompter.h
    ${SUPPORT}/fake_prompter.cpp
    ${SUPPORT}/pin_answers.h
    ${SUPPORT}/program_run.h
    ${SUPPORT}/program_run.cpp
    ${SUPPORT}/x_server.h
    ${SUPPORT}/own_window_grab.h
    ${SUPPORT}/own_window_grab.cpp
)
target_link_libraries(daneth_test_support_ui PUBLIC daneth_test_support daneth_ui X11::X11)

add_library(daneth_gtest_main_core STATIC ${SUPPORT}/gtest_main_core.cpp)
target_link_libraries(daneth_gtest_main_core PUBLIC daneth_test_support)
add_library(daneth_gtest_main_gui STATIC ${SUPPORT}/gtest_main_gui.cpp)
target_link_libraries(daneth_gtest_main_gui PUBLIC daneth_test_support_ui)
