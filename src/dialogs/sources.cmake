# Files of src/dialogs.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/stream_report.h
    ${CMAKE_CURRENT_LIST_DIR}/stream_report.cpp
    ${CMAKE_CURRENT_LIST_DIR}/preferences_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/preferences_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/proxy_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/proxy_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/proxy_test_worker.h
    ${CMAKE_CURRENT_LIST_DIR}/proxy_test_worker.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/stream_info_window.h
    ${CMAKE_CURRENT_LIST_DIR}/stream_info_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_stream_info.cpp
    ${CMAKE_CURRENT_LIST_DIR}/preferences_host.h
    ${CMAKE_CURRENT_LIST_DIR}/preferences_dialog.h
    ${CMAKE_CURRENT_LIST_DIR}/preferences_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/preferences_network.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_preferences.cpp
)
