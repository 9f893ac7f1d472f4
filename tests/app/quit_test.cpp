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

}  // namespace
