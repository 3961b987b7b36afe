#!/bin/sh
# Runs the Windows window tests under Wine with the bytes the Linux build's vorlix-cli prints for every
# generate button on its page's defaults, which the window's ScriptPane must show alike.
#   run_window_tests.sh LINUX_CLI WINE TESTS_EXE [GTEST ARGUMENTS...]
set -eu
linux_cli=$1 wine=$2 tests=$3
shift 3
[ -x "$linux_cli" ] || { echo "run_window_tests.sh: no Linux vorlix-cli at $linux_cli" >&2; exit 2; }
expected=$(mktemp -d)
trap 'rm -rf "$expected"' EXIT
# A side window's button is listed as "window/button": those are not the main window's.
"$linux_cli" list | cut -f1 | grep -v / | while IFS= read -r button; do
    set +e
    "$linux_cli" generate "$button" --seed 1 --now 2020-03-05T07:08:09 >"$expected/$button.out" 2>/dev/null
    echo $? >"$expected/$button.rc"
    set -e
done
# A form file as the Linux program saves it, which the Windows one must write alike and load.
"$linux_cli" form 添加管理账户 >"$expected/form-添加管理账户.json"
VORLIX_EXPECTED_DIR=$expected "$wine" "$tests" "$@"
