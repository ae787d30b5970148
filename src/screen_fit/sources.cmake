# Files of src/screen_fit.
list(APPEND DANETH_CORE_SOURCES
)
list(APPEND DANETH_UI_SOURCES
)
