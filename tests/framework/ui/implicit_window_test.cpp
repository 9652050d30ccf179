// Implicit windows: one live window per class, found by its registered name
// from the moment it is created (also from its own Open) until it is closed,
// and the module-level static that shut-down releases.

#include "tests/framework/ui/TestWindow.h"

#include "framework/core/StaticInstance.h"
#include "framework/ui/ImplicitWindows.h"

using fw::Ref;

namespace {

// A window whose Open asks for its own class's implicit instance and may
// fail; every construction counts.
class ProbeWnd : public fw::Window {
    // The macro supplies the class-table members that ctblinit_2 and Lookup_2 rely on below.
    VARNEL_CLASS_TABLE

    void Event_Open() {
        ++opened;
        // Asking for the implicit instance from inside Open must return the window being opened
        // rather than start a second construction. The first test compares this pointer with the
        // accessor's result.
        foundInOpen = fw::ImplicitWindow<ProbeWnd>().get();
        // Throwing after the count lets a test show that a window whose Open fails keeps neither
        // an implicit entry nor a place in the window list.
        if (failOpen) throw fw::NilObjectException();
    }

    // These are static, so they outlast any single instance. The fixture constructor resets all
    // three before each test, so counts never carry over.
    inline static int opened = 0;
    inline static const ProbeWnd* foundInOpen = nullptr;
    inline static bool failOpen = false;
};

// Registers the class once, under the name ProbeWnd.ProbeWnd, with Window as parent. It binds the
// Open event to Event_Open. The early return makes repeated calls do nothing.
void ProbeWnd::ctblinit_2() {
    if (ctbl_2) return;
    const fw::ClassRecord& parent = fw::Window::Lookup_2();
    fw::ClassRecord& record = fw::RuntimeNewClass(ctbl_2, "ProbeWnd.ProbeWnd", &parent, &fw::MakeInstance<ProbeWnd>);
    record.AddMethod("Event_Open", "(  )", fw::MakeMethod<&ProbeWnd::Event_Open>());
    record.ImplementEvent("Open", record.Method("Event_Open"));
}

class ImplicitWindowTest : public FrameworkTest {
protected:
    ImplicitWindowTest() {
        ProbeWnd::opened = 0;
        ProbeWnd::foundInOpen = nullptr;
        ProbeWnd::failOpen = false;
    }
};

// Compares addresses, because the window list holds shared references while the caller passes a
// plain reference.
bool Listed(const fw::Window& window) {
    for (const auto& open : fw::WindowList()) {
        if (open.get() == &window) return true;
    }
    return false;
}

}  // namespace

// The first call constructs the window and raises Open once. Later calls, and lookup by the
// registered name, return the same object.
TEST_F(ImplicitWindowTest, TheAccessorCreatesOnceAndTheWindowFindsItselfFromItsOwnOpen) {
    auto first = fw::ImplicitWindow<ProbeWnd>();
    EXPECT_EQ(ProbeWnd::opened, 1);
    EXPECT_EQ(ProbeWnd::foundInOpen, first.get()) << "re-entered from Open: the window being opened";
    auto second = fw::ImplicitWindow<ProbeWnd>();
    EXPECT_EQ(second, first);
    EXPECT_EQ(ProbeWnd::opened, 1) << "the second call constructs nothing and raises no event";
    EXPECT_EQ(fw::GetImplicitWindow_("ProbeWnd.ProbeWnd"), first);
}

// Closing drops both the implicit entry and the window list's reference. Once the test releases
// its own reference the window is destroyed, and the next access opens a new one, so opened
// reaches 2.
TEST_F(ImplicitWindowTest, AfterCloseTheNextReferenceMakesANewWindow) {
    auto first = fw::ImplicitWindow<ProbeWnd>();
    std::weak_ptr<ProbeWnd> watch = first;
    first->Close();
    EXPECT_EQ(fw::GetImplicitWindow_("ProbeWnd.ProbeWnd"), nullptr);
    first.reset();
    EXPECT_TRUE(watch.expired()) << "a closed window is held by no list";
    auto second = fw::ImplicitWindow<ProbeWnd>();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(ProbeWnd::opened, 2);
}

// A failed Open leaves nothing behind, so the next access retries construction, and opened becomes
// 2.
TEST_F(ImplicitWindowTest, AWindowWhoseConstructionFailsIsNotKept) {
    ProbeWnd::failOpen = true;
    EXPECT_THROW(fw::ImplicitWindow<ProbeWnd>(), fw::NilObjectException);
    EXPECT_EQ(fw::GetImplicitWindow_("ProbeWnd.ProbeWnd"), nullptr);
    EXPECT_TRUE(fw::WindowList().empty());
    ProbeWnd::failOpen = false;
    auto window = fw::ImplicitWindow<ProbeWnd>();
    EXPECT_EQ(ProbeWnd::opened, 2);
    EXPECT_TRUE(Listed(*window));
    EXPECT_FALSE(window->IsClosed());
}

// A second window built directly through the runtime does not replace the implicit entry, and
// closing it leaves the entry in place. Lookup works only with the full registered name.
TEST_F(ImplicitWindowTest, TheFirstLiveWindowOfAClassStaysItsImplicitInstance) {
    auto implicit = fw::ImplicitWindow<ProbeWnd>();
    auto other = std::dynamic_pointer_cast<ProbeWnd>(fw::RuntimeNewObject(ProbeWnd::Lookup_2()));
    other->Constructor();
    EXPECT_EQ(fw::ImplicitWindow<ProbeWnd>(), implicit);
    other->Close();
    EXPECT_EQ(fw::ImplicitWindow<ProbeWnd>(), implicit) << "closing another window leaves the entry";
    EXPECT_EQ(fw::GetImplicitWindow_("NoSuchWnd.NoSuchWnd"), nullptr);
    EXPECT_EQ(fw::GetImplicitWindow_("ProbeWnd"), nullptr) << "only the registered name";
}

namespace {

// Records, when it goes away, whether the static that held it already read nil.
struct Probe : fw::Object {
    // Reads the holder from inside the destructor, to learn whether Exit_2 clears the static
    // before or after releasing the instance.
    ~Probe() override { staticWasNil = !holder.Get(); }
    inline static fw::StaticInstance<Probe> holder;
    inline static bool staticWasNil = false;
};

}  // namespace

// The instance's only owner is the holder, so Exit_2 destroys it, and the destructor must already
// see nil. A second Exit_2 on the empty holder changes nothing.
TEST(StaticInstanceTest, ExitSetsTheStaticToNilBeforeTheInstanceGoesAway) {
    Probe::holder.Store(std::make_shared<Probe>());
    Probe::holder.Exit_2();
    EXPECT_TRUE(Probe::staticWasNil);
    EXPECT_EQ(Probe::holder.Get(), nullptr);
    Probe::holder.Exit_2();
    EXPECT_EQ(Probe::holder.Get(), nullptr) << "a second release is harmless";
}
