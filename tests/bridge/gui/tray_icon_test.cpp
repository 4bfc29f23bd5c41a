// The tray icon offscreen (with the desktop's tray replaced by a yes): its menu, close-to-tray, the
// animation while receiving, the two check boxes it mirrors, and the autostart check box.
#include "gui_test_support.h"

#include "autostart.h"
#include "netns.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace guitest;

namespace {

int anyFreePort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// Gold pixels of the animated ring above and below the middle line.
std::pair<int, int> ringPixels(const QImage& image)
{
    int above = 0;
    int below = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() > 230 && c.green() > 180 && c.green() < 235 && c.blue() < 130)
                (y < image.height() / 2 ? above : below)++;
        }
    }
    return {above, below};
}

class TrayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetStores();
        saved_ = FarlinkTray::systemTrayAvailable;
        FarlinkTray::systemTrayAvailable = [] { return true; };
        config_ = std::make_unique<QTemporaryDir>();
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
    }
    void TearDown() override
    {
        FarlinkTray::systemTrayAvailable = saved_;
        qputenv("XDG_CONFIG_HOME", savedConfig_);
    }
    QAction* action(BridgeWindow& w, const QString& text)
    {
        for (QAction* a : w.tray.icon->contextMenu()->actions())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << "no tray action " << text.toStdString();
        return nullptr;
    }

private:
    std::function<bool()> saved_;
    std::unique_ptr<QTemporaryDir> config_;
    QByteArray savedConfig_;
};

TEST(TrayFrames, TheDashedRingTurnsOverTheBaseImage)
{
    app();
    const QImage up = FarlinkTray::renderFrame(0, 64).toImage();
    const QImage down = FarlinkTray::renderFrame(180, 64).toImage();
    ASSERT_EQ(up.size(), QSize(64, 64));
    const auto [upAbove, upBelow] = ringPixels(up);
    const auto [downAbove, downBelow] = ringPixels(down);
    EXPECT_GT(upAbove, 20);
    EXPECT_EQ(upBelow, 0);
    EXPECT_EQ(downAbove, 0);
    EXPECT_GT(downBelow, 20);
    // The base image is drawn (opaque in the middle of the ring), its rounded corner stays transparent.
    EXPECT_EQ(up.pixelColor(32, 32).alpha(), 255);
    EXPECT_EQ(up.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(FarlinkTray::renderFrame(45, 128).size(), QSize(128, 128));

    // The application icon is the resource, not the violet stand-in square.
    const QImage icon = FarlinkTray::appIcon().pixmap(64, 64).toImage();
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
}

TEST_F(TrayTest, MenuAndToolTip)
{
    auto w = makeWindow();
    ASSERT_NE(w->tray.icon, nullptr);
    EXPECT_TRUE(w->tray.icon->isVisible());
    EXPECT_EQ(w->tray.icon->toolTip(), QStringLiteral("QARN 输出桥（输出机）"));
    QStringList texts;
    for (QAction* a : w->tray.icon->contextMenu()->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts, (QStringList{"显示窗口", "接收中", "停止接收", "启动后自动开始接收", "-", "退出"}));
    EXPECT_TRUE(w->tray.receivingAction->isCheckable());
    EXPECT_FALSE(w->tray.receivingAction->isChecked());
}

TEST_F(TrayTest, NoTrayOnTheDesktopMeansNoIcon)
{
    FarlinkTray::systemTrayAvailable = [] { return false; };
    auto w = makeWindow();
    EXPECT_EQ(w->tray.icon, nullptr);
    EXPECT_FALSE(w->windowIcon().isNull());
    w->show();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(w->quitting);
}

TEST_F(TrayTest, ReceivingFromTheTrayMenuAndTheAnimation)
{
    REQUIRE_PRIVATE_NETWORK();
    auto w = makeWindow();
    w->portSpin->setValue(anyFreePort());
    ASSERT_NE(w->tray.animTimer, nullptr);
    EXPECT_EQ(w->tray.animTimer->interval(), 80);
    EXPECT_FALSE(w->tray.animTimer->isActive());

    w->tray.receivingAction->setChecked(true);
    ASSERT_TRUE(w->receive.receiving());
    EXPECT_TRUE(w->tray.animTimer->isActive());
    EXPECT_TRUE(w->tray.icon->toolTip().startsWith(QStringLiteral("QARN 输出桥（接收端）· 接收中 ")));
    const qint64 still = w->tray.icon->icon().cacheKey();
    ASSERT_TRUE(waitFor([&] { return w->tray.icon->icon().cacheKey() != still; }));
    EXPECT_EQ(w->tray.angle % 22, 0);

    // Tray off and on again while receiving: the same single timer, running again.
    QTimer* const timer = w->tray.animTimer;
    w->useTrayCheck->setChecked(false);
    EXPECT_EQ(w->tray.icon, nullptr);
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(logLines(*w).contains(QStringLiteral("[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）")));
    EXPECT_EQ(farlinkSettings().value("use_tray").toInt(), 0);
    w->useTrayCheck->setChecked(true);
    ASSERT_NE(w->tray.icon, nullptr);
    EXPECT_EQ(w->tray.animTimer, timer);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(w->tray.receivingAction->isChecked());
    EXPECT_TRUE(logLines(*w).contains(QStringLiteral("[界面] 已启用系统托盘（关窗口=收起）")));

    // Unticking in the tray stops; the still icon comes back.
    w->tray.receivingAction->setChecked(false);
    EXPECT_FALSE(w->receive.receiving());
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(w->tray.icon->icon().cacheKey(), FarlinkTray::appIcon().cacheKey());
    EXPECT_EQ(w->tray.icon->toolTip(), QStringLiteral("QARN 输出桥（接收端）· 未接收"));

    // The window's buttons keep the tray item in step.
    w->startRx();
    EXPECT_TRUE(w->tray.receivingAction->isChecked());
    action(*w, QStringLiteral("停止接收"))->trigger();
    EXPECT_FALSE(w->receive.receiving());
    EXPECT_FALSE(w->tray.receivingAction->isChecked());
}

TEST_F(TrayTest, ClosingHidesToTheTrayAndKeepsReceiving)
{
    REQUIRE_PRIVATE_NETWORK();
    auto w = makeWindow();
    w->portSpin->setValue(anyFreePort());
    w->show();
    w->startRx();
    EXPECT_FALSE(w->close());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->quitting);
    EXPECT_TRUE(w->receive.receiving());
    EXPECT_NE(w->receive.receiver(), nullptr);

    // A click or a double click brings it back; a middle click does not.
    emit w->tray.icon->activated(QSystemTrayIcon::MiddleClick);
    EXPECT_FALSE(w->isVisible());
    emit w->tray.icon->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(w->isVisible());
    w->showMinimized();
    emit w->tray.icon->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_FALSE(w->isMinimized());

    // With the option off the same close ends the program and releases the device.
    w->useTrayCheck->setChecked(false);
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(w->quitting);
    EXPECT_EQ(w->receive.receiver(), nullptr);
}

TEST_F(TrayTest, QuitFromTheTrayMenu)
{
    auto w = makeWindow();
    action(*w, QStringLiteral("退出"))->trigger();
    EXPECT_TRUE(w->quitting);
    EXPECT_FALSE(w->tray.icon->isVisible());
}

TEST_F(TrayTest, StartOnLaunchIsMirroredBetweenTrayAndWindow)
{
    auto w = makeWindow();
    w->tray.autoRxAction->setChecked(true);
    EXPECT_TRUE(w->autoRxCheck->isChecked());
    EXPECT_EQ(farlinkSettings().value("auto_rx").toInt(), 1);
    EXPECT_EQ(logLines(*w).last(), QStringLiteral("[界面] 已开启：启动后自动开始接收"));
    w->tray.autoRxAction->setChecked(false);
    EXPECT_EQ(logLines(*w).last(), QStringLiteral("[界面] 已关闭：启动后自动开始接收"));
    EXPECT_EQ(farlinkSettings().value("auto_rx").toInt(), 0);

    // From the window: the tray item follows, with no save and no line.
    const int lines = logLines(*w).size();
    w->autoRxCheck->setChecked(true);
    EXPECT_TRUE(w->tray.autoRxAction->isChecked());
    EXPECT_EQ(logLines(*w).size(), lines);
    EXPECT_EQ(farlinkSettings().value("auto_rx").toInt(), 0);
}

TEST_F(TrayTest, AutostartCheckBoxWritesTheEntryAndRevertsOnFailure)
{
    {
        auto w = makeWindow();
        EXPECT_FALSE(w->autostartCheck->isChecked());
        EXPECT_FALSE(QFile::exists(autostartEntryPath())) << "building the window writes nothing";
        w->autostartCheck->setChecked(true);
        EXPECT_TRUE(isAutostartEnabled());
        EXPECT_EQ(logLines(*w).last(), QStringLiteral("[界面] 已设置为开机自启动"));
    }
    {
        // The entry is the stored state.
        auto w = makeWindow();
        EXPECT_TRUE(w->autostartCheck->isChecked());
        w->autostartCheck->setChecked(false);
        EXPECT_FALSE(QFile::exists(autostartEntryPath()));
        EXPECT_EQ(logLines(*w).last(), QStringLiteral("[界面] 已取消开机自启动"));

        // A folder that cannot be made: the error line, and the box goes back.
        ASSERT_TRUE(QDir(autostartFolder()).removeRecursively());
        QFile blocker(autostartFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        w->autostartCheck->setChecked(true);
        EXPECT_FALSE(w->autostartCheck->isChecked());
        EXPECT_EQ(logLines(*w).last(), QStringLiteral("[界面] 开机自启动设置失败: 写自启动项失败(权限?)"));
        QFile::remove(autostartFolder());
    }
}

}  // namespace
