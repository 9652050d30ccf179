// The program's whole life on the headless toolkit: start-up in its order,
// the application object with its menu bar, the splash within the
// framework's initialisation, the run, and shut-down with its exit status,
// also when an exception ends the run early.

#include "ShellFixture.h"

#include "framework/app/Runtime.h"
#include "framework/app/Services.h"
#include "framework/app/StartupLog.h"
#include "shell/Startup.h"
#include "shell/Varnelstrophe.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// clang-format off
const Log kStartup{
    "RuntimeInit", "PercentInitialize", "BuildFrameworkClasses", "Varnelstrophe::ctblinit_2", "ControlWnd::ctblinit_2",
    "MenuBar1::ctblinit_2", "InvisibleWnd::ctblinit_2", "helpWnd::ctblinit_2", "AboutWnd::ctblinit_2", "Main_",
    "RuntimeSetExceptionHelper_", "EarlyStartup_", "RuntimeInitExternalClasses_", "InitPluginEntrypoints_",
    "InitFileTypes_", "NewAppInstance_",
};
// clang-format on
const Log kRegistration{"RuntimeRegisterAppObject_", "ApplicationAddMenuHandlers_"};
const Log kInitialisation{"RunFrameworkInitialization_", "Application.Open", "LateStartup_", "MakeDefaultView_"};
const Log kShutdown{"PercentFinalize", "ReleaseAllWindows", "ReleaseImplicitWindows",
                    "MenuBar1::implicitInstance_.Exit_2", "RuntimeExit"};

// Concatenates the logs in the order given, so an expected run reads as its phases in sequence; an
// empty list gives an empty log.
Log Join(std::initializer_list<Log> parts) {
    Log joined;
    for (const Log& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The property hook captures state at the moment the menu bar is set on the Application, and
// onYield records the app object. Both are read only after PercentMain has returned.
TEST_F(ShellTest, AWholeRunGoesThroughStartUpTheSplashAndTheLoopToShutDownAndExitsWithZero) {
    // What the program has built by the time the application object's menu
    // bar is set, and while the splash waits.
    bool barBuiltBeforeRegistrationAndWindows = false;
    // The hook is called for every property change; only the MenuBar change on an Application sets
    // the flag, and the last such change wins.
    toolkit.OnPropertyChanged([&](fw::PropertyOwner& owner, std::string_view name) {
        if (dynamic_cast<fw::Application*>(&owner) && name == "MenuBar") {
            barBuiltBeforeRegistrationAndWindows = fw::GetAppObject_() == nullptr && fw::WindowList().empty() &&
                                                   MenuBar1::implicitInstance_.Get()->Count() == 3;
        }
    });
    // Holding a reference keeps the object readable after shut-down, when GetAppObject_ has gone
    // back to null.
    fw::Ref<Varnelstrophe> appDuringTheRun;
    bool appShowsTheOneBar = false;
    onYield = [&] {
        appDuringTheRun = App();
        appShowsTheOneBar = appDuringTheRun && appDuringTheRun->MenuBar() == MenuBar1::implicitInstance_.Get();
    };

    // PercentMain runs start-up, the run and shut-down before returning the exit status.
    EXPECT_EQ(PercentMain(), 0);

    // The log must match exactly, with one RuntimeRun_ between initialisation and shut-down; any
    // extra, missing or reordered entry fails.
    EXPECT_EQ(fw::StartupLog::Entries(), Join({kStartup, kRegistration, kInitialisation, {"RuntimeRun_"}, kShutdown}));
    // RuntimeSetExceptionHelper_ in the start-up log is expected to have installed this function
    // as the runtime's helper.
    EXPECT_EQ(fw::RuntimeExceptionHelper(), &fw::CallFunctionWithExceptionHandling_);
    EXPECT_TRUE(barBuiltBeforeRegistrationAndWindows);
    ASSERT_NE(appDuringTheRun, nullptr) << "the splash runs within the framework's initialisation";
    EXPECT_TRUE(appDuringTheRun->UseGDIPlus()) << "the application's Open ran before the default window";
    EXPECT_TRUE(appShowsTheOneBar);

    // Shut-down released the windows and the menu bar, its static nil.
    EXPECT_TRUE(fw::WindowList().empty());
    EXPECT_EQ(Live<ControlWnd>(), nullptr);
    EXPECT_EQ(Live<AboutWnd>(), nullptr);
    EXPECT_EQ(MenuBar1::implicitInstance_.Get(), nullptr);
    EXPECT_EQ(fw::GetAppObject_(), nullptr);
}

// Ways a run ends, and the exit status each gives.
struct Ending {
    const char* name;
    // Called with the fixture before PercentMain to install the hooks that make the run end this
    // way.
    std::function<void(ShellTest&)> arrange;
    // What PercentMain must return.
    int status;
    Log tail;           // the log from NewAppInstance_ on, finalisation excluded
    const char* named;  // what the one line on standard error names; empty: no line
};

// The arrange lambdas cast their ShellTest& to this type; the cast holds because the test passes
// the RunEnding fixture itself.
class RunEnding : public ShellTest, public ::testing::WithParamInterface<Ending> {
public:
    // Makes the given property change on the menu item with the given name throw
    // NilObjectException, so the failure comes from inside the code setting that item.
    void FailOn(std::string_view property, std::string_view itemName) {
        toolkit.OnPropertyChanged([=](fw::PropertyOwner& owner, std::string_view name) {
            auto* item = dynamic_cast<fw::MenuItem*>(&owner);
            if (item && item->Name() == itemName && name == property) throw fw::NilObjectException();
        });
    }
    void OnSecondPass(std::function<void()> action) {
        // passes lives in the lambda and is kept between calls by mutable. The action runs on the
        // second yield only; the first and any later yields do nothing.
        onYield = [this, action, passes = 0]() mutable {
            if (++passes == 2) action();
        };
    }
};

// Lets gtest print a parameter as its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Ending& ending) { return out << ending.name; }

const Log kFullTail = Join({{"NewAppInstance_"}, kRegistration, kInitialisation, {"RuntimeRun_"}});
// The same as a full run up to initialisation, but the exception stands where RuntimeRun_ would
// be.
const Log kSplashFailure = Join({{"NewAppInstance_"}, kRegistration, kInitialisation, {"UnhandledException_"}});

// In order, the endings are: a plain run giving 0, Quit(3) on the second yield giving 3 with the
// loop still logged, and a throw when EditCut's Text is set, which cuts straight to
// UnhandledException_. The last is a throw on the second yield. The test names come from each name
// field.
INSTANTIATE_TEST_SUITE_P(
    Shell, RunEnding,
    ::testing::Values(Ending{"TheLoopEndsWithZero", [](ShellTest&) {}, 0, kFullTail, ""},
                      Ending{"TheExitCodeGivenToQuit",
                             [](ShellTest& test) { static_cast<RunEnding&>(test).OnSecondPass([] { fw::Quit(3); }); },
                             3, kFullTail, ""},
                      Ending{"AnExceptionWhileTheMenuBarIsBuilt",
                             [](ShellTest& test) { static_cast<RunEnding&>(test).FailOn("Text", "EditCut"); },
                             EXIT_FAILURE,
                             {"NewAppInstance_", "UnhandledException_"},
                             "NilObjectException"},
                      Ending{"AnExceptionDuringTheSplash",
                             [](ShellTest& test) {
                                 static_cast<RunEnding&>(test).OnSecondPass(
                                     [] { throw fw::RuntimeException("splash failure"); });
                             },
                             EXIT_FAILURE, kSplashFailure, "splash failure"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(RunEnding, FinalisationAndRuntimeExitRunAndTheStatusTellsHowTheRunEnded) {
    const Ending& ending = GetParam();
    // Hooks are installed before stderr is captured and before the program starts.
    ending.arrange(*this);
    ::testing::internal::CaptureStderr();
    const int status = PercentMain();
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, ending.status);
    const Log& log = fw::StartupLog::Entries();
    // Comparing from NewAppInstance_ on skips the fixed start-up prefix. If the entry is absent,
    // from is the end and the empty log fails the comparison.
    const auto from = std::find(log.begin(), log.end(), "NewAppInstance_");
    // Shut-down must follow every tail, including those ended by an exception.
    EXPECT_EQ(Log(from, log.end()), Join({ending.tail, kShutdown}));
    EXPECT_EQ(MenuBar1::implicitInstance_.Get(), nullptr);
    EXPECT_TRUE(fw::WindowList().empty());
    // Only the first character is tested, so an empty name means no error output is expected at
    // all.
    if (*ending.named) {
        // A single newline means a single line; the captured text is printed when it fails.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find(ending.named), std::string::npos) << errors;
    } else {
        EXPECT_EQ(errors, "");
    }
}

// A normal return gives nullptr, a framework exception comes back as an exception_ptr, and any
// other exception propagates to the caller.
TEST(ExceptionHook, CatchesTheFrameworksExceptionsAndLetsOthersGoOn) {
    // static lets the captureless lambda, which must convert to a plain function pointer, refer to
    // it.
    static int calls = 0;
    EXPECT_EQ(fw::CallFunctionWithExceptionHandling_([](void* value) { calls += *static_cast<int*>(value); }, &calls),
              nullptr);
    calls = 1;
    const std::exception_ptr caught =
        fw::CallFunctionWithExceptionHandling_([](void*) { throw fw::NilObjectException(); }, nullptr);
    EXPECT_EQ(fw::DescribeException(caught), "NilObjectException");
    EXPECT_THROW(fw::CallFunctionWithExceptionHandling_([](void*) { throw std::logic_error("other"); }, nullptr),
                 std::logic_error);
}

}  // namespace
