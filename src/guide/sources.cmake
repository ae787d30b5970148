# Files of src/guide.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/xmltv_time.h
    ${CMAKE_CURRENT_LIST_DIR}/xmltv_time.cpp
    ${CMAKE_CURRENT_LIST_DIR}/epg_cache.h
    ${CMAKE_CURRENT_LIST_DIR}/epg_cache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/epg_index.h
    ${CMAKE_CURRENT_LIST_DIR}/epg_index.cpp
    ${CMAKE_CURRENT_LIST_DIR}/epg_index_builder.h
    ${CMAKE_CURRENT_LIST_DIR}/epg_index_builder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/epg_index_thread.h
    ${CMAKE_CURRENT_LIST_DIR}/epg_index_thread.cpp
    ${CMAKE_CURRENT_LIST_DIR}/epg_sources.h
    ${CMAKE_CURRENT_LIST_DIR}/epg_sources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/epg_queues.h
    ${CMAKE_CURRENT_LIST_DIR}/epg_queues.cpp
    ${CMAKE_CURRENT_LIST_DIR}/epg_memory_cache.h
    ${CMAKE_CURRENT_LIST_DIR}/epg_memory_cache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/epg_prune.h
    ${CMAKE_CURRENT_LIST_DIR}/epg_prune.cpp
    ${CMAKE_CURRENT_LIST_DIR}/epg_body_writer.h
    ${CMAKE_CURRENT_LIST_DIR}/epg_body_writer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/epg_fetch_thread.h
    ${CMAKE_CURRENT_LIST_DIR}/epg_fetch_thread.cpp
    ${CMAKE_CURRENT_LIST_DIR}/guide_views.h
    ${CMAKE_CURRENT_LIST_DIR}/guide_views.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_rows.h
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_rows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_grid.h
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_grid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/epg_panel_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/epg_panel_rules.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_guide.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_guide_views.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_epg_panel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/epg_item_delegate.h
    ${CMAKE_CURRENT_LIST_DIR}/epg_item_delegate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sidebar_epg_card.h
    ${CMAKE_CURRENT_LIST_DIR}/sidebar_epg_card.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_tv_guide.cpp
    ${CMAKE_CURRENT_LIST_DIR}/now_marker_overlay.h
    ${CMAKE_CURRENT_LIST_DIR}/now_marker_overlay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_window.h
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tv_guide_window_grid.cpp
)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/guide_state.h
    ${CMAKE_CURRENT_LIST_DIR}/epg_panel_state.h)
