#!/usr/bin/env bash
# Every hook table of the layers (a global whose struct holds function slots) is checked slot by
# slot by the every-connection test (tests/game/wiring_complete_test.cpp).
set -euo pipefail
cd "$(dirname "$0")/../.."
test_file=tests/game/wiring_complete_test.cpp
headers=$(find src -name '*.h')
# The structs with a function pointer or a std::function among their members.
hook_types=$(awk '
  /^struct [A-Za-z_]+ *\{/ { name = $2; inside = 1; next }
  inside && /^\};/ { inside = 0 }
  inside && (/\(\*/ || /std::function</) { print name }
' $headers | sort -u)
missing=0
for type in $hook_types; do
  for name in $(grep -hoE "^extern $type [A-Za-z_]+;" $headers | sed -E 's/.* ([A-Za-z_]+);$/\1/'); do
    if ! grep -qE "(NEEDED|LATER|UNWIRED)\($name[,.]" "$test_file"; then
      echo "$name ($type): a hook table the every-connection test does not check"
      missing=1
    fi
  done
done
exit $missing
