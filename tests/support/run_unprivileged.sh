#!/usr/bin/env bash
# Runs a test command as user nobody when the suite runs as root: root passes every permission
# check, so tests of read-only files and unreadable folders prove nothing as root. Run as any
# other user, the command runs as it is.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if ! "${as_nobody[@]}" test -x "$1"; then
  echo "SKIPPED: user nobody cannot run $1: a folder on its path is closed to other users." >&2
  echo "Build in a folder that others may enter to run the permission tests as root." >&2
  exit 77
fi
home=$(mktemp -d /tmp/quor-unprivileged-XXXXXX)
chown 65534:65534 "$home"
trap 'rm -rf "$home"' EXIT
"${as_nobody[@]}" env HOME="$home" TMPDIR="$home" XDG_RUNTIME_DIR="$home" "$@"
