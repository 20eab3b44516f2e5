# Shared set-up for the Windows build: the cross tools from Debian, and StormLib, libpng and qtbase
# built for Windows from Debian's own source packages. Sourced by the scripts beside it.
source "$(dirname "${BASH_SOURCE[0]}")/setup-lib.sh"

# The cross compiler with POSIX threads (GoogleTest needs std::mutex, which the win32-threads one lacks),
# zlib for Windows, Wine to run what is built, and what unpacks and zips.
windows_packages=(googletest g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  libz-mingw-w64-dev wine wine64 dpkg-dev zip unzip xz-utils)
windows_toolchain=$project_root/cmake/mingw-w64.cmake
windows_cache=${XDG_CACHE_HOME:-$HOME/.cache}/kelvorn
mingw_sysroot=/usr/x86_64-w64-mingw32
# The folder of libstdc++, libgcc_s and the others of the compiler, as DLLs (once it is installed).
mingw_runtime() { dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)"; }

# The flags qtbase is configured with: only what the editor uses, every bundled library in place of a
# system one, and the two features Debian's source cannot build for Windows (it drops the tablet
# headers; the Windows platform plug-in needs OpenGL's declarations) set as they must be.
qtbase_flags=(-DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_openssl=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_tabletevent=OFF -DFEATURE_opengl=ON)

# A Debian source list that mirrors the machine's own binary sources, kept in the cache with apt's
# lists and cache for it: source packages come from the same archive and suites, and /etc/apt and
# apt's own state stay as they are.
prepare_source_lists() {
  local apt=$windows_cache/apt
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    # Each stanza of binary packages, as one of source packages.
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types:[^\n]*deb([ \t\n]|$)/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
      "$file"
  done >"$apt/sources.list.d/kelvorn-src.sources"
  if [ -e /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' /etc/apt/sources.list
  fi >"$apt/sources.list.d/kelvorn-src.list"
  apt_source_options=(-o "Dir::Etc::SourceParts=$apt/sources.list.d" -o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=$(id -un)")
  apt-get "${apt_source_options[@]}" update -qq
}

# source_folder PACKAGE [VERSION]: unpacks Debian's source of PACKAGE (VERSION, else the archive's own)
# under the cache, once, and prints its folder.
source_folder() {
  local package=$1 version=${2:-}
  local sources=$windows_cache/sources/$package${version:+-$version}
  local folder
  folder=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -print -quit 2>/dev/null)
  if [ -z "$folder" ]; then
    [ -n "${apt_source_options+set}" ] || prepare_source_lists >&2
    rm -rf "$sources"
    mkdir -p "$sources"
    (cd "$sources" && apt-get "${apt_source_options[@]}" source -qq "$package${version:+=$version}" >&2)
    folder=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -print -quit)
  fi
  [ -n "$folder" ] || { echo "No source of $package $version" >&2; return 1; }
  echo "$folder"
}

# The version of the source unpacked in FOLDER.
source_version() { sed -n 's/^Version: //p' "$1"/../*.dsc; }

# qtbase's source is the version of the build machine's own Qt, whose tools (moc, rcc, uic) build it
# and the programs.
qtbase_source() { source_folder qt6-base "$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"; }

# The prefixes where what is built for Windows is installed, each named by a digest of its flags and
# the versions it is built from and with, so that a cached build is reused only while both are the
# same (StormLib's and libpng's sources are the archive's when first fetched, and stay in the cache):
# the core's libraries (StormLib, libpng, GoogleTest, the header-only CLI11 and JSON) apart from
# qtbase, which only the editor needs and which takes long to build.
cache_key() { sha256sum | cut -c1-16; }
core_prefix() {
  local key
  key=$( (cat "$windows_toolchain" "${BASH_SOURCE[0]}"; dpkg-query -W -f='${Package} ${Version}\n' \
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev libcli11-dev nlohmann-json3-dev googletest) | cache_key)
  echo "$windows_cache/core-$key"
}
qtbase_prefix() {
  local key
  key=$( (printf '%s\n' "${qtbase_flags[@]}"; dpkg-query -W -f='${Package} ${Version}\n' \
    g++-mingw-w64-x86-64-posix qt6-base-dev) | cache_key)
  echo "$windows_cache/qtbase-$key"
}

# build_with_cmake SOURCE BUILD PREFIX [CMAKE_ARGS...]: a library built for Windows and installed in PREFIX.
# The build folder is made afresh and removed once installed: it is needed again only when the prefix is.
build_with_cmake() {
  local source=$1 build=$2 prefix=$3
  shift 3
  rm -rf "$build"
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
    -DKELVORN_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >/dev/null
  cmake --build "$build"
  cmake --install "$build" >/dev/null
  rm -rf "$build"
}

# StormLib as libstorm.dll, with its bundled compression and crypto libraries.
build_stormlib() {
  local prefix=$1
  [ -e "$prefix/bin/libstorm.dll" ] && return 0
  local source
  source=$(source_folder stormlib)
  build_with_cmake "$source" "$windows_cache/build/stormlib" "$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=ON -DSTORM_SKIP_INSTALL=OFF
}

# libpng as a static library on mingw's zlib, linked into the programs.
build_libpng() {
  local prefix=$1
  [ -e "$prefix/lib/libpng16.a" ] && return 0
  local source
  source=$(source_folder libpng1.6)
  build_with_cmake "$source" "$windows_cache/build/libpng" "$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
}

# GoogleTest for the core's tests, from the sources Debian ships with it.
build_googletest() {
  local prefix=$1
  [ -e "$prefix/lib/libgtest.a" ] && return 0
  build_with_cmake /usr/src/googletest "$windows_cache/build/googletest" "$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_GMOCK=OFF
}

# The header-only libraries are the build machine's own, with their CMake packages, seen in the prefix.
share_header_libraries() {
  local prefix=$1
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  ln -sfn /usr/include/CLI "$prefix/include/CLI"
  ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
  cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

# What the core and kelvorn-item need, built once into the core prefix.
build_core_libraries() {
  local prefix=$1
  build_stormlib "$prefix"
  build_libpng "$prefix"
  build_googletest "$prefix"
  share_header_libraries "$prefix"
}

# qtbase for Windows, with the build machine's Qt as the host Qt (its tools: moc, rcc, uic).
build_qtbase() {
  local prefix=$1
  [ -e "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] && return 0
  local source
  source=$(qtbase_source)
  build_with_cmake "$source" "$windows_cache/build/qtbase" "$prefix" "${qtbase_flags[@]}" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}

# Wine in a prefix of the build's own, never the user's ~/.wine, where the editor would find the
# player's own game files; quiet, without the offers to install .NET and a browser engine; finding
# the compiler's runtime DLLs and those of the prefix LIBRARIES as Windows finds DLLs on its PATH.
# use_private_wine LIBRARIES
use_private_wine() {
  local libraries=$1
  export WINEPREFIX=$project_root/build-windows/wine
  export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEPATH="Z:$(mingw_runtime);Z:$mingw_sysroot/lib;Z:$libraries/bin"
  if [ ! -e "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
  fi
}

# host_tools BUILD: the generator and what the comparison needs, built for this machine.
host_tools() {
  configure "$1" -DBUILD_TESTING=ON -DKELVORN_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build "$1" --target facts_to_cpp kelvorn-item made_up_game
}

# configure_windows BUILD PREFIX HOST_BUILD [CMAKE_ARGS...]: a build for Windows on the libraries of
# PREFIX, its tables made by the generator of HOST_BUILD.
configure_windows() {
  local build=$1 prefix=$2 host=$3
  shift 3
  configure "$build" -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DKELVORN_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DKELVORN_HOST_FACTS_TO_CPP="$host/game/facts_to_cpp" "$@" >/dev/null
}
