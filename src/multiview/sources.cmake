# Files of src/multiview.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/channel_picker_load_thread.h
    ${CMAKE_CURRENT_LIST_DIR}/channel_picker_load_thread.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/channel_picker_dialog.h
    ${CMAKE_CURRENT_LIST_DIR}/channel_picker_dialog.cpp
)
