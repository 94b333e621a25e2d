# The Debian package: `cmake --build build --target package` makes
# zoltriva_VERSION_ARCH.deb in the build directory. It holds the
# `desktop` component (icon, menu entry, metainfo, manual page) and the
# `package` component: the program in /usr/games, the data in
# /usr/share/games/zoltriva, the copyright file and changelog. Plain
# `cmake --install` leaves the `package` component out and installs the
# program and data in their bin/ and share/zoltriva/ layout instead.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zoltriva")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The ZOLTRIVA! developers")
set(CPACK_PACKAGE_CONTACT "${ZOLTRIVA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz game for one to three players at one keyboard")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};zoltriva;desktop;/"
  "${CMAKE_BINARY_DIR};zoltriva;package;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZOLTRIVA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZOLTRIVA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description under the summary (CPack indents it).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "ZOLTRIVA! is a quiz game for one to three people at one keyboard, with the\n"
  "computer in the other seats: two board rounds of six categories, hidden\n"
  "bonus clues with a wager, a final round and a champions list, in CGA\n"
  "pictures and speaker tunes in a 320 x 200 window.")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
include(CPack)
