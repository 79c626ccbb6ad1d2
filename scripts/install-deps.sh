#!/usr/bin/env bash
# Installs the Debian packages that are missing from the lists given by name:
#   install-deps.sh run         what builds and runs TAVREL (debian-packages-run.txt)
#   install-deps.sh run test    and what the tests add (debian-packages.txt)
# Runs as root, or through sudo when it is not.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
declare -A lists=([run]=debian-packages-run.txt [test]=debian-packages.txt)
missing=()
for name in "${@:-run}"; do
  list=${lists[$name]:-}
  [[ -n $list ]] || { echo "install-deps.sh: no package list named '$name' (run, test)" >&2; exit 2; }
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
  done < "$here/$list"
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
