#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks it as a desktop would see it: every file in its
# place, the desktop entry and the metainfo valid, the item file types ours for the names the games
# write (in either case) and opened by the editor's entry, man pages without a warning, and the
# package's licence and changelog.
# Usage: installed_tree_test.sh BUILD_DIR APP_ID
set -euo pipefail
build_dir=$1
app_id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
share=$prefix/share
version=$("$prefix/bin/kelvorn" --version | cut -d' ' -f2)
for file in bin/kelvorn share/kelvorn/Data.txt share/kelvorn/Help.txt \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" share/mime/packages/kelvorn.xml \
    "share/icons/hicolor/scalable/apps/$app_id.svg" "share/icons/hicolor/48x48/apps/$app_id.png" \
    share/man/man1/kelvorn.1.gz share/man/man1/kelvorn-item.1.gz share/doc/kelvorn/copyright \
    share/doc/kelvorn/changelog.gz bin/kelvorn-item share/bash-completion/completions/kelvorn-item; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/kelvorn" ] || fail "bin/kelvorn is not executable"
[ -x "$prefix/libexec/kelvorn/kelvorn-archive-reader" ] || fail "the archive reader is not installed in libexec/kelvorn"
for size in 16 24 32 48; do
  file "$share/icons/hicolor/${size}x$size/apps/$app_id.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x$size PNG icon is missing or of another size"
done

desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate"
# The class of the editor's windows is the program's name (see main.cpp), as the entry says.
grep -qx "StartupWMClass=$("$prefix/bin/kelvorn" --version | cut -d' ' -f1)" "$share/applications/$app_id.desktop" ||
  fail "StartupWMClass is not the program's name"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
# The tree as a whole: the metainfo's launchable is the installed desktop entry.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
# groff names every problem it finds in a page on standard error.
for page in kelvorn kelvorn-item; do
  warnings=$(zcat "$share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "groff on $page.1: $warnings"
  # The first line by sed, which reads all: after head, zcat of a long page writes into a closed
  # pipe, and pipefail takes that for a failure.
  zcat "$share/man/man1/$page.1.gz" | sed -n 1p | grep -q "\"Kelvorn $version\"" || fail "$page.1 is not of version $version"
done
# The changelog's newest entry is this version, and the metainfo tells of the same release.
zcat "$share/doc/kelvorn/changelog.gz" | sed -n 1p | grep -q "^kelvorn ($version) " || fail "the changelog does not start with $version"
grep -q "<release version=\"$version\"" "$share/metainfo/$app_id.metainfo.xml" || fail "the metainfo has no release $version"

# The databases that the desktop's packages build from these files on installation. Installed, our
# types share one database with the system's own, so that database is built here from both.
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/"
XDG_DATA_DIRS=$share update-mime-database "$share/mime"
update-desktop-database "$share/applications"
items=$prefix/items
mkdir "$items"
head -c 400 /dev/zero >"$items/x.hif"
for name in x.HIF x.itm x.ITM; do cp "$items/x.hif" "$items/$name"; done
for pair in x.hif:application/x-hellfire-item x.HIF:application/x-hellfire-item \
    x.itm:application/x-diablo-item x.ITM:application/x-diablo-item; do
  name=${pair%%:*} type=${pair#*:}
  found=$(XDG_DATA_HOME="$prefix/none" XDG_DATA_DIRS=$share \
    gio info -a standard::content-type "$items/$name" | sed -n 's/^ *standard::content-type: //p')
  [ "$found" = "$type" ] || fail "$name is $found, not $type"
  grep -q "^$type=.*$app_id.desktop" "$share/applications/mimeinfo.cache" || fail "the entry does not open $type"
done

[ $failures -eq 0 ] || { echo "$failures failures in the installed tree"; exit 1; }
echo "installed tree in order"
