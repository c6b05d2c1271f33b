// What a player sees and hears of the hammers besides the icon: the reward
// sound and sparks of a big match, the burst out of the icon when a hammer
// becomes available, the blow of a strike and the refusal.
#pragma once

struct Board;
struct Piece;
struct HammerMatchReward;

// The gauge, the burst masks and what the strikes need.
void HammerFx_Load();
void HammerFx_MatchReward(const HammerMatchReward& r);
// Hammer `index`'s threshold was crossed: particles rise from its mask over
// the current icon.
void HammerFx_ThresholdBurst(int index);
void HammerFx_Refused();
// Shards, a ring of particles and the blow at the struck cell.
void HammerFx_Strike(Board& b, int index, int x, int y, int pointerX);
// One piece of the third hammer's queue going.
void HammerFx_QueueSmash(Board& b, const Piece* p, int x, int y);
