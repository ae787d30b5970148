# Files of src/config.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/config_store.h
    ${CMAKE_CURRENT_LIST_DIR}/config_store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/config_saver.h
    ${CMAKE_CURRENT_LIST_DIR}/config_saver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/source_defaults.h
    ${CMAKE_CURRENT_LIST_DIR}/source_defaults.cpp
    ${CMAKE_CURRENT_LIST_DIR}/network_settings.h
    ${CMAKE_CURRENT_LIST_DIR}/network_settings.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_config.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_network.cpp
    ${CMAKE_CURRENT_LIST_DIR}/config_state.h
)
