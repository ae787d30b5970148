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
    ${CMAKE_CURRENT_LIST_DIR}/http_client.h
    ${CMAKE_CURRENT_LIST_DIR}/http_client.cpp
)
list(APPEND DANETH_UI_SOURCES
)
