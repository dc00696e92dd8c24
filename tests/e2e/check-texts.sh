#!/usr/bin/env bash
# Checks that every installed file that shows the game's summary or description says it word for word as it is written: the menu entry's comment, the metainfo, the manual page and the package's Description.
# Usage: check-texts.sh ROOT APP_ID SUMMARY NAMED_SUMMARY [DEB]
#   ROOT          the prefix the game was installed under (its share/ folder is below it)
#   SUMMARY       the one-line summary as it stands alone (the project's DESCRIPTION)
#   NAMED_SUMMARY the same as it follows the game's name (the manual's NAME line, the package)
#   DEB           the Debian package, whose Description is checked too
set -euo pipefail
root=${1:?prefix} id=${2:?application id} summary=${3:?summary} named=${4:?named summary} deb=${5:-}
written=$(dirname "$0")/../../packaging/description.txt
work=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-texts.XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0

# Each paragraph of the input on a line of its own, its words parted by single spaces, so that two
# texts compare word for word whatever their line breaks and indentation. A line of spaces alone
# parts paragraphs as an empty one does.
paragraphs() { sed 's/^[[:space:]]*$//' | awk 'BEGIN { RS = "" } { $1 = $1; print }'; }

# same_text WHAT EXPECTED SHOWN: the two files hold the same paragraphs, word for word.
same_text() {
    if ! diff <(paragraphs <"$2") <(paragraphs <"$3") >"$work/diff"; then
        echo "$1 does not say what is written (< written, > shown):"
        cat "$work/diff"
        status=1
    fi
}
# same_line WHAT EXPECTED SHOWN
same_line() {
    [ "$2" = "$3" ] || { printf '%s is "%s", not "%s"\n' "$1" "$3" "$2"; status=1; }
}

# The menu entry's comment and the metainfo's summary are the summary itself.
entry=$root/share/applications/$id.desktop
same_line "the menu entry's comment" "$summary" "$(sed -n 's/^Comment=//p' "$entry")"
metainfo=$root/share/metainfo/$id.metainfo.xml
same_line "the metainfo's summary" "$summary" "$(xmllint --xpath 'string(/component/summary)' "$metainfo")"
# The metainfo's description is the written one, a <p> for each paragraph and nothing else.
count=$(xmllint --xpath 'count(/component/description/*)' "$metainfo")
for ((i = 1; i <= count; i++)); do
    [ "$(xmllint --xpath "name(/component/description/*[$i])" "$metainfo")" = p ] ||
        { echo "the metainfo's description holds a <$(xmllint --xpath "name(/component/description/*[$i])" "$metainfo")>"; status=1; }
    xmllint --xpath "string(/component/description/*[$i])" "$metainfo"
    printf '\n\n'
done >"$work/metainfo"
same_text "the metainfo's description" "$written" "$work/metainfo"

# The manual page as man shows it, without hyphens or justification that would change its words:
# its NAME line is the name and the summary, and its DESCRIPTION starts with the written text.
LC_ALL=C.UTF-8 MANWIDTH=80 man --no-hyphenation --no-justification -E UTF-8 -l \
    "$root/share/man/man6/Kelvaro.6.gz" 2>/dev/null | col -bx >"$work/man"
section() { awk -v name="$1" '/^[A-Z]/ { on = ($0 == name); next } on' "$work/man"; }
# groff shows \- as a minus sign or a hyphen, depending on the device.
same_line "the manual's NAME line" "Kelvaro - $named" "$(section NAME | paragraphs | sed 's/ [−‐] / - /')"
section DESCRIPTION | paragraphs | head -n "$(paragraphs <"$written" | wc -l)" | sed G >"$work/manual"
same_text "the manual's DESCRIPTION" "$written" "$work/manual"

# The package's Description: the named summary, then the text, each line indented by a space and
# an empty line written " .".
if [ -n "$deb" ]; then
    dpkg-deb --field "$deb" Description >"$work/field"
    same_line "the package's synopsis" "$named" "$(head -n 1 "$work/field")"
    sed '1d; s/^ //; s/^\.$//' "$work/field" >"$work/package"
    same_text "the package's Description" "$written" "$work/package"
fi

[ "$status" -eq 0 ] && echo "the summary and the description read as written everywhere"
exit "$status"
