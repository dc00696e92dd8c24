# The packaging checks' own build tree, and the install record of a tree.
# shellcheck shell=bash
# Sourced by check-install.sh and check-deb.sh. Installing from a tree, with cmake --install or
# cpack, rewrites that tree's install record (install_manifest.txt) whatever DESTDIR or prefix is
# given, and that record is what a person removes an install with. So the checks install and pack
# from a tree no person installs from: the package preset's hardened build, in a folder of its
# own. Every test tree shares it, so it is built in full once and then only what changed.

# use_check_tree SOURCE LOG: builds the checks' tree from the sources at SOURCE (its output in LOG,
# printed if the build fails) and names it in $tree. A lock, held until the check ends, keeps two
# checks from building, installing or packing it at once.
use_check_tree() {
    tree=$1/build/package-check
    mkdir -p "$1/build"
    exec 9>"$1/build/package-check.lock"
    flock 9
    (cd "$1" && cmake --preset package -B "$tree" && cmake --build "$tree") >"$2" 2>&1 ||
        { cat "$2"; exit 1; }
}

# record_of TREE: the tree's install record as it stands, or "none", to compare with afterwards.
record_of() {
    if [ -e "$1/install_manifest.txt" ]; then
        sha256sum <"$1/install_manifest.txt"
    else
        echo none
    fi
}

# same_record TREE BEFORE: the tree's install record is as it was (BEFORE from record_of).
same_record() {
    [ "$(record_of "$1")" = "$2" ] ||
        { echo "the install record of $1 changed: install_manifest.txt no longer lists what was installed from it"; return 1; }
}
