# `cmake --install`: the two programs, the host runtime and the plug-ins, the
# script guide and examples, the man pages, the desktop entry, the document
# type and the icons, where the file-system hierarchy puts them. Installed
# programs find their libraries and plug-ins relative to themselves, so any
# prefix works.

set_target_properties(linksets-host PROPERTIES INSTALL_RPATH "$ORIGIN/${LINKSETS_LIB_DIR_FROM_BIN}")
install(TARGETS linksets-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET linksets-studio)
  set_target_properties(linksets-studio PROPERTIES INSTALL_RPATH "$ORIGIN/${LINKSETS_LIB_DIR_FROM_BIN}")
  install(TARGETS linksets-studio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(TARGETS linksets_host LIBRARY DESTINATION ${LINKSETS_INSTALL_LIB_DIR})
set_target_properties(linksets_model linksets_ui PROPERTIES INSTALL_RPATH "$ORIGIN/..")
install(TARGETS linksets_model linksets_ui LIBRARY DESTINATION ${LINKSETS_INSTALL_PLUGIN_DIR})

set(LINKSETS_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/linksets)
install(FILES README.md docs/script-api.md DESTINATION ${LINKSETS_INSTALL_DOC_DIR})
install(FILES examples/tour.js examples/needs-repair.linksets examples/make-needs-repair.js
              examples/studio-showcase.js
        DESTINATION ${LINKSETS_INSTALL_DOC_DIR}/examples)

install(FILES docs/man/linksets-host.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET linksets-studio)
  install(FILES docs/man/linksets-studio.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES desktop/linksets-studio.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES desktop/icons/linksets-studio.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
install(FILES desktop/linksets.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES desktop/icons/application-x-linksets.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
