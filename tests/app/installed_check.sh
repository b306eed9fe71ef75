#!/bin/sh
# Installs the built program into a scratch prefix and checks it as a user
# and a desktop would see it: tovrel-cli runs, the program starts from
# another folder and finds its files, the desktop entry validates, the
# manual page renders. Then, as root, builds the Debian package, installs
# it, runs tovrel-cli from it and removes it again.
# Usage: installed_check.sh BUILD_DIR SOURCE_DIR (under a display).
set -u
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log"; fail "cmake --install"; }
for file in bin/tovrel bin/tovrel-cli share/tovrel/Images/logo.ico share/tovrel/Images/7.ico \
    share/tovrel/Doc/Help.htm share/tovrel/doc/advance_formula.zzo \
    share/tovrel/data/template.tovrel++ share/applications/tovrel.desktop \
    share/mime/packages/tovrel.xml share/man/man1/tovrel-cli.1 \
    share/icons/hicolor/16x16/apps/tovrel.png share/icons/hicolor/32x32/apps/tovrel.png \
    share/icons/hicolor/48x48/apps/tovrel.png share/icons/hicolor/64x64/apps/tovrel.png \
    share/icons/hicolor/128x128/apps/tovrel.png; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ ! -e "$prefix/share/tovrel/desktop" ] || fail "the desktop files are installed among the run-time files"

version=$(cd "$scratch" && "$prefix/bin/tovrel-cli" --version) || fail "tovrel-cli --version failed"
[ "$version" = "tovrel-cli 2011.1" ] || fail "tovrel-cli --version printed '$version'"

sh "$source/tests/app/start_anywhere.sh" "$prefix/bin/tovrel" "$source/tests/las/fixtures/missing_well.las" ||
    fail "the installed program did not start well from another folder"

entry=$prefix/share/applications/tovrel.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
# Each file type the entry opens is one the installed MIME file defines.
for type in $(sed -n 's/^MimeType=//p' "$entry" | tr ';' ' '); do
    grep -q "type=\"$type\"" "$prefix/share/mime/packages/tovrel.xml" || fail "no MIME type $type defined"
done
grep -q 'pattern="\*\.pro++"' "$prefix/share/mime/packages/tovrel.xml" || fail "no *.pro++ pattern"

page=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/tovrel-cli.1" 2>"$scratch/man.err") ||
    fail "man -l failed"
[ ! -s "$scratch/man.err" ] || { cat "$scratch/man.err"; fail "man -l warns"; }
echo "$page" | grep -Eq -- "tovrel-cli +- +batch work" || fail "the manual page has no NAME line"
# Every command and option that --help lists is in the page.
for command in $("$prefix/bin/tovrel-cli" --help | sed -n 's/^  \([a-z-][a-z-]*\) .*/\1/p'); do
    echo "$page" | grep -q -- "^       $command" || fail "the manual page does not show '$command'"
done
echo "installed into $prefix: files, tovrel-cli, program, desktop entry and manual page checked"

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the Debian package check installs into the system and needs root"
    exit 77
fi
(cd "$build" && cpack -G DEB -B "$scratch/package") >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$scratch"/package/tovrel_*.deb) || fail "cpack made no package"
dpkg-deb --contents "$deb" | grep -q './usr/share/tovrel/data/template.tovrel++' ||
    fail "the package lacks the default template"
dpkg -i "$deb" >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg -i"; }
version=$(cd "$scratch" && /usr/bin/tovrel-cli --version)
status=$?
dpkg -r tovrel >>"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg -r"; }
[ $status -eq 0 ] && [ "$version" = "tovrel-cli 2011.1" ] || fail "the packaged tovrel-cli --version printed '$version'"
for file in /usr/bin/tovrel /usr/bin/tovrel-cli /usr/share/tovrel /usr/share/applications/tovrel.desktop; do
    [ ! -e "$file" ] || fail "$file is left after dpkg -r"
done
echo "package $(basename "$deb"): installed, ran tovrel-cli --version, removed cleanly"
