# Files of src/mainwindow.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/sorting.h
    ${CMAKE_CURRENT_LIST_DIR}/sorting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/titles.h
    ${CMAKE_CURRENT_LIST_DIR}/titles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/channel_model.h
    ${CMAKE_CURRENT_LIST_DIR}/channel_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_nav.h
    ${CMAKE_CURRENT_LIST_DIR}/browser_nav.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resume_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/resume_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drop_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/drop_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/track_labels.h
    ${CMAKE_CURRENT_LIST_DIR}/track_labels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/overlay_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/overlay_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/buffer_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/buffer_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/theme.h
    ${CMAKE_CURRENT_LIST_DIR}/theme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/key_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/key_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu_tables.h
    ${CMAKE_CURRENT_LIST_DIR}/reference_pages.h
    ${CMAKE_CURRENT_LIST_DIR}/reference_pages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pip_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/pip_rules.cpp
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
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_local_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_overlays.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mode_state.h
    ${CMAKE_CURRENT_LIST_DIR}/pip_window.h
    ${CMAKE_CURRENT_LIST_DIR}/pip_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_window_modes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_dot.h
    ${CMAKE_CURRENT_LIST_DIR}/help_dot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_load.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_search.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_nav.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_single.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_resume.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_controls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_volume.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_tracks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_recording.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_player_menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recording_indicator.h
    ${CMAKE_CURRENT_LIST_DIR}/recording_indicator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_toolbar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_toolbar_theme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_hover.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_buffer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_theme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_keys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_av_menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_help.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_video_menu.cpp
)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/browser_state.h)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/menu_state.h)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/overlay_state.h)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/recording_state.h)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/resume_state.h)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/search_state.h)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/sidebar_state.h)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolbar_state.h)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_state.h)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/video_menu_state.h)
