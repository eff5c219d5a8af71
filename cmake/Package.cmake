# CPack: a Debian package of what `cmake --install` puts in place
# (scripts/package.sh). Its dependencies are read off the linked libraries
# by dpkg-shlibdeps; the Qt platform plug-ins, which the studio loads at run
# time rather than links, are named by hand.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME linksets)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Linksets developers <linksets@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "page layout with linksets: named, nested groups of page items")
set(CPACK_PACKAGE_DESCRIPTION
    "A page-layout host with the Linksets plug-ins: linksets-host runs JavaScript scripts against\n"
    "documents and draws pictures of spreads; linksets-studio is the desktop editor.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps must find our own host runtime inside the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
if(TARGET linksets-studio)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
include(CPack)
