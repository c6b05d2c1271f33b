// Byte layout of the match file: writing and checked reading of every record.
#include "meta/saved_game_records.h"

#include "meta/plant_rules.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace {

// The header's fields in file order, as (int32 pointer) or (int64 pointer).
template <typename Header, typename Fn32, typename Fn64>
void ForEachHeaderField(Header& h, Fn32 f32, Fn64 f64) {
    // The size goes first because SavedGame_Decode and SavedGame_PeekHeader read the first four
    // bytes as the stored header size. Order is the format: 18 int32 fields (72 bytes), two int64
    // (16) and 21 int32 (84) add up to the 172 of kMatchHeaderSize.
    f32(h.size), f32(h.Lives), f32(h.Score), f32(h.LevelFirst), f32(h.LevelCrt), f32(h.PlayedTime);
    f32(h.LevelCrt_IsRunning), f32(h.Relaxed_Mode), f32(h.Hammer_Points), f32(h.CastleCrt);
    f32(h.CastleLevelCrt), f32(h.CastleElemCount), f32(h.Mana), f32(h.Money), f32(h.ManaLevel);
    f32(h.ColorResLevel), f32(h.ScoreStartOfLevel), f32(h.board_stamp);
    f64(h.Time_Left), f64(h.Time_Bought);
    f32(h.ColorResSum), f32(h.SpellsRuning), f32(h.SpellsSticked), f32(h.SpellsAllowGame), f32(h.InBuildMenu);
    f32(h.ManaStartOfLevel), f32(h.MoneyStartOfLevel), f32(h.WinStates), f32(h.LevelWinPhase);
    f32(h.AlarmTriggered), f32(h.GambleResultAcc), f32(h.PlantsCount), f32(h.Water), f32(h.Pesticide);
    f32(h.Brc), f32(h.WaterStartOfLevel), f32(h.PesticideStartOfLevel), f32(h.IshtarPlantGiven);
    f32(h.IshtarFirstBonus), f32(h.IshtarFirstTimeTriggered), f32(h.ishtarVeryfirsttimetriggered);
}

// One field list serves both PlantSave_Write and PlantSave_Read, so the two cannot drift apart.
// The 30 four-byte fields make the 120 bytes of kPlantSaveSize; a field added, removed or moved
// here changes the layout of the file.
template <typename Plant, typename FnI, typename FnF>
void ForEachPlantField(Plant& p, FnI i, FnF f) {
    i(p.z), i(p.ptype), i(p.castle_id), i(p.x), i(p.y);
    f(p.size_min), f(p.size_max), f(p.size), f(p.y_min), f(p.y_max), f(p.z_min), f(p.z_max);
    i(p.states), i(p.img_crt), i(p.img_crt_set), f(p.alpha_transition);
    i(p.level_created), i(p.life_state), i(p.life_phase), i(p.last_level_updated), i(p.last_level_watered);
    f(p.flash_alpha), i(p.flash_cnt), i(p.flash_dir_up), i(p.is_visible);
    f(p.water), f(p.pests), f(p.enjoyment), i(p.timer_gfx), i(p.X_symmetry);
}

// 6 + 5 + 12 + 4 four-byte fields give the 108 bytes of kSpellRecordSize.
template <typename Spell, typename FnI, typename FnF>
void ForEachSpellField(Spell& s, FnI i, FnF f) {
    i(s.spell), i(s.level), i(s.level_crt), i(s.enabled), i(s.runing), i(s.mouse_sticked);
    for (auto& v : s.data) i(v);
    for (auto& v : s.d) i(v);
    for (auto& v : s.rdata) f(v);
}

// These eight fields take 32 bytes; with the 64 availability flags that CastleBlock_Write adds
// after them, a block is 288 bytes.
template <typename Castle, typename FnI, typename FnF>
void ForEachCastleSaveField(Castle& c, FnI i, FnF f) {
    i(c.elem_built_id), f(c.enjoyment_onexit), f(c.enjoyment_onentry), i(c.ishtar_cnt_angry);
    i(c.ishtar_cnt2_angry), i(c.ishtar_cnt_unhappy), i(c.ishtar_cnt_happy), i(c.completed_anim_state);
}

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

// All or nothing: when fewer than n bytes are left, nothing is copied and the position jumps to
// the end. Later fields then fail too, instead of picking up leftover bytes that belong to another
// field.
bool SavedGameFieldReader::Raw(void* dst, std::size_t n) {
    if (Left() < n) {
        short_ = true;
        pos_ = size_;
        return false;
    }
    std::memcpy(dst, data_ + pos_, n);
    pos_ += n;
    return true;
}

// The temporary keeps v at its old value when the read fails; the decoder relies on this to leave
// fields lacking in a short file as they were.
void SavedGameFieldReader::I32(std::int32_t& v) {
    std::int32_t t;
    if (Raw(&t, 4)) v = t;
}
void SavedGameFieldReader::I64(std::int64_t& v) {
    std::int64_t t;
    if (Raw(&t, 8)) v = t;
}
void SavedGameFieldReader::F32(float& v) {
    float t;
    if (Raw(&t, 4)) v = t;
}

// Works on a copy because the field walker hands out non-const references. The size is forced to
// 172 whatever the caller holds, since a header decoded from a bigger file carries that file's own
// size.
void SavedGameHeader_Write(plat::Stream& out, const Match_File& header) {
    Match_File h = header;
    h.size = kMatchHeaderSize;
    ForEachHeaderField(h, [&](std::int32_t& v) { out.WriteI32(v); }, [&](std::int64_t& v) { out.WriteI64(v); });
}

void SavedGameHeader_Read(SavedGameFieldReader& in, Match_File& header, std::int32_t bytes) {
    // Lay the current values out as a full header, put the stored bytes over
    // them and read the result back: fields beyond `bytes` keep their values.
    plat::MemoryBuffer current;
    SavedGameHeader_Write(current, header);
    std::vector<std::uint8_t> image = current.Data();
    // A negative count must become 0 before the cast, or it would turn into a huge unsigned number
    // and take the full header.
    std::size_t n = bytes < 0 ? 0 : static_cast<std::size_t>(bytes);
    if (n > image.size()) n = image.size();
    // Capped to what is left because Raw refuses a read it cannot fill completely. A file cut
    // inside its header thus still yields the bytes it has, and the reader is not marked short.
    if (n > in.Left()) n = in.Left();
    in.Raw(image.data(), n);
    SavedGameFieldReader whole(image.data(), image.size());
    ForEachHeaderField(header, [&](std::int32_t& v) { whole.I32(v); }, [&](std::int64_t& v) { whole.I64(v); });
}

void CastleElemSave_Write(plat::Stream& out, const CastleElemSave& r) {
    out.WriteI32(r.built);
    out.WriteI32(r.built_id);
}
void CastleElemSave_Read(SavedGameFieldReader& in, CastleElemSave& r) {
    in.I32(r.built);
    in.I32(r.built_id);
}

void SpellSaveRecord_Write(plat::Stream& out, const SpellSaveRecord& r) {
    SpellSaveRecord c = r;
    ForEachSpellField(c, [&](std::int32_t& v) { out.WriteI32(v); }, [&](float& v) { out.WriteF32(v); });
}
void SpellSaveRecord_Read(SavedGameFieldReader& in, SpellSaveRecord& r) {
    ForEachSpellField(r, [&](std::int32_t& v) { in.I32(v); }, [&](float& v) { in.F32(v); });
}

void PlantSave_Write(plat::Stream& out, const PlantSave& r) {
    PlantSave c = r;
    ForEachPlantField(c, [&](std::int32_t& v) { out.WriteI32(v); }, [&](float& v) { out.WriteF32(v); });
}
void PlantSave_Read(SavedGameFieldReader& in, PlantSave& r) {
    ForEachPlantField(r, [&](std::int32_t& v) { in.I32(v); }, [&](float& v) { in.F32(v); });
}

void CastleBlock_Write(plat::Stream& out, const CastleBlock& r) {
    CastleSave c = r.save;
    ForEachCastleSaveField(c, [&](std::int32_t& v) { out.WriteI32(v); }, [&](float& v) { out.WriteF32(v); });
    for (std::int32_t flag : r.available) out.WriteI32(flag);
}
void CastleBlock_Read(SavedGameFieldReader& in, CastleBlock& r) {
    ForEachCastleSaveField(r.save, [&](std::int32_t& v) { in.I32(v); }, [&](float& v) { in.F32(v); });
    for (std::int32_t& flag : r.available) in.I32(flag);
}

// The section order must match SavedGame_Decode, as nothing in the file marks where a section
// starts. PlantsCount is taken from the vector because the reader finds the castle blocks by it;
// the number of castle parts is not checked here, so records.elems must hold as many as the
// decoder will be told. With 10 parts and 3 plants the file has 4836 + 80 + 360 = 5276 bytes.
std::vector<std::uint8_t> SavedGame_Encode(const Match_File& header, const SavedGameRecords& records) {
    plat::MemoryBuffer out;
    Match_File h = header;
    h.PlantsCount = static_cast<std::int32_t>(records.plants.size());
    SavedGameHeader_Write(out, h);
    for (std::int32_t v : records.color_res_pots) out.WriteI32(v);
    for (const CastleElemSave& e : records.elems) CastleElemSave_Write(out, e);
    for (const SpellSaveRecord& s : records.spells) SpellSaveRecord_Write(out, s);
    for (std::int32_t v : records.color_res_gained) out.WriteI32(v);
    for (const PlantSave& p : records.plants) PlantSave_Write(out, p);
    for (const CastleBlock& c : records.castles) CastleBlock_Write(out, c);
    return out.Data();
}

// A record must belong to its slot, three levels to a spell: slot 7 accepts only spell 2, level 1.
// This also catches records shifted by a wrong offset.
bool SpellSaveRecord_IsValid(const SpellSaveRecord& r, int slot) {
    auto flag = [](std::int32_t v) { return v == 0 || v == 1; };
    if (r.spell != slot / 3 || r.level != slot % 3) return false;
    if (r.level_crt < -1 || r.level_crt > 2) return false;
    if (!flag(r.enabled) || !flag(r.runing) || !flag(r.mouse_sticked)) return false;
    // NaN and infinity are refused because they would spread through every sum they enter.
    for (float v : r.rdata)
        if (!Finite(v)) return false;
    return true;
}

// PlantSave_BadField gives the name of a failing field, or null when the record is good; the
// decoder calls it directly to put that name in its notice.
bool PlantSave_IsValid(const PlantSave& r) { return PlantSave_BadField(r) == nullptr; }

bool CastleBlock_IsValid(const CastleBlock& r) {
    const CastleSave& s = r.save;
    return s.elem_built_id >= -1 && s.completed_anim_state >= -1 && s.completed_anim_state <= 4 &&
           Finite(s.enjoyment_onexit) && Finite(s.enjoyment_onentry);
}

bool CastleElemSave_IsValid(const CastleElemSave& r) { return (r.built == 0 || r.built == 1) && r.built_id >= -1; }

// The order of the checks matters: LevelCrt is repaired before it serves as the fallback for
// LevelFirst, and ManaLevel before it indexes kCaps.
void SavedGameHeader_Check(Match_File& h, SavedGameDecodeReport& report) {
    constexpr std::int32_t kLastLevel = 210;
    // A value outside lo..hi is replaced by the fallback, not moved to the nearest bound: 1200
    // lives become 3, not 999.
    auto fix = [&](std::int32_t& v, std::int32_t lo, std::int32_t hi, std::int32_t fallback, const char* name) {
        if (v < lo || v > hi) {
            report.notices.push_back(std::string("Match_Load(): ") + name + " out of range, default used");
            v = fallback;
        }
    };
    // Levels below 1 are raised here without a notice, so the check that follows reports only
    // levels above 210.
    if (h.LevelCrt < 1) h.LevelCrt = 1;
    fix(h.LevelCrt, 1, kLastLevel, 1, "LevelCrt");
    fix(h.LevelFirst, 0, kLastLevel, h.LevelCrt, "LevelFirst");
    fix(h.Lives, 0, 999, 3, "Lives");
    fix(h.Score, 0, INT32_MAX, 0, "Score");
    fix(h.CastleCrt, -1, 6, -1, "CastleCrt");
    fix(h.CastleLevelCrt, 0, 1000, 0, "CastleLevelCrt");
    fix(h.ManaLevel, 0, 2, 0, "ManaLevel");
    static constexpr std::int32_t kCaps[3] = {80, 110, 160};
    // The limit depends on the level just checked: at ManaLevel 1 mana may be 0 to 109, and 110
    // becomes 0. A ManaLevel of 7 has already become 0, so the limit is then 79.
    fix(h.Mana, 0, kCaps[h.ManaLevel] - 1, 0, "Mana");
    fix(h.ColorResLevel, 0, 3, 0, "ColorResLevel");
    fix(h.LevelWinPhase, 0, 2, 0, "LevelWinPhase");
    fix(h.SpellsRuning, 0, kSpellSlots, 0, "SpellsRuning");
    fix(h.SpellsSticked, 0, kSpellSlots, 0, "SpellsSticked");
    fix(h.SpellsAllowGame, 0, kSpellSlots, 0, "SpellsAllowGame");
}

// The unsigned product wraps modulo 2^32, which the hash counts on; signed arithmetic would
// overflow. Changing the hash would make the stamps in existing files stop matching.
std::int32_t SavedGame_BoardStamp(const std::vector<std::uint8_t>& board) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (std::uint8_t b : board) h = (h ^ b) * 16777619u;
    // 0 in the header means that no board was saved, so a hash that happens to be 0 is stored as
    // 1.
    return h == 0 ? 1 : static_cast<std::int32_t>(h);
}

// Starts from a default header, so fields beyond the stored size read as defaults. The values do
// not pass through SavedGameHeader_Check and may be out of range.
bool SavedGame_PeekHeader(const std::vector<std::uint8_t>& bytes, Match_File& header) {
    if (bytes.size() < 4) return false;
    SavedGameFieldReader in(bytes.data(), bytes.size());
    std::int32_t stored = 0;
    in.I32(stored);
    // Back to the start, because the size field is itself part of the header that is read next.
    in.Seek(0);
    header = Match_File{};
    SavedGameHeader_Read(in, header, stored > kMatchHeaderSize ? kMatchHeaderSize : stored);
    return true;
}

// Both header and records are updated in place, so what they hold on entry is the fallback for
// whatever the file lacks. True means only that decoding went through; damage found on the way is
// listed in the report.
bool SavedGame_Decode(const std::vector<std::uint8_t>& bytes, int elem_count, Match_File& header,
                      SavedGameRecords& records, SavedGameDecodeReport& report) {
    if (bytes.size() < 4) return false;
    SavedGameFieldReader in(bytes.data(), bytes.size());
    std::int32_t stored = 0;
    in.I32(stored);
    in.Seek(0);
    if (stored > kMatchHeaderSize) {
        report.notices.push_back("Match_Load(): size read bigger! Newer version?");
        SavedGameHeader_Read(in, header, kMatchHeaderSize);
        // The sections follow the whole stored header, not just the part we know.
        in.Seek(static_cast<std::size_t>(stored));
    } else if (stored < kMatchHeaderSize) {
        report.notices.push_back("Match_Load(): size read smaller! Older version?");
        if (stored < 4) return false;  // not even its own size field: nothing to trust
        SavedGameHeader_Read(in, header, stored);
    } else {
        SavedGameHeader_Read(in, header, kMatchHeaderSize);
    }
    SavedGameHeader_Check(header, report);

    for (std::int32_t& v : records.color_res_pots) in.I32(v);

    if (elem_count < 0) elem_count = 0;
    // The vector only grows; parts beyond elem_count keep their values.
    if (records.elems.size() < static_cast<std::size_t>(elem_count)) records.elems.resize(elem_count);
    for (int i = 0; i < elem_count; ++i) {
        // Each record is read into a copy that starts from the current values and is stored only
        // if valid, so a bad record never leaves half its fields behind. Its bytes are used up
        // either way, which keeps the next record aligned.
        CastleElemSave r = records.elems[i];
        CastleElemSave_Read(in, r);
        if (CastleElemSave_IsValid(r)) records.elems[i] = r;
        else report.notices.push_back("Match_Load(): damaged castle part record " + std::to_string(i) + ", kept as it was");
    }

    for (int i = 0; i < kSpellSlots; ++i) {
        SpellSaveRecord r = records.spells[i];
        SpellSaveRecord_Read(in, r);
        if (SpellSaveRecord_IsValid(r, i)) records.spells[i] = r;
        else report.notices.push_back("Match_Load(): damaged spell record " + std::to_string(i) + ", kept as it was");
    }

    for (std::int32_t& v : records.color_res_gained) in.I32(v);

    // Unlike the other sections, plants are replaced and not merged, so the old list goes even
    // when the count proves unusable.
    records.plants.clear();
    std::int32_t count = header.PlantsCount;
    if (count < 0 || count > kMaxSavedPlants) {
        report.notices.push_back("Match_Load(): plant count out of range, no plants loaded");
        header.PlantsCount = 0;
        return true;  // the castle blocks' place is unknown: they stay as they were
    }
    for (std::int32_t i = 0; i < count; ++i) {
        PlantSave r;
        // An earlier section may have left the short mark set; clearing it makes the test below
        // speak for this record alone.
        in.ClearShort();
        PlantSave_Read(in, r);
        // The incomplete plant counts among the dropped: with a count of 10 and the cut inside
        // record 7, three are reported. The reader now stands at the end, so the castle blocks
        // below keep their values.
        if (in.Short()) {
            report.notices.push_back("Match_Load(): plant records cut short, " + std::to_string(count - i) + " dropped");
            break;
        }
        if (const char* bad = PlantSave_BadField(r))
            report.notices.push_back("Match_Load(): damaged plant record " + std::to_string(i) + " (" + bad + "), dropped");
        else
            records.plants.push_back(r);
    }
    // Counts the plants accepted, so the header agrees with the list after damaged records were
    // dropped.
    header.PlantsCount = static_cast<std::int32_t>(records.plants.size());

    for (int c = 0; c < 7; ++c) {
        CastleBlock r = records.castles[c];
        CastleBlock_Read(in, r);
        if (CastleBlock_IsValid(r)) records.castles[c] = r;
        else report.notices.push_back("Match_Load(): damaged castle record " + std::to_string(c) + ", kept as it was");
    }
    return true;
}
