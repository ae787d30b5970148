# Install rules. The layout under the prefix:
#   lib/daneth-player/daneth-player            the program
#   lib/daneth-player/src/resources/           its clips, images, icons and licence texts
#   lib/daneth-player/translations/*.qm        (installed by translations/CMakeLists.txt)
#   bin/daneth-player                          a relative link to the program
#   share/applications/daneth-player.desktop   named as the program's desktop file name
#   share/icons/hicolor/256x256/apps/daneth-player.png   the "app.png" icon
install(TARGETS daneth-player RUNTIME DESTINATION ${DANETH_INSTALL_APPDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${DANETH_INSTALL_APPDIR}/src/resources
        PATTERN ".gitkeep" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/daneth-player.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/app.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME daneth-player.png)

# A relative link, so that a prefix moved as a whole (DESTDIR staging, packages) still works.
file(RELATIVE_PATH DANETH_BIN_TO_APP "/${CMAKE_INSTALL_BINDIR}" "/${DANETH_INSTALL_APPDIR}/daneth-player")
install(CODE "
    set(bin_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin_dir}\")
    file(REMOVE \"\${bin_dir}/daneth-player\")
    file(CREATE_LINK \"${DANETH_BIN_TO_APP}\" \"\${bin_dir}/daneth-player\" SYMBOLIC)
    message(STATUS \"Installing: \${bin_dir}/daneth-player -> ${DANETH_BIN_TO_APP}\")
")
