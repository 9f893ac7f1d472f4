// The dialog manager: a dialog from a template, its start, its keyboard interface and its end.
#include "dialog_fixture.h"
#include "frame.h"

namespace {

using namespace vxtest;
using vx::Key;

// The fixture ends a dialog with the id of the command it receives, so the two enabled buttons'
// ids double as results of run(). They must differ from each other and from DID_CANCEL, or a press
// could not be told from Escape.
constexpr USHORT kDefault = 1, kOther = 7, kLabelId = 9, kFieldId = 20, kOffId = 30;

// A label, the default button, a field, a disabled tab stop and a second button, in that order.
std::vector<std::uint8_t> buttonsDialog() {
    // Tab order comes from the position in this list, not from x and y: the field sits between the
    // buttons here although it is drawn above them. The label alone carries WS_GROUP, so all five
    // items form one group for the arrow keys; a WS_GROUP on a later item would split it and
    // change what the arrow test sees.
    return dlg::build(10, 2, 160, 80,
                      {dlg::item(dlg::kStatic, kLabelId, dlg::kLabel, 4, 60, 100, 8, "Label"),
                       dlg::item(dlg::kButton, kDefault, dlg::kPush | BS_DEFAULT, 4, 8, 40, 12, "OK"),
                       dlg::custom("stubfield", kFieldId, WS_VISIBLE | WS_TABSTOP, 4, 40, 80, 8),
                       dlg::item(dlg::kButton, kOffId, dlg::kPush | WS_DISABLED, 50, 8, 40, 12, "Off"),
                       dlg::item(dlg::kButton, kOther, dlg::kPush, 100, 8, 40, 12, "Other")});
}

class DialogTest : public DialogFixture {
protected:
    HWND item(HWND dlg, USHORT id) { return WinWindowFromID(dlg, id); }
};

TEST_F(DialogTest, ItemsComeInTemplateOrderBeforeInitDlg) {
    int params = 0;
    std::vector<HWND> seenAtInit;
    HWND focusOffered = 0;
    PVOID paramsSeen = nullptr;
    // Set before create(), because WM_INITDLG arrives while create() is still running. The lambda
    // holds references to locals of the test, so the dialog has to be destroyed before the test
    // returns.
    onMessage = [&](HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg == WM_INITDLG) {
            // The lookups run inside WM_INITDLG: an item not made by then would put 0 in the list,
            // and the comparison with the dialog's children below would fail. The ids stand in
            // template order, so that comparison checks the order too.
            for (USHORT id : {kLabelId, kDefault, kFieldId, kOffId, kOther})
                seenAtInit.push_back(WinWindowFromID(hwnd, id));
            focusOffered = HWNDFROMMP(mp1);
            paramsSeen = PVOIDFROMMP(mp2);
        }
        // Zero makes the fixture's procedure pass the message on to WinDefDlgProc, and it leaves
        // the focus to the item offered in mp1.
        return 0;
    };
    HWND dlg = create(buttonsDialog(), &params);
    ASSERT_NE(dlg, 0u);
    EXPECT_EQ(d().find(dlg)->children, seenAtInit);
    EXPECT_EQ(paramsSeen, &params);
    EXPECT_EQ(focusOffered, item(dlg, kDefault));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), item(dlg, kDefault));
    EXPECT_FALSE(WinIsWindowVisible(dlg));  // shown by the modal run, not before
    EXPECT_EQ(WinQueryWindow(item(dlg, kDefault), QW_OWNER, FALSE), dlg);
    WinDestroyWindow(dlg);
}

TEST_F(DialogTest, AnInitDlgThatTakesTheFocusKeepsIt) {
    onMessage = [&](HWND hwnd, USHORT msg, MPARAM, MPARAM) -> MRESULT {
        if (msg != WM_INITDLG) return 0;
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, kOther));
        // A nonzero result goes straight back to the sender without reaching WinDefDlgProc. It
        // says that the procedure has set the focus itself, so the default button must not take it
        // afterwards.
        return TRUE;
    };
    HWND dlg = create(buttonsDialog());
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), item(dlg, kOther));
    WinDestroyWindow(dlg);
}

TEST_F(DialogTest, TabAndBacktabVisitTheTabStopsInOrderAndWrap) {
    HWND dlg = create(buttonsDialog());
    std::vector<HWND> seen;
    // A step of its own, because a press only queues the key: the next step runs when the loop
    // waits again, and by then the focus has moved.
    auto look = [&] { seen.push_back(WinQueryFocus(HWND_DESKTOP, FALSE)); };
    // The focus starts on OK. Three Tabs reach the field, Other and, wrapping, OK; two Backtabs
    // wrap back to Other and then the field.
    USHORT result = run(dlg, {press(Key::Tab), look, press(Key::Tab), look, press(Key::Tab), look,
                              press(Key::Tab, vx::ModShift), look, press(Key::Tab, vx::ModShift), look,
                              press(Key::Escape)});
    EXPECT_EQ(result, DID_CANCEL);
    // The label is no tab stop and the disabled button is passed over.
    EXPECT_EQ(seen, (std::vector<HWND>{item(dlg, kFieldId), item(dlg, kOther), item(dlg, kDefault),
                                       item(dlg, kOther), item(dlg, kFieldId)}));
    WinDestroyWindow(dlg);
}

// An entry field reached with Tab has its whole text selected, so that typing replaces it.
TEST_F(DialogTest, TabSelectsTheWholeTextOfAnEntryField) {
    constexpr std::uint16_t kEntryField = 6;
    constexpr USHORT kEntryId = 21;
    // The variable dlg does not hide the namespace dlg in its own initializer, since a name before
    // :: is looked up among namespaces and types only.
    HWND dlg = create(dlg::build(10, 2, 160, 80,
                                 {dlg::item(dlg::kButton, kDefault, dlg::kPush | BS_DEFAULT, 4, 8, 40, 12, "OK"),
                                  dlg::item(kEntryField, kEntryId, WS_VISIBLE | WS_TABSTOP | ES_AUTOSCROLL, 4, 40, 80,
                                            8, "A:\\OLD.VXN")}));
    HWND field = item(dlg, kEntryId);
    std::vector<std::pair<int, int>> seen;
    auto look = [&] {
        // The reply packs both ends of the selection, the start in the low half and the end in the
        // high half; equal ends mean a bare cursor.
        MRESULT sel = WinSendMsg(field, EM_QUERYSEL, 0, 0);
        seen.push_back({SHORT1FROMMR(sel), SHORT2FROMMR(sel)});
    };
    auto type = [&] { hd.presenter().push(keyEvent(Key::Character, 0, U'x')); };
    // OK has the focus first, so the field reports {0, 0}. Tab selects the 10 characters of
    // A:\OLD.VXN, giving {0, 10}; the typed x replaces them and leaves the cursor at {1, 1}. With
    // two tab stops, two more Tabs go to OK and back, and the one character left is selected as
    // {0, 1}.
    run(dlg, {look, press(Key::Tab), look, type, look, press(Key::Tab), press(Key::Tab), look, press(Key::Escape)});
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {0, 10}, {1, 1}, {0, 1}}));
    // The dialog is dismissed by now but not destroyed, so its field can still be asked for its
    // text.
    char text[20];
    WinQueryWindowText(field, sizeof text, text);
    EXPECT_STREQ(text, "x");
    WinDestroyWindow(dlg);
}

TEST_F(DialogTest, ArrowsGoRoundTheButtonsOfAGroup) {
    HWND dlg = create(buttonsDialog());
    std::vector<HWND> seen;
    auto look = [&] { seen.push_back(WinQueryFocus(HWND_DESKTOP, FALSE)); };
    // From OK, Right goes to Other, Right again wraps to OK, and Left wraps back to Other. Backtab
    // then puts the focus on the field for the Down that must not move it.
    run(dlg, {press(Key::Right), look, press(Key::Right), look, press(Key::Left), look,
              press(Key::Tab, vx::ModShift), press(Key::Down), look, press(Key::Escape)});
    // The label's group holds every item; the field is no button and the disabled one is passed
    // over. On the field, an arrow moves nothing.
    EXPECT_EQ(seen, (std::vector<HWND>{item(dlg, kOther), item(dlg, kDefault), item(dlg, kOther),
                                       item(dlg, kFieldId)}));
    WinDestroyWindow(dlg);
}

TEST_F(DialogTest, EscapeSendsCancelFromNoButton) {
    HWND dlg = create(buttonsDialog());
    EXPECT_EQ(run(dlg, {press(Key::Escape)}), DID_CANCEL);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].source, CMDSRC_OTHER);
    WinDestroyWindow(dlg);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonOrTheFocusedOne) {
    struct Case {
        const char* name;
        USHORT focus;
        USHORT expected;
    } cases[] = {
        {"on the field, the default button", kFieldId, kDefault},
        {"on the default button, itself", kDefault, kDefault},
        {"on another button, that one", kOther, kOther},
        {"on a label (no item of the keyboard), the default button", kLabelId, kDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The commands are collected in the fixture, which all cases share; without this the count
        // below would include those of earlier cases.
        commands.clear();
        HWND dlg = create(buttonsDialog());
        WinSetFocus(HWND_DESKTOP, item(dlg, c.focus));
        // Enter is the only step: if it pressed nothing, run() would find no steps left and end
        // the dialog with kStuck, which matches no expected id.
        EXPECT_EQ(run(dlg, {press(Key::Enter)}), c.expected);
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].source, CMDSRC_PUSHBUTTON);
        EXPECT_FALSE(commands[0].pointer);
        WinDestroyWindow(dlg);
    }
}

TEST_F(DialogTest, EnterPressesNoDefaultButtonThatIsHiddenOrDisabled) {
    struct Case {
        const char* name;
        ULONG style;
    } cases[] = {
        {"disabled", dlg::kPush | BS_DEFAULT | WS_DISABLED},
        {"hidden", (dlg::kPush | BS_DEFAULT) & ~WS_VISIBLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        commands.clear();
        HWND dlg = create(dlg::build(10, 2, 160, 80,
                                     {dlg::item(dlg::kButton, kDefault, c.style, 4, 8, 40, 12, "OK"),
                                      dlg::custom("stubfield", kFieldId, WS_VISIBLE | WS_TABSTOP, 4, 40, 80, 8)}));
        WinSetFocus(HWND_DESKTOP, item(dlg, kFieldId));
        // Escape follows to end the dialog that Enter must leave open. The single command counted
        // below is then the cancel, which shows that Enter sent none.
        EXPECT_EQ(run(dlg, {press(Key::Enter), press(Key::Escape)}), DID_CANCEL);
        EXPECT_EQ(commands.size(), 1u);
        WinDestroyWindow(dlg);
    }
}

TEST_F(DialogTest, TheDefaultEmphasisFollowsTheFocusAmongTheButtons) {
    HWND dlg = create(buttonsDialog());
    // A button reports DLGC_DEFAULT while it has the emphasis, so this reads the current state and
    // not the style from the template. On the field, which is no button, the emphasis goes back to
    // OK.
    auto isDefault = [&](USHORT id) { return (WinSendDlgItemMsg(dlg, id, WM_QUERYDLGCODE, 0, 0) & DLGC_DEFAULT) != 0; };
    std::vector<std::pair<bool, bool>> seen;  // the made default, the other button
    auto look = [&] { seen.emplace_back(isDefault(kDefault), isDefault(kOther)); };
    run(dlg, {look, press(Key::Tab), look, press(Key::Tab), look, press(Key::Tab), look, press(Key::Escape)});
    // On OK, on the field, on Other, on OK again.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}, {true, false}, {false, true}, {true, false}}));
    WinDestroyWindow(dlg);
}

TEST_F(DialogTest, AClickOnAButtonSendsItsIdToTheDialog) {
    HWND dlg = create(buttonsDialog());
    USHORT result = run(dlg, {[&] {
        // Both events go in within one step, aimed one cell in from the button's left edge on its
        // top row.
        vx::Rect b = rect(item(dlg, kOther));
        hd.presenter().push(mouseEvent(vx::InputEvent::Type::MouseDown, {b.x0 + 1, b.y0}));
        hd.presenter().push(mouseEvent(vx::InputEvent::Type::MouseUp, {b.x0 + 1, b.y0}));
    }});
    EXPECT_EQ(result, kOther);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].source, CMDSRC_PUSHBUTTON);
    EXPECT_TRUE(commands[0].pointer);
    WinDestroyWindow(dlg);
}

TEST_F(DialogTest, TheOwnerIsDisabledWhileTheDialogRuns) {
    HWND dlg = create(buttonsDialog());
    // Each flag starts as the opposite of what is expected, so the test fails if the step that
    // sets them does not run.
    bool enabledDuring = true, dialogShown = false, dialogActive = false;
    int alarmsBefore = hd.presenter().alarms();
    USHORT result = run(dlg, {[&] {
                                  enabledDuring = WinIsWindowEnabled(ownerFrame);
                                  dialogShown = WinIsWindowVisible(dlg);
                                  dialogActive = WinQueryActiveWindow(HWND_DESKTOP, FALSE) == dlg;
                                  // A click on the owner goes nowhere.
                                  hd.presenter().push(mouseEvent(vx::InputEvent::Type::MouseDown, {70, 20}));
                                  hd.presenter().push(mouseEvent(vx::InputEvent::Type::MouseUp, {70, 20}));
                              },
                              [&] { WinDismissDlg(dlg, 1234); }});
    EXPECT_EQ(result, 1234);
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(dialogActive);
    EXPECT_GT(hd.presenter().alarms(), alarmsBefore);
    // Checked before the dialog is destroyed: ending the modal run is enough to enable the owner
    // again.
    EXPECT_TRUE(WinIsWindowEnabled(ownerFrame));
    EXPECT_FALSE(WinIsWindowVisible(dlg));  // dismissed is hidden
    WinDestroyWindow(dlg);
}

TEST_F(DialogTest, ADialogDestroyedWhileItRunsEndsWithAnErrorAndFreesItsOwner) {
    HWND dlg = create(buttonsDialog());
    std::string title;
    // The title is read in a step before the one that destroys the dialog, while the dialog is
    // still up. The handle is dead after the run, so no WinDestroyWindow follows here.
    EXPECT_EQ(run(dlg, {[&] { title = hd.presenter().title(); }, [&] { WinDestroyWindow(dlg); }}), DID_ERROR);
    EXPECT_TRUE(WinIsWindowEnabled(ownerFrame));
    EXPECT_EQ(title, "Owner");  // the dialog has no title: the host window keeps its owner's
}

TEST_F(DialogTest, WinDlgBoxRefusesWhatItCannotLoad) {
    // No resources are linked into this test, and no other module exists.
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, WinDefDlgProc, 0, 256, nullptr), DID_ERROR);
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, WinDefDlgProc, 5, 256, nullptr), DID_ERROR);
    // Three bytes are too few for a template, so this fails on the data itself; the next case is a
    // well-formed template that fails on an unregistered item class.
    EXPECT_EQ(create({1, 2, 3}), 0u);
    auto unknown = dlg::build(0, 0, 40, 40, {dlg::custom("nosuchclass", 1, WS_VISIBLE, 0, 0, 8, 8)});
    EXPECT_EQ(create(unknown), 0u);
    // Counts the desktop's children to show that the refused dialogs left no half-made window
    // behind.
    EXPECT_EQ(d().desktopWindow().children.size(), 1u);  // only the owner's frame
    EXPECT_FALSE(WinDismissDlg(ownerFrame, 1));           // no dialog
}

TEST_F(DialogTest, ItemTextsAndMessagesByIdRefuseMissingItems) {
    HWND dlg = create(buttonsDialog());
    EXPECT_TRUE(WinSetDlgItemText(dlg, kLabelId, "A longer label"));
    // Filled to the end, so that the terminator and the emptied text seen below must come from the
    // calls. Of "A longer label", 8 bytes hold 7 characters and the terminating zero.
    char buf[8] = "xxxxxxx";
    EXPECT_EQ(WinQueryDlgItemText(dlg, kLabelId, sizeof buf, buf), 7);
    EXPECT_STREQ(buf, "A longe");
    EXPECT_EQ(WinQueryDlgItemText(dlg, 999, sizeof buf, buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_FALSE(WinSetDlgItemText(dlg, 999, "x"));
    // Compared as a whole, not by one bit, so an extra flag fails too. The two buttons differ in
    // DLGC_DEFAULT alone.
    EXPECT_EQ(WinSendDlgItemMsg(dlg, kDefault, WM_QUERYDLGCODE, 0, 0),
              MRESULT(DLGC_BUTTON | DLGC_PUSHBUTTON | DLGC_DEFAULT));
    EXPECT_EQ(WinSendDlgItemMsg(dlg, kOther, WM_QUERYDLGCODE, 0, 0), MRESULT(DLGC_BUTTON | DLGC_PUSHBUTTON));
    EXPECT_EQ(WinSendDlgItemMsg(dlg, 999, WM_QUERYDLGCODE, 0, 0), MRESULT(0));
    WinDestroyWindow(dlg);
}

TEST_F(DialogTest, CloseCancelsInsteadOfEndingTheProgram) {
    HWND dlg = create(buttonsDialog());
    // A window's usual default for WM_CLOSE is to post WM_QUIT; a dialog has to turn it into a
    // cancel. A WM_QUIT left in the queue would show in the pump after the dialog is gone.
    EXPECT_EQ(run(dlg, {[&] { WinPostMsg(dlg, WM_CLOSE, 0, 0); }}), DID_CANCEL);
    WinDestroyWindow(dlg);
    EXPECT_TRUE(hd.pump());  // no WM_QUIT
}

}  // namespace
