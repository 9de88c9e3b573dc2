#!/usr/bin/env bash
# Proves the README on a fresh machine: makes a minimal Debian root
# (debootstrap --variant=minbase, plus git) from this machine's own package
# sources, clones the checked-out commit (HEAD) into it and runs, as its root
# user, the README's two commands:
#
#   scripts/demo.sh
#   RAZ_PRESETS=release RAZ_SKIP_FUZZ=1 RAZ_SKIP_STYLE=1 scripts/test.sh
#
# Fails when either fails. Needs root (debootstrap, chroot, mounts) and the
# network to the Debian mirror.
#
# The bare root is kept as a tarball in /var/cache/rozireviderir-adevavudiro
# (RAZ_FRESH_CACHE overrides it) and made again when missing or older than 30
# days; everything else is made anew and removed on exit.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $(id -u) -ne 0 ]]; then
  echo "ci-fresh-machine: needs root (debootstrap, chroot): run it with sudo" >&2
  exit 2
fi

readonly repo=$(pwd)
readonly commit=$(git rev-parse HEAD)
readonly cache_dir=${RAZ_FRESH_CACHE:-/var/cache/rozireviderir-adevavudiro}
readonly arch=$(dpkg --print-architecture)

# The machine's Debian sources, one "URI SUITE COMPONENTS..." line each, from
# sources.list (one-line style) and sources.list.d/*.list and *.sources (deb822).
host_sources() {
  local files=()
  [[ -f /etc/apt/sources.list ]] && files+=(/etc/apt/sources.list)
  for file in /etc/apt/sources.list.d/*.list; do [[ -f $file ]] && files+=("$file"); done
  for file in "${files[@]}"; do
    sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" | awk '$1 == "deb" && NF >= 4 { $1 = ""; print substr($0, 2) }'
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    awk '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && enabled != "no")
          for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++) print uris[u], suites[s], components
        types = ""; enabled = ""; components = ""; nu = 0; ns = 0
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      {
        field = tolower($1); sub(/:$/, "", field); $1 = ""; value = substr($0, 2)
        if (field == "types") types = value
        else if (field == "enabled") enabled = tolower(value)
        else if (field == "components") components = value
        else if (field == "uris") nu = split(value, uris, " ")
        else if (field == "suites") ns = split(value, suites, " ")
      }
      END { flush() }' "$file"
  done
}

# The release (a suite without a dash: bookworm, not bookworm-updates) and the
# mirror it comes from.
sources=$(host_sources)
read -r mirror suite _ < <(awk '$2 !~ /-/ { print; exit }' <<<"$sources") || true
if [[ -z "${suite:-}" ]]; then
  echo "ci-fresh-machine: no Debian release found in /etc/apt/sources.list{,.d}" >&2
  exit 2
fi
# Every source of that release (updates, security) goes into the new root.
release_sources=$(awk -v suite="$suite" '$2 == suite || index($2, suite "-") == 1 { print "deb", $0 }' <<<"$sources")

work=$(mktemp -d "${TMPDIR:-/var/tmp}/raz-fresh-machine.XXXXXX")
root="$work/root"
mounts=()

mounted_under_work() { awk -v work="$work" 'index($5, work "/") == 1' /proc/self/mountinfo; }

cleanup() {
  local status=$?
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount --lazy "${mounts[i]}" || true
  done
  if [[ -n "$(mounted_under_work)" ]]; then
    echo "ci-fresh-machine: still mounted under $work, left in place:" >&2
    mounted_under_work >&2
  else
    rm -rf --one-file-system "$work"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mount_in_root() {  # mount_in_root <target in root> <mount arguments...>
  mkdir -p "$root$1"
  mount "${@:2}" "$root$1"
  mounts+=("$root$1")
}

started=$SECONDS
tarball="$cache_dir/root-$suite-$arch-minbase-git.tar.gz"
if [[ -f "$tarball" && -n "$(find "$tarball" -mtime -30)" ]]; then
  echo "=== fresh machine: bare $suite root from $tarball"
  mkdir "$root"
  tar -xzf "$tarball" -C "$root"
else
  echo "=== fresh machine: debootstrap $suite from $mirror"
  debootstrap --variant=minbase --include=git --arch="$arch" "$suite" "$root" "$mirror" \
    >"$work/debootstrap.log" 2>&1 || { tail -n 40 "$work/debootstrap.log"; exit 1; }
  printf '%s\n' "$release_sources" >"$root/etc/apt/sources.list"
  rm -rf "$root"/var/cache/apt/archives/*.deb "$root"/var/lib/apt/lists/*
  mkdir -p "$cache_dir"
  tar -czf "$tarball.part" -C "$root" . && mv "$tarball.part" "$tarball"
fi
echo "=== fresh machine: root ready in $((SECONDS - started)) s"

cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_in_root /proc -t proc proc
mount_in_root /sys -t sysfs sysfs
mount_in_root /dev --bind /dev
mount_in_root /dev/pts --bind /dev/pts
mount_in_root /dev/shm -t tmpfs tmpfs  # Dask's local cluster shares memory between processes

git clone --quiet --no-checkout --no-hardlinks "$repo" "$root/root/project"
git -C "$root/root/project" checkout --quiet --detach "$commit"
echo "=== fresh machine: commit $commit"

run_in_root() {
  echo "=== fresh machine: $*"
  local step=$SECONDS
  if ! chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb CI=true \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd /root/project && $*" </dev/null; then
    echo "=== fresh machine: $* FAILED after $((SECONDS - step)) s" >&2
    return 1
  fi
  echo "=== fresh machine: $* passed in $((SECONDS - step)) s"
}
run_in_root scripts/demo.sh
run_in_root RAZ_PRESETS=release RAZ_SKIP_FUZZ=1 RAZ_SKIP_STYLE=1 scripts/test.sh
echo "=== fresh machine: the README's commands pass, $((SECONDS - started)) s in all"
