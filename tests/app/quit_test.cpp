// Ending the program: every quit request asks first, and only OK ends it.
#include "program_fixture.h"

namespace {

using vx::InputEvent;

InputEvent closeRequest() {
    InputEvent e;
    e.type = InputEvent::Type::CloseRequest;
    return e;
}

InputEvent keyDown(vx::Key k) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = k;
    return e;
}

TEST_F(ProgramTest, QuitAsksAndCancelGoesOnUntilOk) {
    resetProgramState();
    hd = std::make_unique<vxtest::HeadlessDesktop>();
    ASSERT_TRUE(hd->opened());
    int step = 0;
    std::vector<std::string> seen;
    hd->presenter().onIdle = [&](vx::HeadlessPresenter& p) {
        seen.push_back(hd->screenText());
        switch (step++) {
            case 0: p.push(closeRequest()); break;            // a shutdown request
            case 1: p.push(keyDown(vx::Key::Escape)); break;  // Cancel
            case 2: p.push(closeRequest()); break;
            case 3: p.push(keyDown(vx::Key::Tab)); p.push(keyDown(vx::Key::Enter)); break;  // Cancel again
            case 4: p.push(closeRequest()); break;
            case 5: p.push(keyDown(vx::Key::Enter)); break;   // OK
            default: break;
        }
    };
    EXPECT_EQ(VexolanMain(), 0);
    ASSERT_EQ(step, 6);
    const char* question = "Really want to end program?";
    EXPECT_EQ(seen[0].find(question), std::string::npos);
    EXPECT_NE(seen[0].find("SV_SWAPBUTTON"), std::string::npos);
    for (int i : {1, 3, 5}) {
        EXPECT_NE(seen[std::size_t(i)].find(question), std::string::npos) << i;
        EXPECT_NE(seen[std::size_t(i)].find("OK"), std::string::npos);
        EXPECT_NE(seen[std::size_t(i)].find("Cancel"), std::string::npos);
    }
    for (int i : {2, 4}) EXPECT_EQ(seen[std::size_t(i)].find(question), std::string::npos) << i;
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
    EXPECT_EQ(VexolanMain(), c.status);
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
