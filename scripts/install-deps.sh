#!/usr/bin/env bash
# Installs, with apt-get, only the Debian packages that are missing.
# Usage: scripts/install-deps.sh [extra-package ...]
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libxml2-dev nlohmann-json3-dev
          libssl-dev openssl libcurl4-openssl-dev libpcre2-dev zlib1g-dev libcpp-httplib-dev
          libgtest-dev libxslt1-dev ca-certificates fonts-dejavu-core fonts-liberation ccache
          qt6-translations-l10n libxcb1-dev "$@")
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Another installation (the system's daily update after a first boot, say) may
# hold the package manager's locks: wait for it rather than fail at once.
lock_timeout="${VK_APT_LOCK_TIMEOUT:-900}"
read -r -a lock_files <<< "${VK_APT_LOCK_FILES:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock}"

# True while some process holds one of the locks; /proc/locks names the locked
# files by inode, whichever kind of lock their holder took.
package_manager_busy() {
  local f inode
  for f in "${lock_files[@]}"; do
    [ -e "$f" ] || continue
    inode=$(stat -c %i "$f") || continue
    grep -q ":$inode " /proc/locks 2>/dev/null && return 0
  done
  return 1
}

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
said_waiting=""
apt_get() {
  if [ -z "$said_waiting" ] && package_manager_busy; then
    said_waiting=1
    echo "Another package installation is running; waiting for it to finish (at most $((lock_timeout / 60)) minutes)..."
  fi
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$lock_timeout" "$@"
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
