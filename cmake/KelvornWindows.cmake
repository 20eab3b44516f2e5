# What a program needs on Windows beyond its code: the icon and the manifest, linked through windres.
#   kelvorn_windows_resources(TARGET)
# kelvorn.ico holds desktop/kelvorn-48.png unchanged, as an icon file may: a six-byte header and one
# sixteen-byte entry before the PNG.
set(KELVORN_WINDOWS_ICON ${PROJECT_SOURCE_DIR}/desktop/kelvorn.ico)
set(KELVORN_WINDOWS_MANIFEST ${PROJECT_SOURCE_DIR}/desktop/kelvorn.manifest)
configure_file(${PROJECT_SOURCE_DIR}/desktop/kelvorn.rc.in ${PROJECT_BINARY_DIR}/kelvorn.rc @ONLY)

function(kelvorn_windows_resources target)
  if(WIN32)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/kelvorn.rc)
    set_property(SOURCE ${PROJECT_BINARY_DIR}/kelvorn.rc APPEND PROPERTY OBJECT_DEPENDS
      ${KELVORN_WINDOWS_ICON} ${KELVORN_WINDOWS_MANIFEST})
  endif()
endfunction()
