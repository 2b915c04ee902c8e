#!/usr/bin/env bash
# Fails when a source includes a header of a layer that its own layer does not use, or anything from tools/ or tests/.
# The layers and what each uses are read from src/CMakeLists.txt, which the linker holds to the same.
set -euo pipefail
cd "$(dirname "$0")/.."

# One line a layer: "name folder... : used-layer...", from each orvenda_library(...) call, however it is wrapped.
layers=$(tr '\n' ' ' <src/CMakeLists.txt | grep -oE 'orvenda_library\([^)]*\)' | awk '
    {
        gsub(/^orvenda_library\(|\)$/, "")
        line = $1; uses = ""; part = ""
        for (i = 2; i <= NF; ++i) {
            if ($i ~ /^[A-Z]+$/) { part = $i; continue }
            if (part == "FOLDERS") line = line " " $i
            if (part == "USES" && $i ~ /^orvenda_/) uses = uses " " substr($i, 9)
        }
        print line " :" uses
    }')
[[ -n $layers ]] || { echo "layers.sh: no orvenda_library in src/CMakeLists.txt" >&2; exit 1; }

grep -rnE '^#include "' src | awk -F'[/"]' -v layers="$layers" '
    BEGIN {
        n = split(layers, lines, "\n")
        for (i = 1; i <= n; ++i) {
            split(lines[i], halves, " : ")
            count = split(halves[1], words, " ")
            for (j = 2; j <= count; ++j) layerOf[words[j]] = words[1]
            uses[words[1]] = halves[2]
        }
        # A layer may include itself and whatever the layers it uses may include.
        for (changed = 1; changed;) {
            changed = 0
            for (layer in uses) {
                count = split(uses[layer], used, " ")
                for (j = 1; j <= count; ++j) {
                    if (!((layer, used[j]) in open)) { open[layer, used[j]] = 1; changed = 1 }
                    for (other in layerOf) {
                        target = layerOf[other]
                        if (((used[j], target) in open) && !((layer, target) in open)) {
                            open[layer, target] = 1
                            changed = 1
                        }
                    }
                }
            }
        }
    }
    {
        split($0, quoted, "\"")
        split(quoted[2], steps, "/")
        from = layerOf[$2]
        to = layerOf[steps[1]]
        if (from == "" || to == "" || (from != to && !((from, to) in open))) {
            print $0 ": not open to " $2 "/"
            failed = 1
        }
    }
    END { exit failed }'
