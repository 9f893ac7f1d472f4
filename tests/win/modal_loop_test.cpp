// The one modal loop under every kind of nested loop: a session end, a shutdown request or a
// hang-up arriving at either depth unwinds them all, the exit status reaches the program's own
// loop, and nothing is left disabled, captured or open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "frame.h"
#include "headless_desktop.h"
#include "menu.h"


namespace vxtest {
namespace {

using vx::InputEvent;

enum class Loop { Dialog, MessageBox, Menu, Track };
enum class Arrival { SessionEnd, CloseRequest, Hangup, CloseThenHangup };

const char* name(Loop l) {
    switch (l) {
        case Loop::Dialog: return "dialog";
        case Loop::MessageBox: return "message box";
        case Loop::Menu: return "menu";
        case Loop::Track: return "frame tracking";
    }
    return "";
}
const char* name(Arrival a) {
    switch (a) {
        case Arrival::SessionEnd: return "session end";
        case Arrival::CloseRequest: return "close request";
        case Arrival::Hangup: return "hang-up";
        case Arrival::CloseThenHangup: return "close request held, then hang-up";
    }
    return "";
}

MRESULT EXPENTRY plainDialogProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_COMMAND) {
        WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// A desktop with an owner frame and a hidden window whose timer opens the inner loop: a timer
// is the one message that every kind of loop lets through.
class Nest {
public:
    Nest() : hd_(HeadlessDesktop::Kind::Cells, {80, 25}, false, HeadlessDesktop::Time::Test) {
        current() = this;
        WinRegisterClass(1, "modalowner", WinDefWindowProc, 0, 0);
        WinRegisterClass(1, "opener", openerProc, 0, 0);
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_SHELLPOSITION;
        ownerFrame_ = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "modalowner", "Owner", 0, 0, 1, &owner_);
        opener_ = d().createWindow(HWND_DESKTOP, "opener", "", 0, 0, 0, 0, 0, 0, HWND_BOTTOM, 0, nullptr);
        hd_.pump();
    }
    ~Nest() { current() = nullptr; }
    Nest(const Nest&) = delete;
    Nest& operator=(const Nest&) = delete;

    struct Outcome {
        bool stuck = false;       // the script ran out of patience and hung up
        int deepest = 0;          // modal loops seen running at once
        int depthAfter = -1;
        HWND captureAfter = 1;
        bool ownerEnabled = false;
        std::size_t topLevelBefore = 0, topLevelAfter = 0;
        QMSG quits[2]{};          // the next two WM_QUITs the program's own loop takes
    };

    // Runs `outer`, which opens `inner`; `arrival` comes while depth `at` is the innermost
    // running loop (at depth 1, after the inner loop has come and gone). Esc is pressed
    // whenever a loop must be ended by the user.
    Outcome play(Loop outer, Loop inner, Arrival arrival, int at) {
        Outcome o;
        inner_ = inner;
        o.topLevelBefore = d().desktopWindow().children.size();
        bool fired = false;
        int idles = 0;
        hd_.presenter().onIdle = [&](vx::HeadlessPresenter& p) {
            const int depth = depth_;
            o.deepest = std::max(o.deepest, depth);
            if (++idles > 200) {
                o.stuck = true;
                p.push(event(InputEvent::Type::Hangup));
            } else if (!fired && depth == at && o.deepest == 2) {
                fired = true;
                if (arrival == Arrival::CloseRequest || arrival == Arrival::CloseThenHangup)
                    p.push(event(InputEvent::Type::CloseRequest));
                if (arrival == Arrival::SessionEnd) p.push(event(InputEvent::Type::Finished));
                if (arrival == Arrival::Hangup || arrival == Arrival::CloseThenHangup)
                    p.push(event(InputEvent::Type::Hangup));
            } else if (fired || (depth == 2 && at == 1)) {
                p.push(keyEvent(vx::Key::Escape));
            } else {
                hd_.clock().advance(std::chrono::milliseconds(20));
            }
        };
        d().startTimer(opener_, 1, 10);
        run(outer);
        hd_.presenter().onIdle = nullptr;
        o.depthAfter = depth_;
        o.captureAfter = d().capture();
        o.ownerEnabled = WinIsWindowEnabled(ownerFrame_);
        o.topLevelAfter = d().desktopWindow().children.size();
        hd_.presenter().onIdle = [](vx::HeadlessPresenter& p) { p.push(event(InputEvent::Type::Hangup)); };
        for (QMSG& q : o.quits) q = nextQuit();
        hd_.presenter().onIdle = nullptr;
        return o;
    }

private:
    vx::Desktop& d() { return hd_.desktop(); }
    // What the program's loop does until it takes a WM_QUIT: dispatch the rest.
    QMSG nextQuit() {
        QMSG m{};
        for (int i = 0; i < 1000 && d().nextMessage(m, true, true) && m.msg != WM_QUIT; ++i)
            d().send(m.hwnd, m.msg, m.mp1, m.mp2);
        return m;
    }
    static InputEvent event(InputEvent::Type t) {
        InputEvent e;
        e.type = t;
        return e;
    }
    static vx::MenuItem menuItem(USHORT id, const char* text) {
        vx::MenuItem m;
        m.id = id;
        m.text = text;
        m.style = MIS_TEXT;
        return m;
    }

    // One loop of `kind`, owned by whatever is active when it starts, run to its end.
    void run(Loop kind) {
        HWND active = d().active();
        ++depth_;
        switch (kind) {
            case Loop::Dialog: {
                const std::vector<std::uint8_t> bytes =
                    dlg::build(10, 5, 30, 8, {dlg::item(dlg::kButton, DID_OK, dlg::kPush, 2, 1, 10, 2, "OK")});
                HWND dialog = vx::createDialog(d(), HWND_DESKTOP, active, plainDialogProc, bytes, nullptr);
                vx::processDialog(d(), dialog);
                vx::FrameData* fd = vx::frameData(d(), dialog);
                HWND back = fd ? fd->focusBefore : 0;
                d().destroyWindow(dialog);
                if (d().find(back)) d().setFocus(back);
                break;
            }
            case Loop::MessageBox:
                WinMessageBox(HWND_DESKTOP, active, "Text", "Caption", 0, MB_OK);
                break;
            case Loop::Menu:
                vx::trackPopupMenu(d(), owner_, {menuItem(10, "~One"), menuItem(11, "~Two")}, {5, 5});
                break;
            case Loop::Track:
                vx::trackFrame(d(), ownerFrame_, false, true, {}, 0);
                break;
        }
        --depth_;
    }

    static Nest*& current() {
        static Nest* n = nullptr;
        return n;
    }
    static MRESULT EXPENTRY openerProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
        Nest* n = current();
        if (msg == WM_TIMER && n) {
            n->d().stopTimer(hwnd, 1);
            n->run(n->inner_);
            return 0;
        }
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }

    HeadlessDesktop hd_;
    HWND ownerFrame_ = 0, owner_ = 0, opener_ = 0;
    Loop inner_ = Loop::Dialog;
    int depth_ = 0;  // loops running, one inside the other
};

TEST(ModalLoopTest, EveryNestedLoopUnwindsWhateverEndsTheSessionAtEitherDepth) {
    const Loop kinds[] = {Loop::Dialog, Loop::MessageBox, Loop::Menu, Loop::Track};
    const Arrival arrivals[] = {Arrival::SessionEnd, Arrival::CloseRequest, Arrival::Hangup, Arrival::CloseThenHangup};
    for (Loop outer : kinds)
        for (Loop inner : kinds)
            for (Arrival arrival : arrivals)
                for (int at : {1, 2}) {
                    SCOPED_TRACE(std::string(name(arrival)) + " at depth " + std::to_string(at) + ": " + name(inner) +
                                 " in " + name(outer));
                    Nest nest;
                    const Nest::Outcome o = nest.play(outer, inner, arrival, at);
                    EXPECT_FALSE(o.stuck);
                    EXPECT_EQ(o.deepest, 2);
                    EXPECT_EQ(o.depthAfter, 0);
                    EXPECT_EQ(o.captureAfter, HWND(0));
                    EXPECT_TRUE(o.ownerEnabled);
                    EXPECT_EQ(o.topLevelAfter, o.topLevelBefore);
                    // The program's loop gets what came first: the session's end with its exit
                    // status, or the user's request, once (the next is the test's own hang-up).
                    // A request is held by a dialog or a message box until it closes, and a
                    // session that ends meanwhile is not then taken for one; a menu or a frame
                    // being moved hands it on at once, before anything after it is read.
                    auto givesWay = [](Loop l) { return l == Loop::Menu || l == Loop::Track; };
                    const bool handedOn = givesWay(outer) && (at == 1 || givesWay(inner));
                    const bool requestFirst =
                        arrival == Arrival::CloseRequest || (arrival == Arrival::CloseThenHangup && handedOn);
                    const int status = arrival == Arrival::SessionEnd ? 0 : 129;
                    ASSERT_EQ(o.quits[0].msg, WM_QUIT);
                    EXPECT_EQ(SHORT1FROMMP(o.quits[0].mp2), requestFirst ? FALSE : TRUE);
                    EXPECT_EQ(SHORT1FROMMP(o.quits[0].mp1), requestFirst ? 0 : status);
                    ASSERT_EQ(o.quits[1].msg, WM_QUIT);
                    EXPECT_EQ(SHORT1FROMMP(o.quits[1].mp2), TRUE);
                    EXPECT_EQ(SHORT1FROMMP(o.quits[1].mp1), status);
                }
}

}  // namespace
}  // namespace vxtest
