# Files of src/recording.
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_recording.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recording_indicator.h
    ${CMAKE_CURRENT_LIST_DIR}/recording_indicator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recording_state.h
    ${CMAKE_CURRENT_LIST_DIR}/recording_access.h
    ${CMAKE_CURRENT_LIST_DIR}/recording_access.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_recording_paths.cpp
)
