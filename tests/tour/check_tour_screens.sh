#!/usr/bin/env bash
# Every screen state and every box the game opens is listed in the tour's table of screens
# (tests/tour/tour_screens.cpp), so the tour says which of its pictures shows it.
set -euo pipefail
cd "$(dirname "$0")/../.."
table=tests/tour/tour_screens.cpp
missing=0
# A box by the function that takes its input: the second argument of Dlg_Open.
boxes=$(grep -rhoE '\bDlg_Open\(\s*[A-Za-z_0-9]+,\s*[A-Za-z_0-9]+' src --exclude='gui_dlg.*' | sed -E 's/.*,\s*//' | sort -u)
states=$(grep -oE '\bkState[A-Za-z]+\b' src/core/game_state.h | grep -vE '^kState(None|Away)$' | sort -u)
for name in $boxes $states; do
  if ! grep -qw "$name" "$table"; then
    echo "$name: opened by the game, not in $table"
    missing=1
  fi
done
exit $missing
