#!/bin/sh
# ros_tree_fixture.sh FIXTURE_DIR TREE_DIR: the vendored command tree is what prune.py cuts from the
# published trees with menus.txt, byte for byte. Exits 77 (skipped) without python3 or the trees.
fixture=$1
trees=$2
command -v python3 >/dev/null 2>&1 || { echo "python3 missing"; exit 77; }
for t in 7.9-inspect.json 7.9.2-extra-inspect.json 7.20.8-extra-inspect.json 7.23.3-extra-inspect.json; do
    [ -f "$trees/$t" ] || { echo "$trees/$t missing"; exit 77; }
done
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
python3 "$fixture/prune.py" --menus "$fixture/menus.txt" "$trees/7.9-inspect.json" "$trees/7.9.2-extra-inspect.json" \
    >"$out" || exit 1
cmp "$out" "$fixture/7.9-used.json" || { echo "7.9-used.json differs from a new cut: run prune.py (README.md)"; exit 1; }
for v in 7.20.8 7.23.3; do
    python3 "$fixture/prune.py" --menus "$fixture/menus.txt" "$trees/$v-extra-inspect.json" >"$out" 2>/dev/null || exit 1
    cmp "$out" "$fixture/$v-used.json" || { echo "$v-used.json differs from a new cut: run prune.py (README.md)"; exit 1; }
done
echo "7.9-used.json, 7.20.8-used.json and 7.23.3-used.json are the cuts of menus.txt"
