#!/usr/bin/env bash
# scripts/install-deps.sh against a stand-in apt-get: it waits for the package
# manager's locks instead of failing when another installation runs, and calls
# nothing when everything is installed.
set -uo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-deps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/bin"
# dpkg-query says every package is installed when $work/installed exists.
cat > "$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
[ -e "$STUB_DIR/installed" ] && printf 'install ok installed'
exit 0
STUB
# apt-get records its arguments; it fails as apt does when $work/apt-fails exists.
cat > "$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "$*" >> "$STUB_DIR/apt.log"
if [ -e "$STUB_DIR/apt-fails" ]; then
  echo "E: Unable to locate package no-such-package" >&2
  exit 100
fi
exit 0
STUB
printf '#!/usr/bin/env bash\nexec "$@"\n' > "$work/bin/sudo"
chmod +x "$work/bin/"*
touch "$work/dpkg-lock"

run() {
  rm -f "$work/apt.log"
  STUB_DIR="$work" PATH="$work/bin:$PATH" VK_APT_LOCK_FILES="$work/dpkg-lock" \
    bash "$script" extra-package > "$work/out" 2>&1
}

# Packages missing, nobody else installing: both calls ask apt to wait for the lock.
run || fail "the script failed: $(cat "$work/out")"
[ "$(grep -c 'DPkg::Lock::Timeout=[1-9]' "$work/apt.log")" -eq 2 ] \
  || fail "update and install do not both wait for the lock: $(cat "$work/apt.log")"
grep -q '^-o DPkg::Lock::Timeout=[0-9]* update' "$work/apt.log" || fail "no update call"
grep -q '^-o DPkg::Lock::Timeout=[0-9]* install .*extra-package' "$work/apt.log" || fail "no install call"
grep -qi 'waiting' "$work/out" && fail "says it waits while nobody holds the lock"

# Another installation holds the lock: the script says that it waits.
exec 9> "$work/dpkg-lock"
flock 9
run || fail "the script failed while waiting: $(cat "$work/out")"
grep -q 'waiting for it to finish' "$work/out" || fail "no word of waiting: $(cat "$work/out")"
exec 9>&-

# A real failure still stops the command with apt's message.
touch "$work/apt-fails"
run && fail "a failing apt-get was reported as success"
grep -q 'Unable to locate package' "$work/out" || fail "apt's message was lost: $(cat "$work/out")"
rm "$work/apt-fails"

# Everything installed: nothing is called.
touch "$work/installed"
run || fail "the script failed with everything installed"
[ -e "$work/apt.log" ] && fail "apt-get was called with everything installed: $(cat "$work/apt.log")"

[ $failures -eq 0 ] && echo "install-deps: all cases passed"
exit $((failures > 0))
