# SPDX-License-Identifier: GPL-3.0-or-later
# Install: the program and the export tool, their data and help folders (found from the
# executable's folder at run time), the desktop entry, the AppStream metainfo, the
# hicolor icons, the manual pages and the package's copyright and changelog.
set(KELVORA_APP_ID org.kelvora.Kelvora)
set(KELVORA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kelvora)
# The programs look for their data at <bin>/../share/kelvora.
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(FATAL_ERROR "The programs find their data only in bin/../share/kelvora")
endif()
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS kelvora kelvora-export RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Data ${CMAKE_SOURCE_DIR}/TxtData
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvora)
install(FILES ${CMAKE_SOURCE_DIR}/res/${KELVORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/res/${KELVORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are painted by the program's own code, written out at build time.
add_executable(kelvora_icons res/MakeIcons.cpp)
target_link_libraries(kelvora_icons PRIVATE kelvora_ui)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/res/icons/256x256/apps/${KELVORA_APP_ID}.png
  COMMAND kelvora_icons ${CMAKE_BINARY_DIR}/res/icons ${KELVORA_APP_ID}
  DEPENDS kelvora_icons
  COMMENT "Painting the hicolor icons")
# The changelog and the manual pages as Debian keeps them: gzip at its best, without a
# time stamp.
set(KELVORA_GZIPPED)
foreach(name changelog kelvora.1 kelvora-export.1)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/res/${name}.gz
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/res/${name} > ${CMAKE_BINARY_DIR}/res/${name}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/res/${name}
    COMMENT "Compressing ${name}")
  list(APPEND KELVORA_GZIPPED ${CMAKE_BINARY_DIR}/res/${name}.gz)
endforeach()
add_custom_target(kelvora_install_files ALL
  DEPENDS ${CMAKE_BINARY_DIR}/res/icons/256x256/apps/${KELVORA_APP_ID}.png ${KELVORA_GZIPPED})
install(DIRECTORY ${CMAKE_BINARY_DIR}/res/icons/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/res/copyright ${CMAKE_BINARY_DIR}/res/changelog.gz
        DESTINATION ${KELVORA_DOC_DIR})
install(FILES ${CMAKE_BINARY_DIR}/res/kelvora.1.gz ${CMAKE_BINARY_DIR}/res/kelvora-export.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
