# Files of src/workers.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/storage.h
    ${CMAKE_CURRENT_LIST_DIR}/storage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/worker.h
    ${CMAKE_CURRENT_LIST_DIR}/worker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/worker_retirer.h
    ${CMAKE_CURRENT_LIST_DIR}/worker_retirer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pool_dispose.h
    ${CMAKE_CURRENT_LIST_DIR}/json_fetchers.h
    ${CMAKE_CURRENT_LIST_DIR}/json_fetchers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/icon_loader.h
    ${CMAKE_CURRENT_LIST_DIR}/icon_loader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/binary_downloader.h
    ${CMAKE_CURRENT_LIST_DIR}/binary_downloader.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/logo_state.h
    ${CMAKE_CURRENT_LIST_DIR}/logo_access.h
    ${CMAKE_CURRENT_LIST_DIR}/logo_access.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_logos.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_storage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_dialog_hosts.cpp
)
