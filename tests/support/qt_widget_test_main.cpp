// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Each case runs in a fresh temporary folder, so "prefs" and list files of one
// case never meet another's, and leaves no top-level window behind.
class FreshFolderAndNoWindows final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        dir_ = std::make_unique<QTemporaryDir>();
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_->path());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto left = QApplication::topLevelWidgets();
        EXPECT_TRUE(left.isEmpty()) << left.size() << " top-level widgets left behind";
        for (QWidget* w : left) delete w;
        QDir::setCurrent(previous_);
        dir_.reset();
    }
    std::unique_ptr<QTemporaryDir> dir_;
    QString previous_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The scripted runner drives Qt's own file dialog, never the desktop's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFolderAndNoWindows);
    return RUN_ALL_TESTS();
}
