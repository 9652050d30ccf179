// The Qt toolkit's tests share one QApplication, made only when tests run
// (not while CTest lists them), and a guard that answers any modal box no
// test expects with a failure (MessageBoxes.h).

#include "MessageBoxes.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        m_guard = std::make_unique<MessageBoxGuard>();
    }
    void TearDown() override {
        m_guard.reset();
        m_application.reset();
    }

private:
    int m_argc = 1;
    char m_name[16] = "framework_qt";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
    std::unique_ptr<MessageBoxGuard> m_guard;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);
    return RUN_ALL_TESTS();
}
