# Files of src/adverts.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/signed_documents.h
    ${CMAKE_CURRENT_LIST_DIR}/signed_documents.cpp
)
list(APPEND DANETH_UI_SOURCES
)
