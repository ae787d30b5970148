# The translation loader.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/translations.h
    ${CMAKE_CURRENT_LIST_DIR}/translations.cpp
)
