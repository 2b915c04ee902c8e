#!/usr/bin/env bash
# packages.sh GROUP...: installs what is missing of these groups of packages.txt, through sudo when not root.
set -euo pipefail

wanted=$(awk -v groups=" $* " '
    /^\[/ { inGroup = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
    inGroup && !/^#/' "$(dirname "$0")/../packages.txt")

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: going on as if the packages of packages.txt were installed." >&2
    exit 0
fi

missing=()
for package in $wanted; do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300 -o Acquire::Retries=3)
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo. As root, run: apt-get install ${missing[*]}" >&2; exit 1; }
    apt=(sudo "${apt[@]}")
fi

echo "Installing ${missing[*]}" >&2
# One unreachable source is no reason to stop: the installation says so if it matters.
"${apt[@]}" update >&2 || true
"${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null
