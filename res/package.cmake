# SPDX-License-Identifier: GPL-3.0-or-later
# `make deb`: the Debian package of the install rules, by CPack's DEB generator.
set(KELVORA_MAINTAINER "The Kelvora developers <maintainers@kelvora.example>"
    CACHE STRING "The package's maintainer, name and address")

# The changelog's latest entry names the version that is packaged.
file(STRINGS ${CMAKE_SOURCE_DIR}/res/changelog KELVORA_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT KELVORA_CHANGELOG_TOP MATCHES "^kelvora \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "res/changelog does not begin with version ${PROJECT_VERSION}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KELVORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer of the Japanese football league's seasons and toto")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvora shows the seasons of Japan's football league and of toto, the
football pool on its matches: match tables, the standings after every
round, season records and charts, toto results and payouts, a round
results dialog and a hypertext help browser with the league's rules.
Its user interface is Japanese.

The package holds the program, the kelvora-export command that prints
a season's figures as tab-separated text, and the season record.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Beyond the linked libraries: the Japanese fonts the windows are drawn with and Qt's
# input-context plugins (typing Japanese through an input method), and the certificates
# record updates over HTTPS are checked against; Qt's own dialogs in Japanese are welcome.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-qpa-plugins, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
