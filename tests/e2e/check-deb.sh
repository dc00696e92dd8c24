#!/usr/bin/env bash
# Builds the Debian package with CPack from the packaging checks' own hardened tree, checks that it holds the game in /usr/games stripped (and its lowercase name), its desktop files, manual and licence, and pulls in Qt and the fonts, and that lintian passes it with no error, no warning and no hardening tag.
# Usage: check-deb.sh BUILD_DIR APP_ID SUMMARY NAMED_SUMMARY (BUILD_DIR, the calling test tree, is not
# packed: the package is made from the checks' own tree, and BUILD_DIR's install record stays as it
# was; the summaries are as check-texts.sh takes them)
set -euo pipefail
build=${1:?build folder} id=${2:?application id} summary=${3:?summary} named=${4:?named summary}
here=$(dirname "$0")
# shellcheck source=tests/e2e/package-tree.sh
source "$here/package-tree.sh"
record=$(record_of "$build")
out=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-deb.XXXXXX")
trap 'rm -rf "$out"' EXIT

# The package is made from the checks' own tree, built with Debian's hardening.
use_check_tree "$(cd "$here/../.." && pwd)" "$out/build.log"
# Every compile of the packed program used the fortified functions and the stack protector.
commands=$(grep -c '"command":' "$tree/compile_commands.json")
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
    with=$(grep '"command":' "$tree/compile_commands.json" | grep -c -- " $flag ")
    [ "$with" -eq "$commands" ] && [ "$commands" -gt 0 ] ||
        { echo "only $with of $commands compiles of the package tree used $flag"; exit 1; }
done
cpack -G DEB --config "$tree/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; exit 1; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one .deb, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

status=0
# The path is the sixth field; a link's line goes on with "-> TARGET".
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for file in ./usr/games/Kelvaro ./usr/games/kelvaro ./usr/share/man/man6/kelvaro.6.gz "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/32x32/apps/$id.png" "./usr/share/icons/hicolor/256x256/apps/$id.png" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" ./usr/share/man/man6/Kelvaro.6.gz \
    ./usr/share/doc/kelvaro/copyright ./usr/share/doc/kelvaro/changelog.gz; do
    grep -qxF "$file" <<<"$contents" || { echo "the package lacks $file"; status=1; }
done

[ "$(dpkg-deb --field "$deb" Package)" = kelvaro ] || { echo "the package is not named kelvaro"; status=1; }
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 fonts-ipafont-gothic fonts-dejavu-core; do
    grep -q "$needed" <<<"$depends" || { echo "the package does not depend on $needed: $depends"; status=1; }
done
grep -q '/bin/' <<<"$contents" && { echo "the package has files in a bin folder: $(grep /bin/ <<<"$contents")"; status=1; }

dpkg-deb -x "$deb" "$out/root"
file -b "$out/root/usr/games/Kelvaro" | grep -q ', stripped' ||
    { echo "the packed program is not stripped: $(file -b "$out/root/usr/games/Kelvaro")"; status=1; }
# What apt and software centres show of the package, and the files in it, say the summary and the
# description as written.
"$here/check-texts.sh" "$out/root/usr" "$id" "$summary" "$named" "$deb" || status=1
[ "$(readlink "$out/root/usr/games/kelvaro")" = Kelvaro ] ||
    { echo "usr/games/kelvaro does not lead to Kelvaro: $(ls -l "$out/root/usr/games/kelvaro")"; status=1; }
# The packed program is the hardened build, and it runs.
version=$("$out/root/usr/games/kelvaro" --version 2>&1) && [[ $version == "Kelvaro's Game "* ]] ||
    { echo "the packed program does not run: $version"; status=1; }

# Any error or warning fails, and so does any hardening tag, which lintian gives only with
# --pedantic and -I; the package's own overrides, each with its reason, are honoured.
if ! lintian --pedantic -I --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1; then
    cat "$out/lintian.log"
    status=1
elif grep -E '^[A-Z]: [^ ]+: hardening-' "$out/lintian.log"; then
    echo "lintian finds the packed program not hardened"
    status=1
fi

same_record "$build" "$record" || status=1
[ "$status" -eq 0 ] && echo "$(basename "$deb") is complete"
exit "$status"
