#!/usr/bin/env bash
# The layers of src/ include only downward: prints every include that points
# up a layer and fails if there is one.
#   game -> meta -> play -> ui, fx, board -> core -> platform
cd "$(dirname "$0")/../src" || exit 2
found=$(
  grep -rnE '#include "(play|meta|game)/' core board fx ui
  grep -rnE '#include "(meta|game)/' play
  # Only main.cpp names game/ from outside; game/ includes its own headers by bare name.
  grep -rnE '#include "game/' . --include=*.cpp --include=*.h | grep -vE '^\./main\.cpp'
  grep -rnE '#include "(board|fx|ui|play|meta|game)/' core
  # The three middle floors stand side by side: none includes another.
  grep -rnE '#include "(fx|ui)/' board
  grep -rnE '#include "(board|ui)/' fx
  grep -rnE '#include "(board|fx)/' ui
  grep -rnE '#include "(core|board|fx|ui|play|meta|game)/' platform
)
[ -z "$found" ] && exit 0
echo "$found"
exit 1
