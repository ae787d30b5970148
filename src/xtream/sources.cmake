# Files of src/xtream.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/xtream_api.h
    ${CMAKE_CURRENT_LIST_DIR}/xtream_api.cpp
    ${CMAKE_CURRENT_LIST_DIR}/detail_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/detail_rules.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/xtream_request_thread.h
    ${CMAKE_CURRENT_LIST_DIR}/xtream_request_thread.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_xtream.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_detail.cpp
    ${CMAKE_CURRENT_LIST_DIR}/artwork_loader.h
    ${CMAKE_CURRENT_LIST_DIR}/artwork_loader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_detail_pages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_dialog_hosts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xtream_state.h
    ${CMAKE_CURRENT_LIST_DIR}/xtream_access.h
    ${CMAKE_CURRENT_LIST_DIR}/xtream_access.cpp
)
