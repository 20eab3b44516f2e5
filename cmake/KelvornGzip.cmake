# Files installed compressed, as Debian wants manual pages and changelogs: best compression, and no
# name or time in the header (gzip -9n), so that every build makes the same bytes.
#   kelvorn_install_gzipped(FILE DESTINATION): FILE is made in the build folder
#   kelvorn_install_man_page(SOURCE): SOURCE is "name.N.in", written with the project's version
#                                     (@PROJECT_VERSION@) and installed into section N
function(kelvorn_install_gzipped file destination)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${file}.gz COMMAND gzip -9nkf ${file} DEPENDS ${file} VERBATIM)
  add_custom_target(gzip_${name} ALL DEPENDS ${file}.gz)
  install(FILES ${file}.gz DESTINATION ${destination})
endfunction()

function(kelvorn_install_man_page source)
  get_filename_component(page ${source} NAME_WLE)
  string(REGEX MATCH "[0-9]$" section ${page})
  configure_file(${source} ${CMAKE_CURRENT_BINARY_DIR}/${page} @ONLY)
  kelvorn_install_gzipped(${CMAKE_CURRENT_BINARY_DIR}/${page} ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
