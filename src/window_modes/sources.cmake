# Files of src/window_modes.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/pip_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/pip_rules.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_window_modes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pip_window.h
    ${CMAKE_CURRENT_LIST_DIR}/pip_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mode_state.h
)
