# Files of src/base.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/debug.h
    ${CMAKE_CURRENT_LIST_DIR}/debug.cpp
    ${CMAKE_CURRENT_LIST_DIR}/guarded.h
    ${CMAKE_CURRENT_LIST_DIR}/stream_road.h
    ${CMAKE_CURRENT_LIST_DIR}/guarded.cpp
    ${CMAKE_CURRENT_LIST_DIR}/handover.h
    ${CMAKE_CURRENT_LIST_DIR}/handover.cpp
    ${CMAKE_CURRENT_LIST_DIR}/spare_threads.h
    ${CMAKE_CURRENT_LIST_DIR}/spare_threads.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pysem.h
    ${CMAKE_CURRENT_LIST_DIR}/pysem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pysem_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pytime.h
    ${CMAKE_CURRENT_LIST_DIR}/pytime.cpp
    ${CMAKE_CURRENT_LIST_DIR}/json_text.h
    ${CMAKE_CURRENT_LIST_DIR}/json_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/json_parse.h
    ${CMAKE_CURRENT_LIST_DIR}/json_parse.cpp
    ${CMAKE_CURRENT_LIST_DIR}/json_variant.h
    ${CMAKE_CURRENT_LIST_DIR}/json_variant.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reply_json.h
    ${CMAKE_CURRENT_LIST_DIR}/reply_json.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mpv_names.h
    ${CMAKE_CURRENT_LIST_DIR}/window_text.h
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/prompter.h
    ${CMAKE_CURRENT_LIST_DIR}/prompter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/key_names.h
    ${CMAKE_CURRENT_LIST_DIR}/key_names.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui_events.h
    ${CMAKE_CURRENT_LIST_DIR}/gui_events.cpp
)
