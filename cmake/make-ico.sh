#!/bin/sh
# Packs square PNG pictures into one Windows icon file: a header, one directory entry per picture, then
# the pictures as they are (Windows reads PNG inside an icon since Vista).
#   make-ico.sh OUT.ico SIZE=FILE.png...
set -eu
out=$1
shift
byte() { printf "\\$(printf %03o "$1")"; }
le16() { byte $(($1 & 255)); byte $(($1 >> 8 & 255)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
tmp="$out.tmp"
{
    le16 0
    le16 1
    le16 $#
    offset=$((6 + 16 * $#))
    for picture in "$@"; do
        size=${picture%%=*}
        file=${picture#*=}
        bytes=$(wc -c <"$file")
        side=$size
        [ "$side" -lt 256 ] || side=0  # 0 stands for 256
        byte "$side"
        byte "$side"
        byte 0
        byte 0
        le16 1
        le16 32
        le32 "$bytes"
        le32 "$offset"
        offset=$((offset + bytes))
    done
    for picture in "$@"; do cat "${picture#*=}"; done
} >"$tmp"
mv "$tmp" "$out"
