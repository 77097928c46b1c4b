#!/usr/bin/env bash
# The developer scripts with the machine's package tools, cmake and ctest replaced by stand-ins on PATH
# that record each call, so a test can see what the scripts would install and run, in which order.
# Usage: scripts_test.sh CASE
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CALLS="$work/calls" PATH="$work/bin:$PATH" HATCHERY_BUILD_DIR="$work/build"
mkdir -p "$work/bin" "$work/build/services" "$work/build/src/app"
: >"$CALLS"

fail() {
  echo "FAIL: $*" >&2
  echo "--- calls:" >&2
  cat "$CALLS" >&2
  exit 1
}

# Writes a stand-in command that records "NAME ARGS" and then runs BODY.
stub() {
  local name=$1 body=${2:-}
  printf '#!/usr/bin/env bash\necho "%s $*" >>"$CALLS"\n%s\n' "$name" "$body" >"$work/bin/$name"
  chmod +x "$work/bin/$name"
}

# dpkg-query: every package installed (STUB_INSTALLED=all) or none.
stub dpkg-query 'if [ "${STUB_INSTALLED:-}" = all ]; then for p in "$@"; do case $p in -*) ;; *) echo "$p install ok installed";; esac; done; fi'
stub sudo 'exec "$@"'
stub cmake
stub ctest
stub apt-get
# The line number of the first recorded call that starts with PREFIX, or 0.
first() { grep -n -m1 "^$1" "$CALLS" | cut -d: -f1 || echo 0; }
# apt-get that reports a held lock for its first N calls (N in the file $work/locked).
locked_apt_get() {
  stub apt-get "n=\$(cat '$work/locked'); if [ \"\$n\" != 0 ]; then echo \$((n - 1)) >'$work/locked';
    echo 'E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4321 (apt-get)' >&2; exit 100; fi"
}

case ${1:-} in
  test-installs-what-is-missing-before-it-builds)
    "$root/scripts/test" >"$work/out" 2>&1 || fail "scripts/test failed: $(cat "$work/out")"
    install=$(first "apt-get install") configure=$(first "cmake -S") tests=$(first ctest)
    [ "$install" -gt 0 ] || fail "nothing was installed"
    grep -q "^apt-get install .*libsdl2-dev" "$CALLS" || fail "the missing packages were not named"
    [ "$install" -lt "$configure" ] && [ "$configure" -lt "$tests" ] || fail "not install, configure, test in this order"
    ;;
  test-with-nothing-missing-installs-nothing)
    STUB_INSTALLED=all "$root/scripts/test" >"$work/out" 2>&1 || fail "scripts/test failed: $(cat "$work/out")"
    [ "$(first apt-get)" = 0 ] || fail "apt-get ran although nothing was missing"
    [ "$(grep -c '^dpkg-query' "$CALLS")" = 1 ] || fail "more than one package query"
    [ "$(first ctest)" -gt 0 ] || fail "the tests did not run"
    ;;
  play-installs-what-is-missing-before-it-builds)
    printf '#!/usr/bin/env bash\necho "services $*" >>"$CALLS"\necho "listening on http://127.0.0.1:5555"\nexec sleep 30\n' \
      >"$work/build/services/hatchery-services"
    printf '#!/usr/bin/env bash\necho "hatchery $*" >>"$CALLS"\n' >"$work/build/src/app/hatchery"
    chmod +x "$work/build/services/hatchery-services" "$work/build/src/app/hatchery"
    XDG_DATA_HOME="$work/data" "$root/scripts/play" --window 540x960 >"$work/out" 2>&1 || fail "scripts/play failed: $(cat "$work/out")"
    install=$(first "apt-get install") configure=$(first "cmake -S") game=$(first hatchery)
    [ "$install" -gt 0 ] && [ "$install" -lt "$configure" ] && [ "$configure" -lt "$game" ] ||
      fail "not install, build, play in this order"
    grep -q "^hatchery --services-url http://127.0.0.1:5555 --window 540x960" "$CALLS" || fail "the game did not get the services' address"
    ;;
  setup-waits-while-another-install-holds-the-lock)
    echo 2 >"$work/locked"
    locked_apt_get
    HATCHERY_LOCK_WAIT=60 "$root/scripts/setup" >"$work/out" 2>&1 || fail "setup gave up: $(cat "$work/out")"
    [ "$(grep -c 'waiting for it (up to 60 s)' "$work/out")" = 1 ] || fail "no single waiting message: $(cat "$work/out")"
    [ "$(first "apt-get install")" -gt 0 ] || fail "nothing was installed after the lock was freed"
    ;;
  setup-stops-waiting-for-the-lock-at-its-limit)
    echo 1000 >"$work/locked"
    locked_apt_get
    start=$SECONDS
    if HATCHERY_LOCK_WAIT=3 "$root/scripts/setup" >"$work/out" 2>&1; then fail "setup succeeded while the lock was held"; fi
    [ $((SECONDS - start)) -lt 20 ] || fail "setup waited past its limit"
    grep -q "still holds the package lock after 3 s" "$work/out" || fail "no message at the limit: $(cat "$work/out")"
    ;;
  setup-stops-at-once-on-other-failures)
    stub apt-get 'echo "E: Unable to locate package libsdl2-dev" >&2; exit 100'
    start=$SECONDS
    if HATCHERY_LOCK_WAIT=60 "$root/scripts/setup" >"$work/out" 2>&1; then fail "setup succeeded although apt-get failed"; fi
    [ $((SECONDS - start)) -lt 10 ] || fail "setup waited on a failure that is no lock"
    grep -q "Unable to locate package" "$work/out" || fail "apt-get's own error was not shown: $(cat "$work/out")"
    if grep -q "waiting" "$work/out"; then fail "it waited for a lock nobody held"; fi
    ;;
  *)
    echo "usage: $0 CASE" >&2
    exit 2
    ;;
esac
echo "ok $1"
