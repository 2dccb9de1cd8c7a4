# A Debian package of the installed game: `cpack -G DEB` in the build folder.
# The package installs under /usr; its library dependencies are read from
# the executable by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavenda3)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kavenda team")
set(CPACK_PACKAGE_CONTACT "The Kavenda team <kavenda3@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Durak card game for three players")
# The summary is the description's first line; these lines follow it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Durak, the Russian card game whose loser is the fool, for three players\nwith a 36-card deck: you against two computer players, at three levels\nfrom a beginner to one who searches ahead. The table fits any window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kavenda3.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system's plugin is loaded at run time, so it is not among the
# libraries the program links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)
