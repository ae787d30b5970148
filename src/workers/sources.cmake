# Files of src/workers.
list(APPEND DANETH_CORE_SOURCES
)
list(APPEND DANETH_UI_SOURCES
)
