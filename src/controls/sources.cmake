# Files of src/controls.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/buffer_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/buffer_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/track_labels.h
    ${CMAKE_CURRENT_LIST_DIR}/track_labels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/key_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/key_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu_tables.h
    ${CMAKE_CURRENT_LIST_DIR}/overlay_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/overlay_rules.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_toolbar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toolbar_state.h
    ${CMAKE_CURRENT_LIST_DIR}/toolbar_access.h
    ${CMAKE_CURRENT_LIST_DIR}/toolbar_access.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_toolbar_theme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_buffer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_hover.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_tracks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_volume.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_player_menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_keys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_av_menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_video_menu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_menu_state.h
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_controls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/osd_text.h
    ${CMAKE_CURRENT_LIST_DIR}/osd_text.cpp
)
