# SPDX-License-Identifier: GPL-3.0-or-later
# Install: the program, its data folders (its working directory when started from the
# desktop), the desktop entry, the AppStream metainfo and the hicolor icons.
set(KELVORA_APP_ID org.kelvora.Kelvora)
set(KELVORA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/kelvora)

install(TARGETS kelvora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Data ${CMAKE_SOURCE_DIR}/TxtData
        DESTINATION ${KELVORA_DATA_DIR})

# The desktop entry starts the program in the installed data folder, whatever prefix
# the install step is given.
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/res/${KELVORA_APP_ID}.desktop\" entry)
  string(REGEX REPLACE \"\nPath=[^\n]*\" \"\nPath=\${CMAKE_INSTALL_PREFIX}/${KELVORA_DATA_DIR}\"
         entry \"\${entry}\")
  set(target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
  message(STATUS \"Installing: \${target}/${KELVORA_APP_ID}.desktop\")
  file(WRITE \"\${target}/${KELVORA_APP_ID}.desktop\" \"\${entry}\")")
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
add_custom_target(kelvora_icon_files ALL
  DEPENDS ${CMAKE_BINARY_DIR}/res/icons/256x256/apps/${KELVORA_APP_ID}.png)
install(DIRECTORY ${CMAKE_BINARY_DIR}/res/icons/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
