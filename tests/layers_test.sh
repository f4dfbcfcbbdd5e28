#!/usr/bin/env bash
# The layers depend one way: model <- calc <- handlers <- ui. A file includes headers
# of its own layer and of the layers below it only, and nothing below ui (nor the
# Qt-free test support) includes Qt.
# Usage: layers_test.sh <source root>
set -uo pipefail
root=$1
layers=(model calc handlers ui)
faults=0

check() {  # <files...>: prints every include that names a layer not allowed
    local allowed=$1 qt_ok=$2
    shift 2
    for f in "$@"; do
        while IFS= read -r line; do
            inc=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/' <<<"$line")
            layer=${inc%%/*}
            if [[ "$inc" == */* ]] && [[ " ${layers[*]} " == *" $layer "* ]] &&
                [[ " $allowed " != *" $layer "* ]]; then
                echo "$f: includes $inc, a layer above its own"
                faults=$((faults + 1))
            fi
            if [ "$qt_ok" = no ] && [[ "$inc" =~ ^Q ]]; then
                echo "$f: includes Qt ($inc)"
                faults=$((faults + 1))
            fi
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$f")
    done
}

below=""
for layer in "${layers[@]}"; do
    below="$below $layer"
    qt=no
    [ "$layer" = ui ] && qt=yes
    mapfile -t files < <(find "$root/src/$layer" -name '*.h' -o -name '*.cpp')
    check "$below" "$qt" "${files[@]}"
done
mapfile -t files < <(find "$root/tests/support" -name '*.h' -o -name '*.cpp')
check "model calc handlers" no "${files[@]}"

if [ $faults -gt 0 ]; then
    echo "$faults include(s) against the layers"
    exit 1
fi
echo "every include keeps to its layer"
