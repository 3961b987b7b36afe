#!/bin/sh
# Puts the IEEE registry that the MAC vendor lookup reads into FOLDER/ieee-data, the folder the Windows
# programs look in beside themselves: the listings oui.csv, mam.csv, oui36.csv and iab.csv (the .txt
# forms of them are not read and stay out) and, as their licence asks, the copyright and licence text
# Debian ships with them, as copyright.txt. They come from the build machine's ieee-data package, read
# where the Linux lookup reads it: /var/lib/ieee-data (which update-ieee-data refreshes), else
# /usr/share/ieee-data. Every file is required: a package without one of them is not handed out.
#   packaging/windows/ieee-data.sh FOLDER
set -eu
[ $# -eq 1 ] || { echo "usage: ieee-data.sh FOLDER" >&2; exit 2; }
dest=$1/ieee-data
registry=
for dir in /var/lib/ieee-data /usr/share/ieee-data; do
    if [ -f "$dir/oui.csv" ]; then
        registry=$dir
        break
    fi
done
[ -n "$registry" ] || { echo "ieee-data.sh: no IEEE registry (oui.csv): install the ieee-data package" >&2; exit 1; }
copyright=/usr/share/doc/ieee-data/copyright
[ -f "$copyright" ] || { echo "ieee-data.sh: $copyright is missing" >&2; exit 1; }
mkdir -p "$dest"
for listing in oui.csv mam.csv oui36.csv iab.csv; do
    [ -f "$registry/$listing" ] || { echo "ieee-data.sh: $registry/$listing is missing" >&2; exit 1; }
    # -L: /var/lib/ieee-data holds links into /usr/share/ieee-data until it is refreshed.
    cp -L "$registry/$listing" "$dest/$listing"
done
cp "$copyright" "$dest/copyright.txt"
