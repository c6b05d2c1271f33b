// Plain stand-in pictures for the board (gems as coloured discs, tiles as
// squares) so captures of the headless game show the board. The real
// pictures come from the asset generator.
#pragma once

namespace testing_support {

// Needs the platform up (call after GameHarness::Start). Installs gem tiles
// for the seven colours and the cell tiles.
void InstallBoardPictures();

}  // namespace testing_support
