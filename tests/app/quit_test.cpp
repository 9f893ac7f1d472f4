// Ending the program: every way of asking to quit brings the same question, Cancel goes on
// with everything as it was, and only OK ends the program, with exit code 0.
#include "program_fixture.h"

namespace {

using vx::InputEvent;
using vxtest::keyEvent;

InputEvent closeRequest() {
    InputEvent e;
    e.type = InputEvent::Type::CloseRequest;
    return e;
}

InputEvent letter(char32_t ch, std::uint8_t mods = 0) { return keyEvent(vx::Key::Character, mods, ch); }

struct QuitRequest {
    const char* name;
    std::vector<InputEvent> input;
};

TEST_F(ProgramTest, EveryQuitRequestAsksAndOnlyOkEndsTheProgram) {
    const QuitRequest requests[] = {
        {"a system shutdown", {closeRequest()}},
        {"F3, the Exit command's accelerator", {keyEvent(vx::Key::F3)}},
        {"Exit chosen from its menu", {letter(U'x', vx::ModAlt), letter(U'x')}},
        {"Close on the system menu", {letter(U' ', vx::ModAlt), letter(U'c')}},
        {"Alt+F4", {keyEvent(vx::Key::F4, vx::ModAlt)}},
    };
    const char* question = "Really want to end program?";
    for (const QuitRequest& request : requests) {
        SCOPED_TRACE(request.name);
        hd.reset();
        resetProgramState();
        hd = std::make_unique<vxtest::HeadlessDesktop>();
        ASSERT_TRUE(hd->opened());
        int step = 0;
        std::vector<std::string> seen;
        std::vector<bool> mainWindowEnabled;
        hd->presenter().onIdle = [&](vx::HeadlessPresenter& p) {
            seen.push_back(hd->screenText());
            mainWindowEnabled.push_back(WinIsWindowEnabled(hwndFrame));
            switch (step++) {
                case 0:
                case 2:
                case 4:
                    for (const InputEvent& e : request.input) p.push(e);
                    break;
                case 1: p.push(keyEvent(vx::Key::Escape)); break;  // Cancel
                case 3: p.push(keyEvent(vx::Key::Tab)); p.push(keyEvent(vx::Key::Enter)); break;  // Cancel again
                case 5: p.push(keyEvent(vx::Key::Enter)); break;  // OK
                default:
                    // Still running: a request that went astray. A shutdown and OK end the
                    // program, so that the case fails on its own.
                    if (step < 20) {
                        p.push(closeRequest());
                        p.push(keyEvent(vx::Key::Enter));
                    }
                    break;
            }
        };
        char program[] = "vexolan";
        char* argv[] = {program, nullptr};
        EXPECT_EQ(VexolanMain(1, argv), 0);
        ASSERT_EQ(step, 6);
        EXPECT_EQ(seen[0].find(question), std::string::npos);
        EXPECT_NE(seen[0].find("SV_SWAPBUTTON"), std::string::npos);
        for (int i : {1, 3, 5}) {
            EXPECT_NE(seen[std::size_t(i)].find(question), std::string::npos) << i;
            EXPECT_NE(seen[std::size_t(i)].find("OK"), std::string::npos);
            EXPECT_NE(seen[std::size_t(i)].find("Cancel"), std::string::npos);
            EXPECT_FALSE(mainWindowEnabled[std::size_t(i)]) << "the box is modal for the main window";
        }
        for (int i : {2, 4}) {
            EXPECT_EQ(seen[std::size_t(i)].find(question), std::string::npos) << i;
            EXPECT_EQ(seen[std::size_t(i)], seen[0]) << "a refused quit changes nothing";
        }
        ASSERT_EQ(recorded::messageBoxes().size(), 3u);
        for (const recorded::MessageBoxCall& box : recorded::messageBoxes()) {
            EXPECT_EQ(box.text, question);
            EXPECT_EQ(box.caption, "Vexolan-");
            EXPECT_EQ(box.parent, HWND(HWND_DESKTOP));
            EXPECT_EQ(box.owner, hwndClient);
            EXPECT_EQ(box.style, MB_OKCANCEL | MB_ICONQUESTION);
        }
        // Each refusal declines the shutdown under way, if any, and only that one.
        EXPECT_EQ(recorded::cancelShutdowns(), (std::vector<BOOL>{FALSE, FALSE}));
    }
}

// A session that ends under the program (the terminal hangs up, or the device has done what it
// was started for) ends the program's loop without asking, with the session's status, also
// when the question is already on the screen.
struct SessionEndCase {
    const char* name;
    InputEvent::Type event;
    bool duringQuestion;
    int status;
};

class SessionEndTest : public ProgramTest, public ::testing::WithParamInterface<SessionEndCase> {};

TEST_P(SessionEndTest, EndsTheLoopWithoutAskingAndWithTheSessionsStatus) {
    const SessionEndCase& c = GetParam();
    resetProgramState();
    hd = std::make_unique<vxtest::HeadlessDesktop>();
    ASSERT_TRUE(hd->opened());
    int step = 0;
    std::vector<std::string> seen;
    hd->presenter().onIdle = [&](vx::HeadlessPresenter& p) {
        seen.push_back(hd->screenText());
        InputEvent end;
        end.type = c.event;
        if (step == 0 && c.duringQuestion)
            p.push(closeRequest());
        else if (step <= 1)
            p.push(end);
        ++step;
    };
    EXPECT_EQ(RunVexolan(), c.status);
    const char* question = "Really want to end program?";
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().find(question) != std::string::npos, c.duringQuestion);
    EXPECT_EQ(step, c.duringQuestion ? 2 : 1) << "the program waited for input after the session ended";
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionEndTest,
                         ::testing::Values(SessionEndCase{"Hangup", InputEvent::Type::Hangup, false, 129},
                                           SessionEndCase{"HangupDuringQuestion", InputEvent::Type::Hangup, true, 129},
                                           SessionEndCase{"Finished", InputEvent::Type::Finished, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
