# Files of src/mainwindow.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/sorting.h
    ${CMAKE_CURRENT_LIST_DIR}/sorting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/titles.h
    ${CMAKE_CURRENT_LIST_DIR}/titles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/channel_model.h
    ${CMAKE_CURRENT_LIST_DIR}/channel_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/track_labels.h
    ${CMAKE_CURRENT_LIST_DIR}/track_labels.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow.h
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_state.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_sidebar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_video.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_pages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_browser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_controls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_tracks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_recording.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_player_menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recording_indicator.h
    ${CMAKE_CURRENT_LIST_DIR}/recording_indicator.cpp
)
