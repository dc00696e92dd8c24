#!/usr/bin/env bash
# Builds the Debian package with CPack, checks that it holds the game in /usr/games stripped, its desktop files, manual and licence, and pulls in Qt and the fonts, and that lintian passes it with no error or warning.
# Usage: check-deb.sh BUILD_DIR APP_ID
set -euo pipefail
build=${1:?build folder} id=${2:?application id}
out=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-deb.XXXXXX")
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; exit 1; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one .deb, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

status=0
contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for file in ./usr/games/Kelvaro "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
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
[ -n "$(dpkg-deb --field "$deb" Description | sed -n '2,$p')" ] || { echo "the description has no extended part"; status=1; }

# Any error or warning fails; the package's own overrides, each with its reason, are honoured.
if ! lintian --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1; then
    cat "$out/lintian.log"
    status=1
fi

[ "$status" -eq 0 ] && echo "$(basename "$deb") is complete"
exit "$status"
