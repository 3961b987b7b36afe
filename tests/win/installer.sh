#!/bin/sh
# Builds the installer from this build's programs (as scripts/package-windows does, unstripped) and has
# scripts/check-windows-installer install, run and uninstall it silently under Wine.
#   installer.sh SOURCE_DIR BUILD_DIR WINE VERSION
set -eu
source_dir=$1 build=$2 wine=$3 version=$4
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$build/vorlix.exe" "$build/vorlix-cli.exe" "$source_dir/README.md" "$source_dir/LICENSE" "$stage/"
"$source_dir/packaging/windows/ieee-data.sh" "$stage"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$stage/setup.exe" \
    -DICON="$build/generated/win/vorlix.ico" "$source_dir/packaging/windows/vorlix.nsi" >/dev/null
"$source_dir/scripts/check-windows-installer" "$wine" "$stage/setup.exe" "$version"
