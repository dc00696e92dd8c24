#!/usr/bin/env bash
# Installs the game into a fresh prefix and checks that a Linux desktop finds a valid menu entry, icons, metainfo, manual and licence there, and that the install record removes it all again.
# Usage: check-install.sh BUILD_DIR APP_ID SUMMARY NAMED_SUMMARY (BUILD_DIR, the calling test tree, is
# not installed from: its install record stays as it was, and the check sees to that; the summaries
# are as check-texts.sh takes them)
set -euo pipefail
build=${1:?build folder} id=${2:?application id} summary=${3:?summary} named=${4:?named summary}
here=$(dirname "$0")
# shellcheck source=tests/e2e/package-tree.sh
source "$here/package-tree.sh"
record=$(record_of "$build")
work=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
use_check_tree "$(cd "$here/../.." && pwd)" "$work/build.log"

# Under the system prefixes the game goes where Debian keeps games, which its PATH includes.
staged=$work/staged
DESTDIR=$staged cmake --install "$tree" --prefix /usr/local >/dev/null
[ -x "$staged/usr/local/games/Kelvaro" ] && [ -x "$staged/usr/local/games/kelvaro" ] &&
    [ ! -e "$staged/usr/local/bin/Kelvaro" ] && [ ! -e "$staged/usr/local/bin/kelvaro" ] ||
    { echo "under /usr/local the game is not in games/: $(cd "$staged" && find . -iname Kelvaro)"; exit 1; }

# The install the rest checks, whose record is the tree's last.
cmake --install "$tree" --prefix "$prefix" >/dev/null

expected=(
    bin/Kelvaro
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/32x32/apps/$id.png"
    "share/icons/hicolor/256x256/apps/$id.png"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/man/man6/Kelvaro.6.gz
    share/doc/kelvaro/copyright
    share/doc/kelvaro/changelog.gz
)
status=0
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || { echo "missing: $file"; status=1; }
done
[ -x "$prefix/bin/Kelvaro" ] || { echo "bin/Kelvaro is not executable"; status=1; }
# The lowercase name and its manual page lead to the game's own files beside them.
for link in bin/kelvaro:Kelvaro share/man/man6/kelvaro.6.gz:Kelvaro.6.gz; do
    [ "$(readlink "$prefix/${link%%:*}")" = "${link#*:}" ] ||
        { echo "${link%%:*} does not lead to ${link#*:}: $(ls -l "$prefix/${link%%:*}" 2>&1)"; status=1; }
done
[ "$status" -eq 0 ] || exit 1

# Each icon must be the size its folder promises, or desktops show it blurred or not at all.
for size in 32 256; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png")
    [ "$got" = "${size}x$size" ] || { echo "the ${size}x$size icon is $got"; exit 1; }
done

# The entry must start the installed program and name the installed icon.
entry="$prefix/share/applications/$id.desktop"
grep -qx 'Exec=Kelvaro' "$entry" || { echo "the entry does not run Kelvaro"; exit 1; }
grep -qx "Icon=$id" "$entry" || { echo "the entry does not name the icon $id"; exit 1; }

# The licence installed is the one at the top of the sources.
grep -qF "$(sed -n '/^Permission/{p;q}' "$here/../../LICENSE")" "$prefix/share/doc/kelvaro/copyright" ||
    { echo "the installed copyright file does not hold the LICENSE text"; exit 1; }
# The manual renders without a warning from man or groff.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$prefix/share/man/man6/Kelvaro.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "the manual page has warnings: $warnings"; exit 1; }
# The synopsis gives each name, Kelvaro and kelvaro, with every option of the program's own.
synopsis=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/man6/Kelvaro.6.gz" 2>/dev/null |
    col -bx | sed -n '/^SYNOPSIS$/,/^[A-Z]/p')
for name in Kelvaro kelvaro; do
    line=$(grep -E "^ +$name " <<<"$synopsis") &&
        [[ $line == *--help* && $line == *--version* && $line == *--lang=* &&
            $line == *--position=* && $line == *--seed=* ]] ||
        { echo "the manual's synopsis for $name leaves an option out: ${line:-no line}"; exit 1; }
done

# Each file that shows the summary or the description says it as written.
"$here/check-texts.sh" "$prefix" "$id" "$summary" "$named"

desktop-file-validate "$entry"
appstreamcli validate --no-net --strict --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
# The tree check also sees that the metainfo's launchable and the icon exist where installed.
appstreamcli validate-tree --no-net --strict "$prefix"

# The install record lists every file installed, and nothing outside the prefix, so that removing
# what it lists removes the game and nothing else.
outside=$(grep -v "^$prefix/" "$tree/install_manifest.txt") &&
    { echo "install_manifest.txt lists files outside the prefix: $outside"; exit 1; }
xargs rm <"$tree/install_manifest.txt"
left=$(find "$prefix" ! -type d)
[ -z "$left" ] || { echo "removing what install_manifest.txt lists leaves: $left"; exit 1; }
# The calling tree, which a person may have installed from, still lists what they installed.
same_record "$build" "$record"
echo "installed tree is valid"
