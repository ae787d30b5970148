# Files of src/app.
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/run.h
    ${CMAKE_CURRENT_LIST_DIR}/run.cpp
)
