# The Debian package: `cpack -G DEB` in a build folder, which scripts/package makes without tests
# and benchmarks. The libraries it depends on are found by dpkg-shlibdeps (StormLib through the
# archive reader, the one program that links it); named here is the font the windows fall back to,
# which no library asks for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvorn)
set(CPACK_PACKAGE_VENDOR Kelvorn)
set(CPACK_PACKAGE_CONTACT "Kelvorn <dev@kelvorn.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of at most 80 columns, as Debian's tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Kelvorn opens one item file of Diablo (.ITM) or Hellfire (.HIF), shows every"
  "property of the item in one window, and saves it again as a file of exactly"
  "400 bytes. Coded properties are chosen from lists drawn from a plain text"
  "catalogue that the user may extend; the remaining bytes are edited as raw"
  "numbers, and a Diablo item can be turned into a Hellfire item and back.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")

# What Debian wants beside every package's files: the licence, and the changelog from the list of
# releases. The package is Debian's own form of the project (a native package, its version with no
# Debian revision), so its changelog is changelog.gz, not changelog.Debian.gz.
set(KELVORN_PACKAGE_DOCS ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${PROJECT_SOURCE_DIR}/desktop/copyright DESTINATION ${KELVORN_PACKAGE_DOCS})
kelvorn_releases(CHANGELOG changelog PACKAGE ${CPACK_PACKAGE_NAME} MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(changelog_file ${PROJECT_BINARY_DIR}/changelog)
set(written "")
if(EXISTS ${changelog_file})
  file(READ ${changelog_file} written)
endif()
# Written only when it changes, so that the compressed copy is made again only then.
if(NOT written STREQUAL changelog)
  file(WRITE ${changelog_file} "${changelog}")
endif()
kelvorn_install_gzipped(${changelog_file} ${KELVORN_PACKAGE_DOCS})

include(CPack)
