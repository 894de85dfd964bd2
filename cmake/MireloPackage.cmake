# The Debian package that `scripts/mirelo.sh package` builds. Its dependencies are read from the
# programs themselves (dpkg-shlibdeps), so they follow whatever libraries the build linked.
if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
else()
    set(CPACK_GENERATOR ZIP)
endif()
set(CPACK_PACKAGE_NAME mirelo)
set(CPACK_PACKAGE_VENDOR "Mirelo developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Counter-Strike menu background changer")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MIRELO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MIRELO_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Mirelo's own translations are inside the programs; Qt's (the standard buttons' words) come from
# the system, in the player's language where Debian has them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary above this long description and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Mirelo turns any picture into the menu background of Counter-Strike 1.6: it
stretches the picture to 800 x 600 pixels, cuts it into the twelve TGA tiles
the game reads and writes them into the game's background folder, all or
nothing.
.
The package holds the Mirelo window and mirelo-export, which does the same
job from the command line.")

include(CPack)
