# Files of src/mainwindow.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/titles.h
    ${CMAKE_CURRENT_LIST_DIR}/titles.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow.h
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_state.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_video.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_pages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_overlays.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_theme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu_state.h
    ${CMAKE_CURRENT_LIST_DIR}/overlay_state.h
)
