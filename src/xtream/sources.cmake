# Files of src/xtream.
list(APPEND DANETH_CORE_SOURCES
)
list(APPEND DANETH_UI_SOURCES
)

# The window's state of this feature.
list(APPEND DANETH_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/xtream_state.h)
