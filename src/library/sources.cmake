# Files of src/library.
list(APPEND DANETH_CORE_SOURCES
)
list(APPEND DANETH_UI_SOURCES
)
