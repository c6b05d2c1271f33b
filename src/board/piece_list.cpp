// The arena that owns pieces: slots are reused only after the frame that
// removed them, so every pointer taken during a frame stays valid in it.
#include "board/piece.h"

Piece* PieceList::Create() {
    Piece* p;
    if (!free_.empty()) {
        p = free_.back();
        free_.pop_back();
        *p = Piece{};
    } else {
        if (used_ == chunks_.size() * kChunk) chunks_.push_back(std::make_unique<Piece[]>(kChunk));
        p = &chunks_[used_ / kChunk][used_ % kChunk];
        ++used_;
        *p = Piece{};
    }
    p->alive = true;
    order_.push_back(p);
    return p;
}

void PieceList::Remove(Piece* p) {
    if (p == nullptr || !p->alive) return;
    p->alive = false;
    dying_.push_back(p);
}

void PieceList::EndFrame() {
    if (dying_.empty()) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (order_[i]->alive) order_[out++] = order_[i];
    order_.resize(out);
    for (Piece* p : dying_) free_.push_back(p);
    dying_.clear();
}

void PieceList::Clear() {
    order_.clear();
    dying_.clear();
    free_.clear();
    chunks_.clear();
    used_ = 0;
}

bool Piece_IsIdle(const Piece* p) {
    return p != nullptr && p->falling == 0 && p->speed == 0 && p->swap_state == 0 && p->shields_count == 0 &&
           p->frozen == 0;
}
