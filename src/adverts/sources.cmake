# Files of src/adverts.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/signed_documents.h
    ${CMAKE_CURRENT_LIST_DIR}/signed_documents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/website_updates.h
    ${CMAKE_CURRENT_LIST_DIR}/website_updates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/embedded_adverts.h
    ${CMAKE_CURRENT_LIST_DIR}/watermark_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/watermark_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/watermark_prefetcher.h
    ${CMAKE_CURRENT_LIST_DIR}/watermark_prefetcher.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/update_state.h
    ${CMAKE_CURRENT_LIST_DIR}/update_notice.h
    ${CMAKE_CURRENT_LIST_DIR}/update_notice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_update.cpp
    ${CMAKE_CURRENT_LIST_DIR}/watermark_label.h
    ${CMAKE_CURRENT_LIST_DIR}/watermark_label.cpp
    ${CMAKE_CURRENT_LIST_DIR}/watermark_pick.h
    ${CMAKE_CURRENT_LIST_DIR}/watermark_pick.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_watermark.cpp
    ${CMAKE_CURRENT_LIST_DIR}/watermark_state.h
)
