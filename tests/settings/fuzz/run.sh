#!/usr/bin/env bash
# Builds the settings file fuzzer with clang and runs it for a while (default 120 s):
#   tests/settings/fuzz/run.sh [seconds]
# ZELTRANE_FUZZ_MAX_LEN sets the largest input (default 4096 bytes); an input that takes more
# than 10 s counts as a hang.
# It starts from the committed cases in tests/settings/corpus and works in fuzz-out/settings;
# a crashing input lands in fuzz-out/settings/ — copy it into tests/settings/corpus so that
# the ordinary test build replays it.
set -euo pipefail
cd "$(dirname "$0")/../../.."
seconds=${1:-120}
if ! command -v clang++ >/dev/null; then
    echo "clang++ is not installed; the fuzzer is not built." >&2
    exit 1
fi
cmake -S tests/settings/fuzz -B build/fuzz-settings -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz-settings
mkdir -p fuzz-out/settings/work
build/fuzz-settings/settings_fuzz -max_total_time="$seconds" -max_len="${ZELTRANE_FUZZ_MAX_LEN:-4096}" -timeout=10 \
    -artifact_prefix=fuzz-out/settings/ -dict=tests/settings/fuzz/reg.dict \
    fuzz-out/settings/work tests/settings/corpus
