// Keyboard and mouse input, driven through the window's message queue.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HGE_Impl.h"
#include "support/EngineFixture.h"

namespace {

constexpr int kVkShift = 16;
constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;

// What one frame saw of a key.
struct KeyFrame {
    bool down, up, held;
    std::vector<hgeInputEvent> events;
};

std::vector<hgeInputEvent> DrainEvents(HGE_Impl* hge)
{
    std::vector<hgeInputEvent> events;
    hgeInputEvent ev;
    while (hge->Input_GetEvent(&ev))
        events.push_back(ev);
    return events;
}

TEST(HGE_Impl_input, KeyPressIsSeenByOneFrameAndRepeatsOnlyQueue)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    const int key = 'G';
    test::InjectKey(key, true);
    test::InjectKey(key, true, true);  // the system's auto-repeat
    test::InjectKey(key, false);

    std::vector<KeyFrame> frames;
    test::RunFrames(4, [&](int) {
        frames.push_back({hge->Input_KeyDown(key), hge->Input_KeyUp(key),
                          hge->Input_GetKeyState(key), DrainEvents(hge)});
    });
    ASSERT_EQ(frames.size(), 4u);

    EXPECT_TRUE(frames[0].down);
    EXPECT_FALSE(frames[0].up);
    EXPECT_TRUE(frames[0].held);
    ASSERT_EQ(frames[0].events.size(), 1u);
    EXPECT_EQ(frames[0].events[0].type, INPUT_KEYDOWN);
    EXPECT_EQ(frames[0].events[0].key, key);
    EXPECT_EQ(frames[0].events[0].flags & HGEINP_REPEAT, 0);
    EXPECT_EQ(frames[0].events[0].wheel, 0);

    // The repeat: queued with its flag, but no new "went down".
    EXPECT_FALSE(frames[1].down);
    EXPECT_TRUE(frames[1].held);
    ASSERT_EQ(frames[1].events.size(), 1u);
    EXPECT_EQ(frames[1].events[0].type, INPUT_KEYDOWN);
    EXPECT_NE(frames[1].events[0].flags & HGEINP_REPEAT, 0);

    EXPECT_FALSE(frames[2].down);
    EXPECT_TRUE(frames[2].up);
    EXPECT_FALSE(frames[2].held);
    ASSERT_EQ(frames[2].events.size(), 1u);
    EXPECT_EQ(frames[2].events[0].type, INPUT_KEYUP);
    EXPECT_EQ(frames[2].events[0].key, key);

    EXPECT_FALSE(frames[3].up);
    EXPECT_TRUE(frames[3].events.empty());
}

TEST(HGE_Impl_input, KeyEventsCarryCharacterShiftFlagAndMousePosition)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    test::InjectMouseMove(300, 200);
    test::InjectKey('A', true);
    test::InjectKey('A', false);
    test::InjectKey(kVkShift, true);
    test::InjectKey('A', true);
    test::InjectKey('A', false);
    test::InjectKey(kVkShift, false);

    std::vector<hgeInputEvent> events;
    std::vector<std::pair<int, int>> lastKeyChar;
    test::RunFrames(7, [&](int) {
        lastKeyChar.emplace_back(hge->Input_GetKey(), hge->Input_GetChar());
        for (const hgeInputEvent& ev : DrainEvents(hge))
            events.push_back(ev);
    });
    ASSERT_EQ(events.size(), 7u);

    const hgeInputEvent& plain = events[1];
    EXPECT_EQ(plain.chr, 'a');
    EXPECT_EQ(plain.flags & HGEINP_SHIFT, 0);
    // Key events happen where the mouse last was.
    EXPECT_EQ(plain.x, 300.0f);
    EXPECT_EQ(plain.y, 200.0f);
    EXPECT_EQ(lastKeyChar[1], std::make_pair(int('A'), int('a')));

    const hgeInputEvent& shifted = events[4];
    EXPECT_EQ(shifted.type, INPUT_KEYDOWN);
    EXPECT_EQ(shifted.chr, 'A');
    EXPECT_NE(shifted.flags & HGEINP_SHIFT, 0);
    EXPECT_EQ(lastKeyChar[4], std::make_pair(int('A'), int('A')));
    // The key-up's frame has no last key: that is a down-only fact.
    EXPECT_EQ(lastKeyChar[5], std::make_pair(0, 0));
}

TEST(HGE_Impl_input, DoubleClickIsAButtonDownWithRepeatFlag)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    test::InjectButton(HGEK_RBUTTON, true, false, 40, 50);
    test::InjectButton(HGEK_RBUTTON, false, false, 40, 50);
    test::InjectButton(HGEK_RBUTTON, true, true, 41, 52);
    test::InjectButton(HGEK_RBUTTON, false, false, 41, 52);

    std::vector<KeyFrame> frames;
    std::vector<int> lastKey;
    std::vector<bool> over;
    test::RunFrames(4, [&](int) {
        frames.push_back({hge->Input_KeyDown(HGEK_RBUTTON), hge->Input_KeyUp(HGEK_RBUTTON), false,
                          DrainEvents(hge)});
        lastKey.push_back(hge->Input_GetKey());
        over.push_back(hge->Input_IsMouseOver());
    });
    ASSERT_EQ(frames.size(), 4u);

    ASSERT_EQ(frames[0].events.size(), 1u);
    EXPECT_EQ(frames[0].events[0].type, INPUT_MBUTTONDOWN);
    EXPECT_EQ(frames[0].events[0].flags & HGEINP_REPEAT, 0);
    EXPECT_TRUE(frames[0].down);
    // A held button captures the mouse, which counts as over the window.
    EXPECT_TRUE(over[0]);
    EXPECT_TRUE(frames[1].up);

    ASSERT_EQ(frames[2].events.size(), 1u);
    const hgeInputEvent& dbl = frames[2].events[0];
    EXPECT_EQ(dbl.type, INPUT_MBUTTONDOWN);
    EXPECT_EQ(dbl.key, HGEK_RBUTTON);
    EXPECT_NE(dbl.flags & HGEINP_REPEAT, 0);
    EXPECT_EQ(dbl.chr, 0);
    EXPECT_EQ(dbl.x, 41.0f);
    EXPECT_EQ(dbl.y, 52.0f);
    EXPECT_TRUE(frames[2].down);
    EXPECT_EQ(lastKey[2], HGEK_RBUTTON);
}

struct MoveCase {
    int x, y;
    float expectX, expectY;
};

TEST(HGE_Impl_input, MouseMovesAreClampedToTheScreen)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    const std::vector<MoveCase> cases = {
        {-5, 9000, 0.0f, kScreenH - 1.0f},
        {5000, -1000, kScreenW - 1.0f, 0.0f},
        {kScreenW, kScreenH, kScreenW - 1.0f, kScreenH - 1.0f},
        {512, 384, 512.0f, 384.0f},
    };
    for (const MoveCase& c : cases)
        test::InjectMouseMove(c.x, c.y);

    std::vector<hgeInputEvent> events;
    std::vector<std::pair<float, float>> positions;
    test::RunFrames(static_cast<int>(cases.size()), [&](int) {
        for (const hgeInputEvent& ev : DrainEvents(hge))
            events.push_back(ev);
        float x = 0.0f;
        float y = 0.0f;
        hge->Input_GetMousePos(&x, &y);
        positions.emplace_back(x, y);
    });
    ASSERT_EQ(events.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].type, INPUT_MOUSEMOVE);
        EXPECT_EQ(events[i].key, 0);
        EXPECT_EQ(events[i].x, cases[i].expectX);
        EXPECT_EQ(events[i].y, cases[i].expectY);
        EXPECT_EQ(positions[i], std::make_pair(cases[i].expectX, cases[i].expectY));
    }
}

TEST(HGE_Impl_input, WheelCountsWholeNotchesAtTheCursor)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    test::InjectMouseMove(100, 120);
    test::RunFrames(1);

    test::InjectWheel(-1);
    test::InjectWheelUnits(-119);
    test::InjectWheel(3);
    std::vector<hgeInputEvent> events;
    std::vector<int> sums;
    test::RunFrames(3, [&](int) {
        for (const hgeInputEvent& ev : DrainEvents(hge))
            events.push_back(ev);
        sums.push_back(hge->Input_GetMouseWheel());
    });
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, INPUT_MOUSEWHEEL);
    EXPECT_EQ(events[0].wheel, -1);
    EXPECT_EQ(events[0].key, 0);
    // The wheel reports screen coordinates; the event has client ones.
    EXPECT_EQ(events[0].x, 100.0f);
    EXPECT_EQ(events[0].y, 120.0f);
    EXPECT_EQ(events[1].wheel, 0);  // less than a notch
    EXPECT_EQ(events[2].wheel, 3);
    EXPECT_EQ(sums, (std::vector<int>{-1, 0, 3}));
}

TEST(HGE_Impl_input, GetEventOnEmptyQueueLeavesRecordUntouched)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    test::RunFrames(1);  // the loop empties the queue when it ends
    hgeInputEvent ev;
    std::memset(&ev, 0x5A, sizeof ev);
    hgeInputEvent copy = ev;
    EXPECT_FALSE(hge->Input_GetEvent(&ev));
    EXPECT_EQ(std::memcmp(&ev, &copy, sizeof ev), 0);
}

TEST(HGE_Impl_input, DisabledInputHidesKeysButStillQueuesEvents)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    const int key = 'M';
    const int injected = 'J';
    test::InjectKey(key, true);
    test::InjectKey(key, false);

    std::vector<KeyFrame> frames;
    bool injectedHeld = false;
    bool injectedHeldEnabled = false;
    hge->Input_SetEnabled(false);
    test::RunFrames(2, [&](int frame) {
        if (frame == 1) {
            // The loop clears injected keys when it starts.
            hge->Input_InjectKeyState(injected, true);
            injectedHeld = hge->Input_GetKeyState(injected);
        }
        frames.push_back({hge->Input_KeyDown(key), hge->Input_KeyUp(key),
                          hge->Input_GetKeyState(key), DrainEvents(hge)});
    });
    hge->Input_SetEnabled(true);
    EXPECT_TRUE(hge->Input_IsEnabled());
    test::RunFrames(1, [&](int) { injectedHeldEnabled = hge->Input_GetKeyState(injected); });

    ASSERT_EQ(frames.size(), 2u);
    EXPECT_FALSE(frames[0].down);
    EXPECT_FALSE(frames[0].held);
    ASSERT_EQ(frames[0].events.size(), 1u);
    EXPECT_EQ(frames[0].events[0].type, INPUT_KEYDOWN);
    EXPECT_FALSE(frames[1].up);
    ASSERT_EQ(frames[1].events.size(), 1u);
    EXPECT_EQ(frames[1].events[0].type, INPUT_KEYUP);
    EXPECT_TRUE(injectedHeld);
    // Injected keys are cleared by the next start.
    EXPECT_FALSE(injectedHeldEnabled);
}

TEST(HGE_Impl_input, InjectedKeyReadsAsHeldOutsideTheLoop)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    // Not running, so not active: only injected keys count.
    EXPECT_FALSE(hge->IsActive());
    hge->Input_InjectKeyState('Q', true);
    EXPECT_TRUE(hge->Input_GetKeyState('Q'));
    hge->Input_InjectKeyState('Q', false);
    EXPECT_FALSE(hge->Input_GetKeyState('Q'));
}

TEST(HGE_Impl_input, ClearKeysForgetsKeyFactsButKeepsTheQueue)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    test::InjectKey('T', true);
    test::InjectKey('T', false);
    bool downAfterClear = true;
    size_t queued = 0;
    int lastKey = 0;
    test::RunFrames(2, [&](int frame) {
        if (frame != 1)
            return;
        hge->Input_ClearKeys();
        downAfterClear = hge->Input_KeyDown('T');
        lastKey = hge->Input_GetKey();
        queued = DrainEvents(hge).size();
    });
    EXPECT_FALSE(downAfterClear);
    EXPECT_EQ(lastKey, 'T');
    EXPECT_EQ(queued, 1u);
}

// Key codes outside 0..255 come from the application, not the system; they
// name no key and must never index the key tables.
TEST(HGE_Impl_input, OutOfRangeKeyCodesAreNoKeys)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    for (int key : {-1, 256, 100000, -100000}) {
        SCOPED_TRACE(key);
        hge->Input_InjectKeyState(key, true);
        EXPECT_FALSE(hge->Input_GetKeyState(key));
        EXPECT_FALSE(hge->Input_KeyDown(key));
        EXPECT_FALSE(hge->Input_KeyUp(key));
        EXPECT_STREQ(hge->Input_GetKeyName(key), "?");
    }
}

struct NameCase {
    int key;
    const char* name;
};

TEST(HGE_Impl_input, KeyNames)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    const std::vector<NameCase> cases = {
        {1, "Left Mouse Button"}, {2, "Right Mouse Button"}, {3, "?"},
        {4, "Middle Mouse Button"}, {8, "Backspace"}, {9, "Tab"},
        {13, "Enter"}, {16, "Shift"}, {17, "Ctrl"},
        {18, "Alt"}, {19, "Pause"}, {20, "Caps Lock"},
        {27, "Escape"}, {32, "Space"}, {33, "Page Up"},
        {34, "Page Down"}, {35, "End"}, {36, "Home"},
        {37, "Left Arrow"}, {38, "Up Arrow"}, {39, "Right Arrow"},
        {40, "Down Arrow"}, {41, "?"}, {45, "Insert"},
        {46, "Delete"}, {48, "0"}, {57, "9"},
        {64, "?"}, {65, "A"}, {77, "M"},
        {90, "Z"}, {91, "Left Win"}, {92, "Right Win"},
        {93, "Application"}, {96, "NumPad 0"}, {105, "NumPad 9"},
        {106, "Multiply"}, {107, "Add"}, {108, "?"},
        {109, "Subtract"}, {110, "Decimal"}, {111, "Divide"},
        {112, "F1"}, {115, "F4"}, {123, "F12"},
        {124, "?"}, {144, "Num Lock"}, {145, "Scroll Lock"},
        {185, "?"}, {186, "Semicolon"}, {187, "Equals"},
        {188, "Comma"}, {189, "Minus"}, {190, "Period"},
        {191, "Slash"}, {192, "Grave"}, {193, "?"},
        {218, "?"}, {219, "Left bracket"}, {220, "Backslash"},
        {221, "Right bracket"}, {222, "Apostrophe"}, {223, "?"},
        {0, "?"}, {255, "?"},
    };
    for (const NameCase& c : cases)
        EXPECT_STREQ(hge->Input_GetKeyName(c.key), c.name) << "key " << c.key;
    for (int key = 0; key < 256; ++key)
        EXPECT_NE(hge->Input_GetKeyName(key), nullptr) << "key " << key;
}

}  // namespace
