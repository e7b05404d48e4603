# Installs Velmora like any desktop program and packs it as a .deb.
include(GNUInstallDirs)

if(VELMORA_BUILD_GUI)
  install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS velmora-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(VELMORA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/data/desktop)
install(FILES ${VELMORA_DESKTOP_DIR}/org.velmora.Velmora.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo names the project's version.
set(VELMORA_METAINFO ${PROJECT_BINARY_DIR}/data/desktop/org.velmora.Velmora.metainfo.xml)
configure_file(${VELMORA_DESKTOP_DIR}/org.velmora.Velmora.metainfo.xml.in ${VELMORA_METAINFO} @ONLY)
install(FILES ${VELMORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VELMORA_DESKTOP_DIR}/icons/org.velmora.Velmora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${VELMORA_DESKTOP_DIR}/icons/org.velmora.Velmora-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME org.velmora.Velmora.png)
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/demo/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/demo
        PATTERN .keep EXCLUDE)
# Where a Debian package keeps its terms and its documentation.
install(FILES ${PROJECT_SOURCE_DIR}/data/doc/copyright ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora maintainers <maintainers@velmora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop front-end for the ZMP baseball simulator")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Velmora lists the teams of a ZMP team folder with their summed figures, sets up a run in a paged\n"
    "Options dialog, turns it into ZMP's command line, runs ZMP and starts its companion tools.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY velmora)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")
# ZMP runs in a terminal window of its own; its Windows build needs Wine.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xterm | x-terminal-emulator")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wine")
set(CPACK_STRIP_FILES ON)
include(CPack)
