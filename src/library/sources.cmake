# Files of src/library.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/library_lists.h
    ${CMAKE_CURRENT_LIST_DIR}/library_lists.cpp
    ${CMAKE_CURRENT_LIST_DIR}/library_views.h
    ${CMAKE_CURRENT_LIST_DIR}/library_views.cpp
    ${CMAKE_CURRENT_LIST_DIR}/parental_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/parental_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/startup_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/config_transfer.h
    ${CMAKE_CURRENT_LIST_DIR}/config_transfer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stream_placement.h
    ${CMAKE_CURRENT_LIST_DIR}/stream_placement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lock_judge.h
    ${CMAKE_CURRENT_LIST_DIR}/lock_judge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/load_gate.h
    ${CMAKE_CURRENT_LIST_DIR}/load_gate.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_library.cpp
    ${CMAKE_CURRENT_LIST_DIR}/library_menus.h
    ${CMAKE_CURRENT_LIST_DIR}/library_menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_views.cpp
    ${CMAKE_CURRENT_LIST_DIR}/library_state.h
    ${CMAKE_CURRENT_LIST_DIR}/library_access.h
    ${CMAKE_CURRENT_LIST_DIR}/library_access.cpp
    ${CMAKE_CURRENT_LIST_DIR}/profile_state.h
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_parental.cpp
    ${CMAKE_CURRENT_LIST_DIR}/placement_state.h
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_placement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_transfer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_startup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_dialog_hosts.cpp
)
