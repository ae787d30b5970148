# Files of src/browser.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/browser_nav.h
    ${CMAKE_CURRENT_LIST_DIR}/browser_nav.cpp
    ${CMAKE_CURRENT_LIST_DIR}/channel_list.h
    ${CMAKE_CURRENT_LIST_DIR}/channel_model.h
    ${CMAKE_CURRENT_LIST_DIR}/channel_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playlist_prepare.h
    ${CMAKE_CURRENT_LIST_DIR}/playlist_prepare.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sorting.h
    ${CMAKE_CURRENT_LIST_DIR}/sorting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/channel_sort_thread.h
    ${CMAKE_CURRENT_LIST_DIR}/channel_sort_thread.cpp
    ${CMAKE_CURRENT_LIST_DIR}/search_scan_thread.h
    ${CMAKE_CURRENT_LIST_DIR}/search_scan_thread.cpp
    ${CMAKE_CURRENT_LIST_DIR}/row_heights.h
    ${CMAKE_CURRENT_LIST_DIR}/row_heights.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/browser_state.h
    ${CMAKE_CURRENT_LIST_DIR}/browser_access.h
    ${CMAKE_CURRENT_LIST_DIR}/browser_access.cpp
    ${CMAKE_CURRENT_LIST_DIR}/search_state.h
    ${CMAKE_CURRENT_LIST_DIR}/sidebar_state.h
    ${CMAKE_CURRENT_LIST_DIR}/measured_list_widget.h
    ${CMAKE_CURRENT_LIST_DIR}/measured_list_widget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sidebar_row_item.h
    ${CMAKE_CURRENT_LIST_DIR}/sidebar_row_item.cpp
    ${CMAKE_CURRENT_LIST_DIR}/name_fit.h
    ${CMAKE_CURRENT_LIST_DIR}/name_fit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_browser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_search.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_nav.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_load.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_local_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_sidebar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_dialog_hosts.cpp
)
