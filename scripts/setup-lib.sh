# Shared set-up for the project's commands: install what is missing, configure, build.
# Sourced by the scripts beside it; not meant to be run on its own.

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages that building the editor and the command-line tool needs, and nothing more: a
# package build is made with these.
build_packages=(g++ cmake ninja-build qt6-base-dev libcli11-dev nlohmann-json3-dev libstorm-dev libpng-dev)
# What the editor needs to look right when it runs: the narrow sans its windows fall back to.
runtime_packages=(fonts-liberation)
# What the tests need beyond building and running the editor: GoogleTest (Qt Test comes with
# qt6-base-dev), the locale data a Turkish locale is made from, the tools that check the installed
# tree, libacl, with which the file layer's tests set and read access lists, bash's completion
# framework, which kelvorn-item's completion runs in; a virtual X server with a window manager (and
# xprop, to see it ready), on which the windows' places on real screens are tested; and clang-format,
# which scripts/check-format runs.
test_packages=(libgtest-dev locales desktop-file-utils appstream shared-mime-info libglib2.0-bin file groff-base
  libacl1-dev bash-completion xvfb openbox x11-utils clang-format)
# What the benchmarks need: Google Benchmark, and X11 for timing the start-up.
bench_packages=(libbenchmark-dev libx11-dev)
# What the fuzz targets need beyond the tests' packages: clang and its libFuzzer runtime.
fuzz_packages=(clang libclang-rt-14-dev)
# What timing the start-up needs beyond the benchmarks: a virtual X display.
startup_packages=(xvfb)
# What making the Debian package needs beyond building: dpkg-shlibdeps finds the libraries it depends
# on, dpkg-buildflags gives Debian's hardening flags, and lintian checks the package.
package_packages=(dpkg-dev file lintian)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  # A fresh machine may have no package lists yet; refresh them once before installing.
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    { as_root apt-get update -qq &&
      as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; }
}

# configure BUILD_DIR [CMAKE_ARGS...]: every time, so that the arguments of this command hold even
# when another command configured the folder before; quick when nothing changed.
configure() {
  local build_dir=$1
  shift
  cmake -S "$project_root" -B "$build_dir" -G Ninja "$@"
}

# configure_and_build BUILD_DIR [CMAKE_ARGS...]
configure_and_build() {
  configure "$@"
  cmake --build "$1"
}
