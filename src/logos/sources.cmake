# Files of src/logos.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/icon_loader.h
    ${CMAKE_CURRENT_LIST_DIR}/icon_loader.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/logo_state.h
    ${CMAKE_CURRENT_LIST_DIR}/logo_access.h
    ${CMAKE_CURRENT_LIST_DIR}/logo_access.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_logos.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_dialog_hosts.cpp
)
