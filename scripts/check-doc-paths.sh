#!/usr/bin/env bash
# Fails when the README or a page under docs/ names a file of the repository that is not there:
# a link to a missing page, or a path in a code span (`tests/e2e/`, `platform/qt/convert.*`)
# that starts at one of the repository's top-level folders or files and matches nothing. Paths
# of an installed tree or a build tree (`bin/Kelvaro`, `build/default/...`) start elsewhere and
# are not checked. Fails as well when there is nothing to check, so that a moved page or a
# broken pattern cannot pass as clean.
set -u
cd "${1:-$(dirname "$0")/..}" || exit 1
fail=0
checked=0

# The repository's top-level entries, without build trees.
declare -A top=()
for entry in *; do
    case $entry in build | build-*) continue ;; esac
    top[$entry]=1
done

exists() { # a path or a glob, from the current folder
    compgen -G "$1" >/dev/null
}

docs=(README.md docs/*.md)
for doc in "${docs[@]}"; do
    if [ ! -f "$doc" ]; then
        echo "no such document: $doc"
        fail=1
        continue
    fi
    dir=$(dirname "$doc")
    # Links, relative to the document; addresses of the web are not ours to check.
    while IFS= read -r target; do
        target=${target%%#*}
        case $target in '' | http://* | https://* | mailto:*) continue ;; esac
        checked=$((checked + 1))
        exists "$dir/$target" || { echo "$doc: a link to a missing file: $target"; fail=1; }
    done < <(grep -oE '\]\([^) ]+\)' "$doc" | sed -E 's/^\]\((.*)\)$/\1/')
    # Every word of every code span that starts at a top-level entry.
    while IFS= read -r word; do
        word=${word#[\"\'(]}
        word=${word%%[\"\'),;:]*}
        head=${word%%/*}
        [ -n "$head" ] && [ -n "${top[$head]+set}" ] || continue
        checked=$((checked + 1))
        exists "$word" || { echo "$doc: names a path that does not exist: $word"; fail=1; }
    done < <(grep -oE '`[^`]+`' "$doc" | tr -d '`' | tr -s ' \t' '\n\n')
done

if [ "$checked" -eq 0 ]; then
    echo "no path was checked: the documents or the way paths are found in them have changed"
    exit 1
fi
[ $fail -eq 0 ] && echo "every path the documents name exists ($checked checked)"
exit $fail
