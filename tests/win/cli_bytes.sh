#!/usr/bin/env bash
# vorlix-cli.exe under Wine prints the same bytes as the Linux build for a set of presses: Unicode
# arguments, GBK through the Windows code-page functions, binary standard output, dates and seeds.
#   cli_bytes.sh LINUX_CLI WINE WINDOWS_CLI
set -uo pipefail
linux_cli=$1 wine=$2 win_cli=$3
[ -x "$linux_cli" ] || { echo "cli_bytes.sh: no Linux vorlix-cli at $linux_cli" >&2; exit 2; }
pass=0 fail=0
while IFS= read -r line; do
    [ -n "$line" ] || continue
    eval "set -- $line"
    # Standard output byte for byte, and the exit code; messages on standard error are not compared.
    want=$("$linux_cli" "$@" 2>/dev/null | od -An -tx1; echo "exit ${PIPESTATUS[0]}")
    got=$("$wine" "$win_cli" "$@" 2>/dev/null | od -An -tx1; echo "exit ${PIPESTATUS[0]}")
    if [ "$want" = "$got" ]; then
        pass=$((pass + 1))
    else
        fail=$((fail + 1))
        echo "differs: vorlix-cli $line"
    fi
done <<'CASES'
generate 按钮_01生成 --set '编辑框_01备注=定时关机 中文' --set '编辑框_01密码=pa$word'
generate 按钮_01生成 --set 编辑框_01用户名=
generate 按钮_02关机生成 --encoding gbk
generate 按钮_03备份日期 --set 选择框_03=1 --now 2016-03-05T07:08:09
generate 按钮_13PCC生成 --row '超级列表框_13=["218.85.167.150/24","218.85.150.1","ether2"]' --row '超级列表框_13=["1.2.3.4/24","1.2.3.1","ether3"]'
generate 按钮_22生成2 --seed 5 --set 选择框_22账号字母=1 --set 编辑框_22账号数量=3
generate 按钮_17路由表
generate 按钮_生成1 --set 单选框_长宽=1 --set 单选框_route=1 --set 编辑框_2=10.0.0.1
isp-list all_china
escape 中文
escape 'x😀'
unescape '\B6\A8\CA\B1'
ros-date 2020/4/1
CASES
echo "$pass passed, $fail failed"
[ "$fail" -eq 0 ]
