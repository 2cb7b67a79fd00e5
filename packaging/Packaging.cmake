# The Debian package (scripts/package): CPack's DEB generator over everything `cmake --install`
# puts in place, under /usr. Library dependencies are computed from the binaries; Qt's Wayland
# plugin is loaded at run time, so it is named by hand.
include(GNUInstallDirs)

# Debian wants a copyright file and a changelog with every package.
set(zeltrane_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zeltrane)
set(zeltrane_changelog_gz ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${zeltrane_changelog_gz}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${zeltrane_changelog_gz}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(zeltrane_changelog ALL DEPENDS ${zeltrane_changelog_gz})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${zeltrane_changelog_gz}
  DESTINATION ${zeltrane_doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zeltrane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zeltrane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zeltrane developers")
set(CPACK_PACKAGE_CONTACT "Zeltrane developers <zeltrane@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "encrypt and decrypt files with a password")
set(CPACK_PACKAGE_DESCRIPTION
  "Zeltrane is a small desktop program that encrypts and decrypts files with a\n"
  "password. Collect files in its list, from the Add files button or by dropping\n"
  "them from the file manager, type the password twice and press Run. A file\n"
  "whose name ends in .zlt is decrypted, any other file is encrypted into its\n"
  "name with .zlt added.\n"
  "\n"
  "The cipher keeps out a casual reader. It is no protection against anyone\n"
  "determined to read the file.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_SOURCE_DIR}/build/package)
set(CPACK_OUTPUT_FILE_PREFIX "")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/CompressManPages.cmake)

include(CPack)
