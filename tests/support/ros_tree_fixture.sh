#!/bin/sh
# ros_tree_fixture.sh FIXTURE_DIR TREE_DIR: the vendored command tree is what prune.py cuts from the
# published trees with menus.txt, byte for byte. Exits 77 (skipped) without python3 or the trees.
fixture=$1
trees=$2
command -v python3 >/dev/null 2>&1 || { echo "python3 missing"; exit 77; }
for t in 7.9-inspect.json 7.9.2-extra-inspect.json; do
    [ -f "$trees/$t" ] || { echo "$trees/$t missing"; exit 77; }
done
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
python3 "$fixture/prune.py" --menus "$fixture/menus.txt" "$trees/7.9-inspect.json" "$trees/7.9.2-extra-inspect.json" \
    >"$out" || exit 1
cmp "$out" "$fixture/7.9-used.json" || { echo "7.9-used.json differs from a new cut: run prune.py (README.md)"; exit 1; }
echo "7.9-used.json is the cut of menus.txt"
