# Files of src/tv_guide.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_rows.h
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_rows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_grid.h
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_grid.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_tv_guide.cpp
    ${CMAKE_CURRENT_LIST_DIR}/guide_time_header.h
    ${CMAKE_CURRENT_LIST_DIR}/guide_time_header.cpp
    ${CMAKE_CURRENT_LIST_DIR}/guide_timeline_view.h
    ${CMAKE_CURRENT_LIST_DIR}/guide_timeline_view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/now_marker_overlay.h
    ${CMAKE_CURRENT_LIST_DIR}/now_marker_overlay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_host.h
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_window.h
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_window_grid.cpp
)
