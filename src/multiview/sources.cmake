# Files of src/multiview.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/channel_picker_load_thread.h
    ${CMAKE_CURRENT_LIST_DIR}/channel_picker_load_thread.cpp
    ${CMAKE_CURRENT_LIST_DIR}/multiview_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/multiview_rules.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/channel_picker_dialog.h
    ${CMAKE_CURRENT_LIST_DIR}/channel_picker_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/channel_picker_host.h
    ${CMAKE_CURRENT_LIST_DIR}/cell_stream.h
    ${CMAKE_CURRENT_LIST_DIR}/multiview_widget.h
    ${CMAKE_CURRENT_LIST_DIR}/multiview_widget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/multiview_cell.h
    ${CMAKE_CURRENT_LIST_DIR}/multiview_cell.cpp
    ${CMAKE_CURRENT_LIST_DIR}/multiview_cell_playback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layout_thumbnail_widget.h
    ${CMAKE_CURRENT_LIST_DIR}/layout_thumbnail_widget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/multiview_state.h
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_multiview.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_multiview_cells.cpp
)
