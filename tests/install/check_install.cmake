file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path
    usr/bin/velmora
    usr/bin/velmora-cli
    usr/share/applications/org.velmora.Velmora.desktop
    usr/share/metainfo/org.velmora.Velmora.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/org.velmora.Velmora.svg
    usr/share/icons/hicolor/48x48/apps/org.velmora.Velmora.png
    usr/share/icons/hicolor/256x256/apps/org.velmora.Velmora.png
    usr/share/doc/velmora/copyright
    usr/share/doc/velmora/README.md
    usr/share/velmora/demo/85ashgro.dat)
  if(NOT EXISTS ${WORK}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
# What keeps a folder in the repository has no place on a user's machine.
file(GLOB_RECURSE hidden ${WORK}/usr/*)
list(FILTER hidden INCLUDE REGEX "/\\.[^/]*$")
if(hidden)
  message(FATAL_ERROR "stray hidden files installed: ${hidden}")
endif()
