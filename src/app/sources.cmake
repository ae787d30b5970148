# Files of src/app.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/pysem.h
    ${CMAKE_CURRENT_LIST_DIR}/pysem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pysem_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pytime.h
    ${CMAKE_CURRENT_LIST_DIR}/pytime.cpp
    ${CMAKE_CURRENT_LIST_DIR}/debug.h
    ${CMAKE_CURRENT_LIST_DIR}/debug.cpp
    ${CMAKE_CURRENT_LIST_DIR}/guarded.h
    ${CMAKE_CURRENT_LIST_DIR}/guarded.cpp
    ${CMAKE_CURRENT_LIST_DIR}/json_text.h
    ${CMAKE_CURRENT_LIST_DIR}/json_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/constants.h
    ${CMAKE_CURRENT_LIST_DIR}/constants.cpp
    ${CMAKE_CURRENT_LIST_DIR}/helpers.h
    ${CMAKE_CURRENT_LIST_DIR}/helpers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_paths.h
    ${CMAKE_CURRENT_LIST_DIR}/app_paths.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/run.h
    ${CMAKE_CURRENT_LIST_DIR}/run.cpp
)
