# Each library reaches through #include "folder/file.h" only its own folder and those of what it
# links, so that an include from a layer above it fails to build. The project's folders all sit in
# the source root, so a library is given a root of its own instead: a folder in the build tree with
# a link to each of its folders (or single headers), shared by PUBLIC linking with what uses it.
#   kelvorn_include_root(TARGET PUBLIC|PRIVATE PATH...): PATHs are relative to the source root
function(kelvorn_include_root target scope)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  # Made afresh each time, so that a path no longer listed is gone; removing the links leaves the
  # folders they point to alone.
  file(REMOVE_RECURSE ${root})
  foreach(path ${ARGN})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
