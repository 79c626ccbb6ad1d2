#!/usr/bin/env bash
# Builds TAVREL's Debian package in build-release/ and installs it with apt,
# which brings the packages that it depends on. Runs as root, or through sudo
# when it is not, as install-deps.sh does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-release
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAVREL_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
# CPack names the package it wrote: "CPack: - package: /…/tavrel_1.0_amd64.deb generated."
deb=$(cd "$build" && cpack -G DEB | tee /dev/stderr | sed -n 's/.*package: \(.*\.deb\) generated\./\1/p')
[[ -f $deb ]] || { echo "install-package.sh: CPack made no package" >&2; exit 1; }
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "$deb"
