#!/usr/bin/env bash
# Checks that the folder runs where it is unpacked: every library that its programs and
# libraries load is either in the folder or part of Windows itself.
set -euo pipefail
folder=$1

# Libraries every Windows since 8.1 has, under the names the import tables use.
system='^(advapi32|authz|comctl32|comdlg32|d2d1|d3d11|d3d12|d3d9|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ntdll|ole32|oleaut32|setupapi|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|opengl32|mpr|api-ms-win-.*)\.dll$'

mapfile -t shipped < <(find "$folder" -maxdepth 1 -iname '*.dll' -printf '%f\n' | tr 'A-Z' 'a-z')
missing=0
while IFS= read -r -d '' binary; do
    while read -r dll; do
        dll=$(tr 'A-Z' 'a-z' <<<"$dll")
        if [[ " ${shipped[*]} " == *" $dll "* ]] || [[ $dll =~ $system ]]; then
            continue
        fi
        echo "${binary#"$folder"/} needs $dll, which is neither shipped nor part of Windows" >&2
        missing=1
    done < <(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$folder" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
exit "$missing"
