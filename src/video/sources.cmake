# Files of src/video.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mpv_api.h
    ${CMAKE_CURRENT_LIST_DIR}/mpv_api.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/gl_video_surface.h
    ${CMAKE_CURRENT_LIST_DIR}/gl_video_surface.cpp
)
