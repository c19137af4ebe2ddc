# The Debian package, built by scripts/package with cpack -G DEB: what cmake --install
# installs (program, menu entry, metadata, icons) under /usr, plus the documents Debian
# asks of every package (copyright, changelog, man page). Those are the "debian"
# component, left out of a plain cmake --install.
if(NOT UNIX OR APPLE)
  return()
endif()
include(GNUInstallDirs)

set(debian_source ${PROJECT_SOURCE_DIR}/packaging)
set(debian_build ${PROJECT_BINARY_DIR}/packaging)

# The changelog's first entry names the version being packaged.
file(STRINGS ${debian_source}/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^ostravane-editor \\(${PROJECT_VERSION}\\) ")
  message(WARNING "packaging/changelog has no entry for version ${PROJECT_VERSION} at its top")
endif()

# Debian wants the changelog and the man page compressed at gzip's best, without a
# timestamp, so that the same sources give the same package.
configure_file(${debian_source}/ostravane-editor.1.in ${debian_build}/ostravane-editor.1 @ONLY)
add_custom_command(OUTPUT ${debian_build}/changelog.gz ${debian_build}/ostravane-editor.1.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${debian_source}/changelog ${debian_build}/changelog
  COMMAND gzip -9nf ${debian_build}/changelog
  COMMAND gzip -9nkf ${debian_build}/ostravane-editor.1
  DEPENDS ${debian_source}/changelog ${debian_build}/ostravane-editor.1
  VERBATIM)
add_custom_target(debian-documents ALL
  DEPENDS ${debian_build}/changelog.gz ${debian_build}/ostravane-editor.1.gz)

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/ostravane-editor)
install(FILES ${debian_source}/copyright ${debian_build}/changelog.gz
  DESTINATION ${doc_dir} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${debian_build}/ostravane-editor.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostravane-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Ostravane Editor developers <dev@ostravane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of item definitions for the Ostravane item plugin")
# Under the summary line; lines stay under Debian's 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "A desktop tool for the administrators of Minecraft servers that run the
Ostravane item plugin. Each button of its three Chinese-language windows adds
one fragment of the plugin's YAML-shaped item configuration to the output box,
and the skill window composes a skill line. A line under the box tells whether
the text would load on the server; one click copies it to the clipboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories the staging install creates are 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The program's files and the Debian documents in one package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Depends comes from the shared libraries the program links (dpkg-shlibdeps), plus the
# exact Qt it was built with: the output box's text is copied through Qt's private text
# document API (shell/text_snapshot.cpp), whose layout may change in any Qt release, so a
# newer Qt must not be installed under this build. Debian's Qt core library provides
# qt6-base-abi with its upstream version for this. libzip (libzip4), which reads the
# installed game's jar, is loaded when first needed, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-base-abi (= ${Qt6Core_VERSION}), libzip4 (>= 1.7)")

include(CPack)
