#!/usr/bin/env bash
# Compares opening and clean-copying generated court-form requests with what
# libxml2's own xmllint needs to parse and to format the same files.
#
# Usage: bench/compare-with-xmllint.sh [VKBENCH [RUNS [ENTRIES...]]]
#   VKBENCH  default build/release/bench/vkbench (build the release preset first)
#   RUNS     runs of each program per file, alternating (default 5); medians are printed
#   ENTRIES  entries of the generated requests (default 1000 4000 16000: about 0.5, 2 and 8 MB)
# GENERATOR=path: the vkbench that generates the requests (default VKBENCH), so
# an older build can be measured on the same files.
#
# One line per file: its size, the medians of `vkbench open` and `xmllint --noout`
# and their ratio, of `vkbench clean` and `xmllint --format` and their ratio, and
# the median peak memory of `vkbench open` and its ratio to the file size.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh libxml2-utils time >&2

vkbench=${1:-build/release/bench/vkbench}
runs=${2:-5}
shift $(( $# < 2 ? $# : 2 ))
entries=("$@")
[ ${#entries[@]} -gt 0 ] || entries=(1000 4000 16000)
[ -x "$vkbench" ] || { echo "no $vkbench: cmake --preset release && cmake --build --preset release --target vkbench" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"

# Runs the command once; appends "seconds peak-kib" to the file named first.
measure() {
    local into=$1; shift
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(cat "$work/rss")" >>"$into"
}

# The median of column COLUMN of a file of numbers.
median() {
    sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-8s %9s %9s %6s %9s %9s %6s %9s %8s\n' \
    size-MB open-s noout-s ratio clean-s format-s ratio peak-MB peak/size
for n in "${entries[@]}"; do
    file="$work/request-$n.xml"
    "${GENERATOR:-$vkbench}" generate 7 "$n" "$file" 2>/dev/null
    : >"$work/open" ; : >"$work/noout" ; : >"$work/clean" ; : >"$work/format"
    for ((i = 0; i < runs; i++)); do
        measure "$work/open" "$vkbench" open "$file"
        measure "$work/noout" xmllint --noout "$file"
        measure "$work/clean" "$vkbench" clean "$file" "$work/clean.xml"
        measure "$work/format" sh -c 'xmllint --format "$1" >"$2"' sh "$file" "$work/format.xml"
    done
    bytes=$(stat -c %s "$file")
    awk -v bytes="$bytes" -v open="$(median "$work/open" 1)" -v noout="$(median "$work/noout" 1)" \
        -v clean="$(median "$work/clean" 1)" -v format="$(median "$work/format" 1)" \
        -v peak="$(median "$work/open" 2)" 'BEGIN {
            printf "%-8.2f %9.3f %9.3f %6.1f %9.3f %9.3f %6.1f %9.1f %8.1f\n",
                bytes / 1048576, open / 1e6, noout / 1e6, open / noout, clean / 1e6, format / 1e6,
                clean / format, peak / 1024, peak * 1024 / bytes }'
done
