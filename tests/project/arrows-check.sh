#!/usr/bin/env bash
# Each library sees the headers of the folders its arrows point to and of no other folder:
# a header of every folder is included with the include path the build gives one of the
# library's own sources, and must be found exactly where an arrow allows it.
set -euo pipefail
src="$1" commands="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$commands" ] || fail "no $commands"

folders=(posix cipher settings batch cli ui)
# library folder: a source of it, then the folders it may include (its own, and along arrows).
table=(
    "posix     posix/PosixCalls.cpp    posix"
    "cipher    cipher/StreamCipher.cpp cipher posix"
    "settings  settings/SettingsKey.cpp settings posix"
    "batch     batch/BatchRun.cpp      batch cipher posix"
    "cli       cli/CliText.cpp         cli batch cipher posix"
    "ui        ui/EnablingRule.cpp     ui batch cipher settings posix"
)

probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
# Every probe compiles at once; the results are read in table order.
n=0
for row in "${table[@]}"; do
    read -r library source allowed <<<"$row"
    # The compiler, include path and language of that source's compile command.
    command="$(grep -B 3 -A 3 "\"file\": \"$src/$source\"" "$commands" | grep -m 1 '"command"')" ||
        fail "$source is not in $commands"
    read -r -a words <<<"${command#*\"command\": \"}"
    flags=("${words[0]}")
    for ((i = 1; i < ${#words[@]}; i++)); do
        case "${words[i]}" in
        -I* | -std=*) flags+=("${words[i]}") ;;
        -isystem) flags+=(-isystem "${words[i + 1]}") ;;
        esac
    done
    for folder in "${folders[@]}"; do
        header="$(cd "$src" && ls "$folder"/*.h | head -n 1)"
        n=$((n + 1))
        printf '%s\n%s\n%s\n' "$library" "$header" "$allowed" >"$probe/$n.case"
        printf '#include "%s"\n' "$header" >"$probe/$n.cpp"
        {
            status=0
            "${flags[@]}" -fsyntax-only "$probe/$n.cpp" >"$probe/$n.out" 2>&1 || status=$?
            echo "$status" >"$probe/$n.status"
        } &
    done
done
wait
for ((k = 1; k <= n; k++)); do
    { read -r library; read -r header; read -r allowed; } <"$probe/$k.case"
    status="$(cat "$probe/$k.status")" out="$(cat "$probe/$k.out")"
    folder="${header%%/*}"
    if [[ " $allowed " == *" $folder "* ]]; then
        [ "$status" -eq 0 ] || fail "$library cannot include $header: $out"
    else
        [ "$status" -ne 0 ] || fail "$library can include $header, against the arrows"
        [[ "$out" == *"$header: No such file or directory"* ]] ||
            fail "$library including $header failed for another reason: $out"
    fi
done
# A path relative to the including file would pass the probes above: no include climbs out.
relative="$(cd "$src" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*/)?\.\.?/' \
    --include='*.h' --include='*.cpp' "${folders[@]}" || true)"
[ -z "$relative" ] || fail "an include by a relative path, past the arrows: $relative"
# cli/ runs on batch/: of cipher/ it sees the name rule alone.
beyond="$(cd "$src" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]cipher/' \
    --include='*.h' --include='*.cpp' cli | grep -v '"cipher/TargetName.h"' || true)"
[ -z "$beyond" ] || fail "cli/ includes cipher/ beyond the name rule: $beyond"
echo "$n includes as the arrows allow"
