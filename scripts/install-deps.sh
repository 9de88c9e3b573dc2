#!/usr/bin/env bash
# Installs, with apt-get, every Debian package the build, the tests, the tools
# and the CI stages need (git and debootstrap: scripts/ci-fresh-machine.sh).
# Idempotent: only missing packages are installed. As root, or as a user who
# may use sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang-14 lld-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  openjdk-17-jdk-headless junit5
  proguard-cli
  libgeographiclib-dev nlohmann-json3-dev libcli11-dev libpugixml-dev libxml2-utils
  g++-aarch64-linux-gnu libc6-dev-arm64-cross qemu-user
  routino libroutino-dev python3
  python3-dev pybind11-dev python3-dask python3-distributed
  git debootstrap
)
# The real city's data comes through npm (scripts/fetch-city.sh). Debian's npm
# package conflicts with other Node.js builds that bring their own npm.
if ! command -v npm >/dev/null; then packages+=(npm); fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: not root and no sudo; as root, run: $0" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "install-deps: done"
