#!/usr/bin/env bash
# The source checks fail closed: run against a copy of the sources with a folder taken away, its
# files taken away, or a fault put in, check-layers.sh and check-doc-paths.sh must fail and say
# why; against the untouched copy they must pass, which shows that the copy is complete.
# Usage: fail_closed_test.sh SOURCE_DIR
set -u
source_dir=${1:?usage: fail_closed_test.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A fresh copy of the sources, without build trees and git's data.
copy() {
    rm -rf "$work/src"
    mkdir "$work/src"
    tar -C "$source_dir" --exclude='./build' --exclude='./build-*' --exclude='./.git' -cf - . |
        tar -C "$work/src" -xf -
}

# NAME SCRIPT WANT CHANGE [EXPECTED]: runs SCRIPT on a copy changed by CHANGE (a command run in
# the copy); WANT is pass or fail, and a failure must print EXPECTED.
case_of() {
    local name=$1 script=$2 want=$3 change=$4 expected=${5:-}
    copy
    (cd "$work/src" && eval "$change") || { echo "FAIL $name: the change itself failed"; failures=$((failures + 1)); return; }
    local out status
    out=$("$work/src/scripts/$script" "$work/src" 2>&1)
    status=$?
    if [ "$want" = pass ] && [ $status -ne 0 ]; then
        echo "FAIL $name: $script failed on sources that are fine:"
        echo "$out"
        failures=$((failures + 1))
    elif [ "$want" = fail ] && [ $status -eq 0 ]; then
        echo "FAIL $name: $script passed:"
        echo "$out"
        failures=$((failures + 1))
    elif [ "$want" = fail ] && [[ $out != *"$expected"* ]]; then
        echo "FAIL $name: $script failed without saying '$expected':"
        echo "$out"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

case_of "layers: the sources as they are" check-layers.sh pass true
case_of "layers: window/ missing" check-layers.sh fail 'rm -r window' 'window/ is missing'
case_of "layers: engine/ missing" check-layers.sh fail 'rm -r engine' 'engine/ is missing'
case_of "layers: platform/qt/ missing" check-layers.sh fail 'rm -r platform/qt' 'platform/qt/ is missing'
case_of "layers: engine/ without sources" check-layers.sh fail \
    "find engine -name '*.h' -delete -o -name '*.cpp' -delete" 'engine/ holds no .h or .cpp'
case_of "layers: the framework's face without sources" check-layers.sh fail \
    'rm platform/*.h platform/*.cpp' 'platform/ holds no .h or .cpp'
case_of "layers: a Qt header in window/" check-layers.sh fail \
    'echo "#include <QWidget>" >> window/main.cpp' 'Qt headers outside platform/'

case_of "doc paths: the documents as they are" check-doc-paths.sh pass true
case_of "doc paths: a named path that is gone" check-doc-paths.sh fail 'rm -r tests/support' \
    'names a path that does not exist: tests/support/'
case_of "doc paths: a link to a page that is gone" check-doc-paths.sh fail 'rm docs/PERFORMANCE.md' \
    'a link to a missing file: docs/PERFORMANCE.md'
case_of "doc paths: no documents" check-doc-paths.sh fail 'rm -r README.md docs' 'no path was checked'

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
