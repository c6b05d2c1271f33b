// List box rows: strict edges, selection on release, double click, handlers
// that rebuild the list.
#include <gtest/gtest.h>

#include "core/mouse_state.h"
#include "ui/gui_listbox.h"
#include "ui_fakes.h"

namespace {

// Handlers append here in the order they run, so a test can compare the whole sequence at once.
// SetUp empties it, which keeps one test's calls out of the next.
std::vector<std::string> g_list_calls;
void RowUp(GUIListboxSlot* s) { g_list_calls.push_back("up " + s->text); }
void RowDouble(GUIListboxSlot* s) { g_list_calls.push_back("double " + s->text); }

// Kept at namespace scope because Rebuild receives only a slot and still has to reach the box that
// owns it.
GUIListboxRef g_box;
// Replaces every row while HandleUI is still walking them. The new row is 12 high and covers y 50
// to 62, so a pointer at y 60 lies over it as well.
void Rebuild(GUIListboxSlot*) {
    g_list_calls.push_back("rebuild");
    g_box->Clear();
    g_box->SlotAppend("only", nullptr, 1, 1, 1, 0, 0)->dy = 12;
}

class ListboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui_fakes::ResetUi();
        g_list_calls.clear();
        // Four slots of which SetUp fills three; the capacity test relies on exactly one being
        // free.
        g_box = GUIListbox::Create(100, 50, 4, 200);
        for (const char* name : {"ann", "bob", "cy"}) {
            GUIListboxSlot* s = g_box->SlotAppend(name, nullptr, 10, 20, 30, 0, 0);
            s->dy = 20;  // rows (50..70), (70..90), (90..110)
            s->SetUIHandlers(RowUp, RowDouble);
        }
    }
    void TearDown() override { g_box = nullptr; }
};

TEST_F(ListboxTest, CreatedBoxIsEmptyWithClearedSlots) {
    GUIListboxRef box = GUIListbox::Create(0, 0, 3, 10);
    EXPECT_EQ(box->slot_count, 0);
    EXPECT_EQ(box->slot_selected, -1);
    EXPECT_EQ(box->slot_hovered, -1);
    ASSERT_EQ(box->slots.size(), 3u);
    EXPECT_EQ(box->slots[0].clr_r, 255);
    EXPECT_EQ(box->slots[0].OnMouseLeftUp, Null);
}

// A shared edge belongs to neither neighbour: y 70 ends the first row and starts the second, yet
// gives -1, while y 71 gives row 1.
TEST_F(ListboxTest, HoverUsesStrictEdgesOnAllSides) {
    struct Case {
        int x, y, hovered;
    } cases[] = {
        {150, 60, 0}, {150, 71, 1}, {150, 109, 2}, {100, 60, -1}, {300, 60, -1},
        {150, 50, -1}, {150, 70, -1}, {150, 110, -1}, {101, 51, 0}, {299, 89, 1},
    };
    for (const Case& c : cases) {
        ui_fakes::MouseAt(c.x, c.y);
        g_box->HandleUI();
        EXPECT_EQ(g_box->slot_hovered, c.hovered) << c.x << "," << c.y;
    }
}

// Both flags are set before a single HandleUI call. The release handler must run first, and both
// flags must end at 0 so that nothing later acts on them again.
TEST_F(ListboxTest, ReleaseSelectsAndDoubleClickFollowsInTheSameFrame) {
    ui_fakes::MouseAt(150, 80);
    MouseUp1 = 1;
    MouseDoubleClick = 1;
    g_box->HandleUI();
    EXPECT_EQ(g_box->slot_selected, 1);
    EXPECT_EQ(g_list_calls, (std::vector<std::string>{"up bob", "double bob"}));
    EXPECT_EQ(MouseUp1, 0);
    EXPECT_EQ(MouseDoubleClick, 0);
}

TEST_F(ListboxTest, RowWithoutHandlerIsStillSelectedAndConsumesTheRelease) {
    g_box->slots[2].SetUIHandlers(Null, Null);
    ui_fakes::MouseAt(150, 100);
    MouseUp1 = 1;
    g_box->HandleUI();
    EXPECT_EQ(g_box->slot_selected, 2);
    EXPECT_EQ(MouseUp1, 0);
    EXPECT_TRUE(g_list_calls.empty());
}

TEST_F(ListboxTest, ReleaseOutsideTheRowsChangesNothing) {
    // Starting from a selected row tells "left alone" apart from "reset to -1".
    g_box->slot_selected = 0;
    ui_fakes::MouseAt(150, 200);
    MouseUp1 = 1;
    g_box->HandleUI();
    EXPECT_EQ(g_box->slot_selected, 0);
    EXPECT_EQ(MouseUp1, 1);
}

TEST_F(ListboxTest, HandlerThatRebuildsTheListEndsTheWalkOnTheNewRows) {
    g_box->slots[0].SetUIHandlers(Rebuild, Null);
    ui_fakes::MouseAt(150, 60);
    MouseUp1 = 1;
    g_box->HandleUI();
    EXPECT_EQ(g_list_calls, (std::vector<std::string>{"rebuild"}));
    EXPECT_EQ(g_box->slot_count, 1);
}

// "dee" takes the last free slot, index 3. The refused "eve" must not overwrite it, so data1 stays
// 7 and does not become 8.
TEST_F(ListboxTest, AppendingBeyondCapacityIsRefused) {
    EXPECT_NE(g_box->SlotAppend("dee", nullptr, 0, 0, 0, 7, 1), nullptr);
    EXPECT_EQ(g_box->SlotAppend("eve", nullptr, 0, 0, 0, 8, 1), nullptr);
    EXPECT_EQ(g_box->slot_count, 4);
    EXPECT_EQ(g_box->slots[3].data1, 7);
}

TEST_F(ListboxTest, CentredRowTextsAreDrawnDownTheColumn) {
    for (int i = 0; i < 3; ++i) g_box->slots[static_cast<std::size_t>(i)].text_centered = 1;
    g_box->Draw();
    auto& log = ui_fakes::TextLog();
    ASSERT_EQ(log.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(log[static_cast<std::size_t>(i)].x, 200);          // x + dx / 2
        EXPECT_EQ(log[static_cast<std::size_t>(i)].y, 60 + 20 * i);  // row top + dy / 2
    }
}

}  // namespace
