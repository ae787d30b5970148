# Files of src/screen_fit.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/geometry.h
    ${CMAKE_CURRENT_LIST_DIR}/geometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings.h
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/screen_fit.h
    ${CMAKE_CURRENT_LIST_DIR}/screen.h
    ${CMAKE_CURRENT_LIST_DIR}/screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fit_scroll_area.h
    ${CMAKE_CURRENT_LIST_DIR}/fit_scroll_area.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fitter.h
    ${CMAKE_CURRENT_LIST_DIR}/fitter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/placement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialog_fit.h
    ${CMAKE_CURRENT_LIST_DIR}/dialog_fit.cpp
)
