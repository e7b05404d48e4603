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
    usr/share/icons/hicolor/256x256/apps/org.velmora.Velmora.png)
  if(NOT EXISTS ${WORK}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
