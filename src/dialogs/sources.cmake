# Files of src/dialogs.
list(APPEND DANETH_CORE_SOURCES
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/prompter.h
    ${CMAKE_CURRENT_LIST_DIR}/prompter.cpp
)
