// Closing the main window ends the program, also from inside a handler's
// loop; ending the program through the Qt seam exits with its code. Each
// case runs in a fresh process of its own.

#include "toolkit/application.h"
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <cstdlib>

namespace vistel::ui {
namespace {

// Runs a main window whose show handler does `body`.
template <class Body> int run_main_window(Body body) {
    int argc = 1;
    char name[] = "toolkit_tests";
    char* argv[] = {name, nullptr};
    Application app(argc, argv);
    Window main;
    main.on_show = [&] { body(main); };
    return app.run(main);
}

class ApplicationEnd : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ApplicationEnd, ClosingTheMainWindowReturnsFromTheEventLoop) {
    EXPECT_EXIT(
        {
            const int rc = run_main_window(
                [](Window& w) { QTimer::singleShot(0, w.widget(), [&w] { w.close(); }); });
            std::exit(rc == 0 ? 7 : 8);
        },
        ::testing::ExitedWithCode(7), "");
}

TEST_F(ApplicationEnd, ClosingTheMainWindowInsideAHandlersLoopEndsTheProcess) {
    EXPECT_EXIT(
        {
            run_main_window([](Window& w) {
                QTimer::singleShot(0, w.widget(), [&w] { w.close(); });
                for (;;) // a show loop that never ends by itself
                    seam().process_events();
            });
            std::exit(9);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ApplicationEnd, EndProgramThroughTheSeamExitsWithItsCode) {
    EXPECT_EXIT(run_main_window([](Window&) { seam().end_program(1); }),
                ::testing::ExitedWithCode(1), "");
}

} // namespace
} // namespace vistel::ui
