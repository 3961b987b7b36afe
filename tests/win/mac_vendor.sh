#!/usr/bin/env bash
# vorlix-cli.exe under Wine, copied into a folder of its own with the registry beside it as the zip and
# the installer lay it out (packaging/windows/ieee-data.sh), looks MAC vendors up there and prints the
# bytes the Linux build prints from the same registry; a registry $VORLIX_IEEE_DATA names comes first;
# without the folder it says to install or unpack the program again, not to run apt.
# Wine reaches the Linux paths of the registry too (/var/lib/ieee-data): a registry in the folder unlike
# the build machine's shows that the folder is what is read.
#   mac_vendor.sh SOURCE_DIR LINUX_CLI WINE WINDOWS_CLI
set -uo pipefail
source_dir=$1 linux_cli=$2 wine=$3 win_cli=$4
[ -x "$linux_cli" ] || { echo "mac_vendor.sh: no Linux vorlix-cli at $linux_cli" >&2; exit 2; }
prefix=${WINEPREFIX:-$HOME/.wine}
[ -d "$prefix/drive_c" ] || { echo "mac_vendor.sh: no Wine prefix at $prefix" >&2; exit 2; }
unset VORLIX_IEEE_DATA
programs="$prefix/drive_c/vorlix 程序 $$"
trap 'rm -rf "$programs"' EXIT
mkdir -p "$programs"
cp "$win_cli" "$programs/vorlix-cli.exe"
"$source_dir/packaging/windows/ieee-data.sh" "$programs" || exit 1
registry=$programs/ieee-data
fixture=$source_dir/tests/fixtures/ieee-data

pass=0 fail=0
check() {  # check WHY OK: count and say
    if [ "$2" = 1 ]; then pass=$((pass + 1)); else fail=$((fail + 1)); echo "failed: $1"; fi
}
# Standard output byte for byte, and the exit code, of the Linux build reading --registry PLACE and of
# the copy reading what it finds itself.
same_as_linux() {  # same_as_linux PLACE MAC
    local want got
    want=$("$linux_cli" mac-vendor --registry "$1" "$2" 2>/dev/null | od -An -tx1; echo "exit ${PIPESTATUS[0]}")
    got=$(cd "$programs" && "$wine" vorlix-cli.exe mac-vendor "$2" 2>/dev/null | od -An -tx1; echo "exit ${PIPESTATUS[0]}")
    if [ "$want" = "$got" ]; then check "mac-vendor $2" 1; else check "mac-vendor $2: $(tail -1 <<<"$got")" 0; fi
}
# An address in the first block a listing assigns, whatever the registry's year: the prefix padded with 0.
first_of() {
    local prefix
    prefix=$(sed -n '2{s/^[^,]*,\([0-9A-Fa-f]*\),.*/\1/p;q}' "$registry/$1")
    printf '%s000000' "$prefix" | cut -c1-12
}
# A vendor whose row is not all ASCII: the UTF-8 bytes go through unchanged.
non_ascii=$(LC_ALL=C grep -m1 -a $'^MA-L,[0-9A-F]\\{6\\},[^\r]*[\x80-\xff]' "$registry/oui.csv" | cut -d, -f2)

for mac in 00:01:6C:06:A6:29 "$(first_of mam.csv)" "$(first_of oui36.csv)" "$(first_of iab.csv)" \
           "${non_ascii:-000000}000001" 01:00:5E:00:00:FB 02:11:22:33:44:55 FC:FF:FF:00:00:01 00:11:22; do
    same_as_linux "$registry" "$mac"
done

# The folder is what is read, not a registry elsewhere: the fixture names 00016C otherwise.
mkdir -p "$programs/real" && mv "$registry"/*.csv "$programs/real/" && cp "$fixture"/*.csv "$registry/"
same_as_linux "$fixture" 00:01:6C:06:A6:29
rm -f "$registry"/*.csv && mv "$programs/real"/*.csv "$registry/"

# A registry the user names is read before the program's own.
named=$(cd "$programs" && VORLIX_IEEE_DATA="Z:$fixture" "$wine" vorlix-cli.exe mac-vendor 00:01:6C:06:A6:29 2>/dev/null)
want=$("$linux_cli" mac-vendor --registry "$fixture" 00:01:6C:06:A6:29)
if [ "$named" = "$want" ]; then check "VORLIX_IEEE_DATA first" 1; else check "VORLIX_IEEE_DATA first: $named" 0; fi

# Without the folder, and with the folder but not its listings (a zip unpacked in part).
missing() {  # missing WHY
    local out err code
    err=$(cd "$programs" && "$wine" vorlix-cli.exe mac-vendor 00:01:6C:06:A6:29 2>&1 >/dev/null)
    code=$?
    out=$(cd "$programs" && "$wine" vorlix-cli.exe mac-vendor 00:01:6C:06:A6:29 2>/dev/null)
    case "$code:$out:$err" in
        "1::vorlix-cli: 未找到IEEE厂商数据库: 程序所在文件夹中的 ieee-data 文件夹缺失或不完整"*重新安装*zip*)
            check "$1" 1 ;;
        *) check "$1: exit $code, \"$out\", \"$err\"" 0 ;;
    esac
    case "$err" in *apt*) check "$1: the Windows message names apt: $err" 0 ;; esac
}
rm -f "$registry"/*.csv
missing "the folder holds no listing"
rm -rf "$registry"
missing "no folder"

echo "$pass passed, $fail failed"
[ "$fail" -eq 0 ]
