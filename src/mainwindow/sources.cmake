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
    ${CMAKE_CURRENT_LIST_DIR}/help_dot.h
    ${CMAKE_CURRENT_LIST_DIR}/help_dot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_load.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_search.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_nav.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_single.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_resume.cpp
)
