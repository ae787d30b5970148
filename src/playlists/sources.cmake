# Files of src/playlists.
list(APPEND DANETH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/m3u_parser.h
    ${CMAKE_CURRENT_LIST_DIR}/m3u_parser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playlist_parse.h
    ${CMAKE_CURRENT_LIST_DIR}/playlist_parse.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playlist_decode.h
    ${CMAKE_CURRENT_LIST_DIR}/playlist_decode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playlist_file.h
    ${CMAKE_CURRENT_LIST_DIR}/playlist_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/download_pacer.h
    ${CMAKE_CURRENT_LIST_DIR}/download_pacer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playlist_cache.h
    ${CMAKE_CURRENT_LIST_DIR}/playlist_cache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playlist_entry.h
    ${CMAKE_CURRENT_LIST_DIR}/playlist_entry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playlist_fetch_thread.h
    ${CMAKE_CURRENT_LIST_DIR}/playlist_fetch_thread.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playlist_store.h
    ${CMAKE_CURRENT_LIST_DIR}/playlist_store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/manager_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/manager_rules.cpp
)
list(APPEND DANETH_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/disabled_field_guard.h
    ${CMAKE_CURRENT_LIST_DIR}/disabled_field_guard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_playlists.cpp
    ${CMAKE_CURRENT_LIST_DIR}/eliding_button.h
    ${CMAKE_CURRENT_LIST_DIR}/eliding_button.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_playlist_header.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playlist_import_dialog.h
    ${CMAKE_CURRENT_LIST_DIR}/playlist_import_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_import.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playlist_manager_dialog.h
    ${CMAKE_CURRENT_LIST_DIR}/playlist_manager_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow_manager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/playlist_state.h
)
