// A piece on the board (a gem or one of the special kinds) and the list that
// owns every piece of the level. Pieces live in an arena: a removed piece is
// only marked dead and its slot is reused after the frame ends, so a pointer
// taken during a frame never dangles within it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/point.h"

namespace plat { class Image; }

// Piece kinds (the `color` field).
enum PieceKind : int {
    kKindNone = 0,
    kKindGemFirst = 1,
    kKindGemLast = 7,
    kKindMulticolor = 8,
    kKindLauncher = 9,
    kKindClickRemove = 10,
    kKindGolden1 = 11,
    kKindBacteria1 = 12,
    kKindBacteria2 = 13,
    kKindGolden2 = 14,
    kKindTar = 15,
    kKindBottomLine = 16,
    kKindRocket = 17,
    kKindManaBottle = 18,
    kKindCoin1 = 19,
    kKindCoin2 = 20,
    kKindPesticide = 21,
    kKindWater = 22,
    kKindCount = 23,
};

struct alignas(64) Piece {
    // The fields every frame reads come first, so a piece costs one cache line
    // in the board's per-frame passes.
    int color = 0;
    int x = 0, y = 0;
    int falling = 0;  // 0 rest, 1 straight down, 2 down-left, 3 down-right
    int swap_state = 0;  // 0 none, 1 leading, 2 leading back, 3 passive partner
    int frozen = 0;
    int shields_count = 0;
    int antigrav = 0;
    int antigrav_first_hit = 0;  // bit 1: one straight fall left, bit 2: one slide left
    int under_proxy = 0;
    int stop_moving = 0;  // bit 1 blocked straight down, bit 2 blocked diagonally
    int moving_on_bezier = 0;
    float speed = 0;
    int triggered = 0;
    bool alive = false;  // arena bookkeeping

    int id = 0;
    float xr = 0, yr = 0;
    float speed_max = 0, accel_grav = 0;
    int x_cell_src = 0, y_cell_src = 0;
    int x_cell_dest = 0, y_cell_dest = 0;
    plat::Image* image = nullptr;
    float image_id = 0;
    int image_dx = 0, image_dy = 0;
    int anim_timer = 0, anim_period = 0, img_count = 0;
    float halo_size = 0;
    int fall_y = 0, fall_x = 0;
    int entering_table = 0;
    float shield1_angle = 0, shield2_angle = 0, shield_img = 0;
    float antigrav_angle = 0;
    int gstar = 0;
    int bacteria_timer = 0, bacteria_spawn_dir = 0, bacteria_state = 0, bacteria_infected_cnt = 0;
    Point bz_pt0, bz_pt1, bz_pt2;
    PointRef bz_pt3;  // the exit of the latest removal, shared by every piece still flying
    float bz_t = 0;
    int Rotation = 0;
    Piece* swap_pair = nullptr;
    float swap_dist = 0;
    int swap_dir_x = 0, swap_dir_y = 0;
    int bomb = 0, bomb_img_id = 0, bomb_anim_timer = 0;
    int laser = 0, laser_img_id = 0, laser_anim_timer = 0;
    int golden = 0, golden_img_id = 0, golden_anim_timer = 0;
    float accel = 0, angle = 0;
    int x_dir = 0;
    float Fade = 0, Fade_speed = 0;
    int state2 = 0;
    int frozen_timer = 0;
    int coin_old_pc = 0;  // id of the piece a collectible replaced (the piece itself is gone)
    int coin_timer = 0;
    float shuffle_angle = 0, shuffle_dist_to_move = 0;
    int shuffle_x_cell = 0, shuffle_y_cell = 0;
    int launched_crt_tile_x = -1, launched_crt_tile_y = -1;
    int launched_vertical = 0;
    int animated_always = 0;

    bool CanBeAnimated() const {
        return (color <= 8 || animated_always == 1) && img_count > 1 && shields_count == 0 && frozen == 0;
    }
};

bool Piece_IsIdle(const Piece* p);
inline bool Piece_IsGem(int kind) { return kind >= kKindGemFirst && kind <= kKindGemLast; }

// Owner of every piece of the level, in creation order.
class PieceList {
public:
    Piece* Create();                   // a zeroed live piece, appended to the order
    void Remove(Piece* p);             // marks it dead; freed at EndFrame
    void EndFrame();                   // recycles the slots of dead pieces
    void Clear();

    // Walk with an index: pieces created during the walk are visited too,
    // removed ones stay in place (dead) until EndFrame.
    std::size_t Size() const { return order_.size(); }
    Piece* At(std::size_t i) const { return order_[i]; }
    std::size_t LiveCount() const { return order_.size() - dying_.size(); }

    template <typename Fn>
    void ForEachLive(Fn&& fn) const {
        for (std::size_t i = 0; i < order_.size(); ++i)
            if (order_[i]->alive) fn(order_[i]);
    }

private:
    // Chunks of pieces side by side (a deque would give each piece a block of its own).
    static constexpr std::size_t kChunk = 256;
    std::vector<std::unique_ptr<Piece[]>> chunks_;
    std::size_t used_ = 0;  // slots handed out from the chunks
    std::vector<Piece*> free_;
    std::vector<Piece*> order_;
    std::vector<Piece*> dying_;
};
