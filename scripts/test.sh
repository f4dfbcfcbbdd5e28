#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest twice: in the
# normal build (build/), then in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/, benchmarks left out). Both runs always
# happen; the script fails when either build or any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
# A hung test fails instead of holding CI until its limit.
ctest_args=(--output-on-failure -j"$(nproc)" --timeout 900)

status=0

scripts/build.sh
echo "== tests: normal build"
ctest --test-dir build "${ctest_args[@]}" || status=1

BUILD_DIR=build-asan scripts/build.sh -DKABSET_SANITIZE=ON -DKABSET_BENCH=OFF
echo "== tests: AddressSanitizer and UndefinedBehaviorSanitizer build"
# Any finding ends the test with an error; LeakSanitizer runs at every exit, with
# the suppressions of the one-time allocations of Qt's platform libraries.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
ctest --test-dir build-asan "${ctest_args[@]}" || status=1

exit $status
