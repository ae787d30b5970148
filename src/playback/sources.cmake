# Files of src/playback: playback control of the main window.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/playback_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/playback_rules.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_playback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_player_slots.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_close.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_recording_paths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_filters.cpp
)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/playback_state.h)
