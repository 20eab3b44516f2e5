# Shared set-up for the project's commands: install what is missing, configure once, build.
# Sourced by scripts/test and scripts/run; not meant to be run on its own.

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages that building the editor and its tests needs.
build_packages=(g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev libx11-dev qt6-base-dev fonts-liberation)
# What the fuzz targets need beyond that: clang and its libFuzzer runtime.
fuzz_packages=(clang libclang-rt-14-dev)
# What timing the start-up needs beyond that: a virtual X display.
startup_packages=(xvfb)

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

# configure_once BUILD_DIR [CMAKE_ARGS...]
configure_once() {
  local build_dir=$1
  shift
  if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S "$project_root" -B "$build_dir" -G Ninja "$@"
  fi
}

# configure_and_build BUILD_DIR [CMAKE_ARGS...]
configure_and_build() {
  configure_once "$@"
  cmake --build "$1"
}
