# Files of src/cleanup.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/storage.h
    ${CMAKE_CURRENT_LIST_DIR}/storage.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cleanup_host.h
    ${CMAKE_CURRENT_LIST_DIR}/cleanup_dialog.h
    ${CMAKE_CURRENT_LIST_DIR}/cleanup_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_storage.cpp
)
