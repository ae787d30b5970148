# Files of src/platform.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/constants.h
    ${CMAKE_CURRENT_LIST_DIR}/platform.h
    ${CMAKE_CURRENT_LIST_DIR}/paths.h
    ${CMAKE_CURRENT_LIST_DIR}/paths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fsutil.h
    ${CMAKE_CURRENT_LIST_DIR}/fsutil.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime.h
    ${CMAKE_CURRENT_LIST_DIR}/runtime.cpp
    ${CMAKE_CURRENT_LIST_DIR}/relaunch.h
    ${CMAKE_CURRENT_LIST_DIR}/relaunch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/crashlog.h
    ${CMAKE_CURRENT_LIST_DIR}/crashlog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/logrotate.h
    ${CMAKE_CURRENT_LIST_DIR}/logrotate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/nativelib.h
    ${CMAKE_CURRENT_LIST_DIR}/_win32.h
    ${CMAKE_CURRENT_LIST_DIR}/_win32.cpp
    ${CMAKE_CURRENT_LIST_DIR}/_darwin.h
    ${CMAKE_CURRENT_LIST_DIR}/_darwin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/native.h
    ${CMAKE_CURRENT_LIST_DIR}/native.cpp
    ${CMAKE_CURRENT_LIST_DIR}/permissions.h
    ${CMAKE_CURRENT_LIST_DIR}/permissions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/http_client.h
    ${CMAKE_CURRENT_LIST_DIR}/http_client.cpp
    ${CMAKE_CURRENT_LIST_DIR}/_build_channel.h
    ${CMAKE_CURRENT_LIST_DIR}/appcast.h
    ${CMAKE_CURRENT_LIST_DIR}/channel.h
    ${CMAKE_CURRENT_LIST_DIR}/x11_probe.h
    ${CMAKE_CURRENT_LIST_DIR}/x11_probe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/channel.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/native_ui.cpp
    ${CMAKE_CURRENT_LIST_DIR}/permissions_ui.cpp
)
