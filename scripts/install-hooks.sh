#!/usr/bin/env bash
# Installs the repository's git hooks: for now the pre-commit hook, which formats the C++ sources
# of each commit with the repository's .clang-format (see scripts/pre-commit).
# Usage: scripts/install-hooks.sh   (run once in a clone; every worktree of it shares the hook)
set -euo pipefail
cd "$(dirname "$0")/.."
hooks=$(git rev-parse --git-path hooks)
mkdir -p "$hooks"
# The installed hook runs the script of the worktree it commits in, so a change to the script
# takes effect without installing again.
cat >"$hooks/pre-commit" <<'HOOK'
#!/bin/sh
exec "$(git rev-parse --show-toplevel)/scripts/pre-commit" "$@"
HOOK
chmod +x "$hooks/pre-commit"
echo "installed the pre-commit hook in $hooks"
