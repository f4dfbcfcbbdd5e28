#!/usr/bin/env bash
# Installs the program into a temporary prefix as a user's "cmake --install" does, and
# builds its Debian package as "cpack -G DEB" does; checks that both hold the program,
# a valid menu entry and the icon files, and that the icon files show the window's
# picture.
# Usage: install_test.sh <build dir> <icon_file_check>
set -uo pipefail
# The menu entry is checked for Cyrillic text.
export LC_ALL=C.UTF-8
build=$1
icon_check=$2
for tool in desktop-file-validate dpkg-deb dpkg-shlibdeps file cpack; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
faults=0
fault() {
    echo "FAULT: $*"
    faults=$((faults + 1))
}

expected=(
    bin/kabset
    share/applications/kabset.desktop
    share/icons/hicolor/16x16/apps/kabset.png
    share/icons/hicolor/32x32/apps/kabset.png
)

# <root>: the installed tree under root holds the expected files and nothing else.
check_tree() {
    local root=$1 f size
    [ -x "$root/bin/kabset" ] || fault "$root/bin/kabset is not an executable"
    for f in "${expected[@]}"; do
        [ -f "$root/$f" ] || fault "$root/$f is missing"
    done
    local found extra
    found=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
    extra=$(comm -23 <(echo "$found") <(printf '%s\n' "${expected[@]}" | sort))
    [ -z "$extra" ] || fault "unexpected files under $root: $extra"

    local entry=$root/share/applications/kabset.desktop
    if [ -f "$entry" ]; then
        local report
        report=$(desktop-file-validate "$entry" 2>&1) || fault "desktop-file-validate failed"
        [ -z "$report" ] || fault "desktop-file-validate: $report"
        for line in 'Type=Application' 'Name=Кабельная сеть' 'Exec=kabset' 'Icon=kabset' \
            'Terminal=false'; do
            grep -qxF "$line" "$entry" || fault "the menu entry lacks the line $line"
        done
        grep -qP '^Comment=\p{Cyrillic}[\p{Cyrillic}\p{P}\d ]*$' "$entry" ||
            fault "the menu entry has no Russian comment"
        grep -qE '^Categories=.+;$' "$entry" || fault "the menu entry has no categories"
    fi
    for size in 16 32; do
        f=$root/share/icons/hicolor/${size}x${size}/apps/kabset.png
        [ -f "$f" ] || continue
        file -b "$f" | grep -q "^PNG image data, $size x $size," ||
            fault "$f is not a $size-pixel PNG: $(file -b "$f")"
        "$icon_check" "$f" || fault "$f does not show the window's icon"
    done
}

echo "== cmake --install"
if cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" 2>&1; then
    check_tree "$tmp/prefix"
else
    cat "$tmp/install.log"
    fault "cmake --install failed"
fi

echo "== cpack -G DEB"
mkdir -p "$tmp/pkg"
if (cd "$tmp/pkg" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg") \
    >"$tmp/cpack.log" 2>&1; then
    debs=("$tmp"/pkg/*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        fault "cpack made no single package: ${debs[*]}"
    else
        deb=${debs[0]}
        echo "-- dpkg-deb --contents $(basename "$deb")"
        contents=$(dpkg-deb --contents "$deb")
        echo "$contents"
        for f in "${expected[@]}"; do
            grep -qE " \./usr/$f$" <<<"$contents" || fault "the package lacks /usr/$f"
        done
        dpkg-deb -x "$deb" "$tmp/unpacked"
        check_tree "$tmp/unpacked/usr"
        for f in "${expected[@]:1}"; do
            cmp -s "$tmp/prefix/$f" "$tmp/unpacked/usr/$f" ||
                fault "/usr/$f in the package differs from the installed one"
        done
        depends=$(dpkg-deb --field "$deb" Depends)
        echo "-- Depends: $depends"
        names=$(sed -E 's/ *\([^)]*\)//g; s/, */\n/g' <<<"$depends")
        for p in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libc6 libstdc++6; do
            grep -qxF "$p" <<<"$names" || fault "the package does not depend on $p"
        done
        for field in Package Version Architecture Maintainer Description Section; do
            [ -n "$(dpkg-deb --field "$deb" "$field")" ] || fault "the package has no $field"
        done
    fi
else
    cat "$tmp/cpack.log"
    fault "cpack failed"
fi

if [ $faults -gt 0 ]; then
    echo "$faults fault(s)"
    exit 1
fi
echo "installed and packaged as expected"
