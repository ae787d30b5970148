# Files of src/workers.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/worker.h
    ${CMAKE_CURRENT_LIST_DIR}/worker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/worker_retirer.h
    ${CMAKE_CURRENT_LIST_DIR}/worker_retirer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pool_dispose.h
    ${CMAKE_CURRENT_LIST_DIR}/json_fetchers.h
    ${CMAKE_CURRENT_LIST_DIR}/json_fetchers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/binary_downloader.h
    ${CMAKE_CURRENT_LIST_DIR}/binary_downloader.cpp
)
