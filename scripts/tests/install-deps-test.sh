#!/usr/bin/env bash
# Runs install-deps.sh against stub apt-get, dpkg-query, sudo and id: as root apt-get runs
# directly, as a user it goes through sudo, and with everything present nothing is installed.
set -euo pipefail

script="$(cd "$(dirname "$0")/.." && pwd)/install-deps.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
stubs="$work/bin"
mkdir -p "$stubs"

# Each stub writes one line per call to $STUB_LOG; apt-get notes whether sudo started it.
cat >"$stubs/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "apt-get via=${STUB_VIA:-direct} frontend=${DEBIAN_FRONTEND:-} $*" >>"$STUB_LOG"
STUB
cat >"$stubs/sudo" <<'STUB'
#!/usr/bin/env bash
echo "sudo $*" >>"$STUB_LOG"
while [ "${1:-}" != "${1#-}" ]; do shift; done
STUB_VIA=sudo exec "$@"
STUB
cat >"$stubs/dpkg-query" <<'STUB'
#!/usr/bin/env bash
package="${!#}"
if [ "$STUB_INSTALLED" = all ] || [ "$package" = cmake ]; then
  printf 'install ok installed'
else
  echo "dpkg-query: no packages found matching $package" >&2
  exit 1
fi
STUB
cat >"$stubs/id" <<'STUB'
#!/usr/bin/env bash
[ "$1" = -u ] && echo "$STUB_UID"
STUB
chmod +x "$stubs"/*

failures=0
fail() { echo "FAIL ($case_name): $*"; failures=$((failures + 1)); }
expect_line() { grep -qxF -- "$1" "$log" || fail "no line: $1"; }

# Prints the packages the script lists, one a line.
listed_packages() {
  sed -n '/^PACKAGES=(/,/^)/p' "$script" | sed -e '1d;$d' -e 's/#.*//' | tr -s ' ' '\n' | sed '/^$/d'
}

run_case() {
  case_name="$1"
  log="$work/$case_name.log"
  : >"$log"
  STUB_LOG="$log" STUB_UID="$2" STUB_INSTALLED="$3" PATH="$stubs:$PATH" \
    bash "$script" >"$work/$case_name.out" 2>&1 || fail "exit status $?: $(cat "$work/$case_name.out")"
}

packages="$(listed_packages | tr '\n' ' ')"
packages="${packages% }"
[ "$(listed_packages | wc -l)" -gt 10 ] || { echo "FAIL: package list not read"; exit 1; }

run_case root 0 none
expect_line "apt-get via=direct frontend=noninteractive update -qq"
expect_line "apt-get via=direct frontend=noninteractive install -y -qq --no-install-recommends $packages"
grep -q '^sudo' "$log" && fail "sudo was called as root"
[ "$(wc -l <"$log")" -eq 2 ] || fail "expected two calls, got: $(cat "$log")"

run_case user 1000 none
expect_line "sudo -E apt-get update -qq"
expect_line "apt-get via=sudo frontend=noninteractive update -qq"
expect_line "sudo -E apt-get install -y -qq --no-install-recommends $packages"
expect_line "apt-get via=sudo frontend=noninteractive install -y -qq --no-install-recommends $packages"
grep -q 'via=direct' "$log" && fail "apt-get ran without sudo"
[ "$(wc -l <"$log")" -eq 4 ] || fail "expected four calls, got: $(cat "$log")"

run_case present 1000 all
[ -s "$log" ] && fail "something ran with every package present: $(cat "$log")"

[ "$failures" -eq 0 ] && echo "install-deps: root, user and nothing-missing cases pass"
exit "$((failures > 0))"
