/*
 * Checks the in-memory file store, byte streams, disk files and the random generator through small
 * round trips with known answers. The store tests share one global table, so they empty it before
 * registering their own entries. The stream tests write into a buffer, seek back to the start and
 * read in the same order, since the bytes carry no type marks.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/random.h"
#include "platform/store.h"
#include "platform/stream.h"
#include "support/test_paths.h"

namespace {

TEST(StoreNames, AnyCaseAndEitherSlashFindTheSameEntry) {
    plat::Store_Clear();
    static const char data[] = "halo";
    plat::Store_Register(".\\images\\effects\\halo1.png", data, 4);
    const char* requests[] = {
        ".\\images\\effects\\halo1.png", ".\\Images\\Effects\\HALO1.png", "./images/effects/halo1.png",
        "incbin::.\\images\\effects\\halo1.png", "INCBIN::images/effects//halo1.png",
    };
    // Between them the spellings vary case, slash direction, a doubled slash, the leading dot and
    // the incbin:: prefix.
    for (const char* r : requests) {
        auto found = plat::Store_Find(r);
        ASSERT_TRUE(found) << r;
        EXPECT_EQ(found->size, 4u);
    }
    EXPECT_FALSE(plat::Store_Find(".\\images\\effects\\halo2.png"));
}

// The two names differ only in case and the leading dot, so they are one key; size 5 rather than 7
// shows which data was kept.
TEST(StoreNames, FirstRegistrationWins) {
    plat::Store_Clear();
    static const char a[] = "first", b[] = "second!";
    plat::Store_Register("x.txt", a, 5);
    plat::Store_Register(".\\X.TXT", b, 7);
    EXPECT_EQ(plat::Store_Find("x.txt")->size, 5u);
    EXPECT_EQ(plat::Store_Count(), 1u);
}

TEST(Streams, LittleEndianRoundTrip) {
    plat::MemoryBuffer buf;
    buf.WriteU8(0xAB);
    buf.WriteI16(-2);
    buf.WriteU32(0x01020304u);
    buf.WriteI64(-1234567890123LL);
    buf.WriteF32(1.5f);
    buf.WriteF64(-0.25);
    // The U8 fills offset 0 and the I16 offsets 1 and 2, so the U32 starts at 3.
    EXPECT_EQ(buf.Data()[3], 0x04);  // low byte first
    ASSERT_TRUE(buf.Seek(0));
    EXPECT_EQ(buf.ReadU8(), 0xAB);
    EXPECT_EQ(buf.ReadI16(), -2);
    EXPECT_EQ(buf.ReadU32(), 0x01020304u);
    EXPECT_EQ(buf.ReadI64(), -1234567890123LL);
    EXPECT_EQ(buf.ReadF32(), 1.5f);
    EXPECT_EQ(buf.ReadF64(), -0.25);
    EXPECT_FALSE(buf.Failed());
    EXPECT_EQ(buf.ReadU32(), 0u);  // past the end: zero and failed
    EXPECT_TRUE(buf.Failed());
}

TEST(Streams, LinesDropCarriageReturnsAndWriteCrLf) {
    plat::MemoryBuffer buf;
    buf.WriteLine("KEY=1");
    const std::string raw = "a\r\nb\nc\r\r\n\nlast";
    buf.WriteBytes(raw.data(), raw.size());
    EXPECT_EQ(std::string(buf.Data().begin(), buf.Data().begin() + 7), "KEY=1\r\n");
    buf.Seek(0);
    std::vector<std::string> lines;
    while (!buf.Eof()) lines.push_back(buf.ReadLine());
    // Both carriage returns after "c" go, the bare newline gives an empty line, and "last" counts
    // without a line end.
    EXPECT_EQ(lines, (std::vector<std::string>{"KEY=1", "a", "b", "c", "", "last"}));
}

TEST(Files, AtomicWriteAndCaseInsensitiveResolve) {
    std::string dir = testing_support::FreshTempDir("files");
    ASSERT_TRUE(plat::Dir_Create(dir + "/Resources/English"));
    const std::string text = "hello";
    ASSERT_TRUE(plat::File_WriteAtomic(dir + "/Resources/English/Texts.txt", text.data(), text.size()));
    auto back = plat::File_ReadAll(dir + "\\resources\\english\\texts.TXT");
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), text);
    // A finished write leaves no temporary file beside the target.
    EXPECT_FALSE(plat::File_Exists(dir + "/Resources/English/Texts.txt.tmp"));
    auto s = plat::OpenStream(dir + "/RESOURCES/english/texts.txt");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Size(), 5);
}

TEST(RandomGenerator, ParkMillerSequenceAndBounds) {
    plat::Random r(1);
    EXPECT_EQ(r.Next(), 48271);
    EXPECT_EQ(r.Next(), 182605794);  // 48271^2 mod (2^31 - 1)
    plat::Random z(0);
    // Multiplying zero by 48271 gives zero forever, so the seed has to be replaced.
    EXPECT_NE(z.Next(), 0);  // a zero seed must not stick
    plat::Random d(12345);
    bool saw_lo = false, saw_hi = false;
    for (int i = 0; i < 5000; ++i) {
        int v = d.Int(7, 3);  // either order
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
        saw_lo |= v == 3;
        saw_hi |= v == 7;
        float f = d.Real(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    // Both bounds of Int are inclusive; the fixed seed makes the 5000 draws repeatable.
    EXPECT_TRUE(saw_lo && saw_hi);
}

}  // namespace
