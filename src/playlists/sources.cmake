# Files of src/playlists.
list(APPEND DANETH_CORE_SOURCES
)
list(APPEND DANETH_UI_SOURCES
)
