# Files of src/help.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/reference_pages.h
    ${CMAKE_CURRENT_LIST_DIR}/reference_pages.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_help.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_state.h
    ${CMAKE_CURRENT_LIST_DIR}/help_dot.h
    ${CMAKE_CURRENT_LIST_DIR}/help_dot.cpp
)
