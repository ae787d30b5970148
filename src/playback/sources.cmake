# Files of src/playback.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/playback_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/playback_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drop_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/drop_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resume_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/resume_rules.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_playback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_player_slots.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_close.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_filters.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playback_state.h
    ${CMAKE_CURRENT_LIST_DIR}/playback_access.h
    ${CMAKE_CURRENT_LIST_DIR}/playback_access.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_single.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_resume.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resume_state.h
)
