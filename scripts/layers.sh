#!/usr/bin/env bash
# Fails when a source includes a header of a layer that stands on its own, or anything from tools/ or tests/.
set -euo pipefail
cd "$(dirname "$0")/.."

layers='platform engine foundation localisation net widgets table,lobby,store,tournaments,diagnostics scenes app'

grep -rnE '^#include "' src | awk -F'[/"]' -v layers="$layers" '
    BEGIN {
        for (level = split(layers, names, " "); level > 0; --level)
            for (i = split(names[level], folders, ","); i > 0; --i) rank[folders[i]] = level
    }
    {
        split($0, quoted, "\"")
        split(quoted[2], steps, "/")
        if (!(steps[1] in rank) || rank[steps[1]] > rank[$2]) {
            print $0 ": not open to " $2 "/"
            failed = 1
        }
    }
    END { exit failed }'
