# Files of src/library.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/library_lists.h
    ${CMAKE_CURRENT_LIST_DIR}/library_lists.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_library.cpp
    ${CMAKE_CURRENT_LIST_DIR}/library_menus.h
    ${CMAKE_CURRENT_LIST_DIR}/library_menus.cpp
)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/library_state.h)
