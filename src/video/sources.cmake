# Files of src/video.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mpv_api.h
    ${CMAKE_CURRENT_LIST_DIR}/mpv_api.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mpv_node.h
    ${CMAKE_CURRENT_LIST_DIR}/mpv_node.cpp
    ${CMAKE_CURRENT_LIST_DIR}/player_handle.h
    ${CMAKE_CURRENT_LIST_DIR}/player_owner.h
    ${CMAKE_CURRENT_LIST_DIR}/mpv_player.h
    ${CMAKE_CURRENT_LIST_DIR}/mpv_player.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_output_gate.h
    ${CMAKE_CURRENT_LIST_DIR}/video_output_gate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mpv_platform.h
    ${CMAKE_CURRENT_LIST_DIR}/mpv_platform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shared_value.h
    ${CMAKE_CURRENT_LIST_DIR}/stream_options.h
    ${CMAKE_CURRENT_LIST_DIR}/stream_options.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stream_failure.h
    ${CMAKE_CURRENT_LIST_DIR}/stream_failure.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/gl_video_surface.h
    ${CMAKE_CURRENT_LIST_DIR}/gl_video_surface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mpv_widget.h
    ${CMAKE_CURRENT_LIST_DIR}/mpv_widget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mpv_widget_entries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/placeholder_video_widget.h
    ${CMAKE_CURRENT_LIST_DIR}/placeholder_video_widget.cpp
)
