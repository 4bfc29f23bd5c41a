// The receive control with a recording fake of the window: what it starts, keeps and stops, and what
// reaches the window from the receiver's threads (in the window test's network namespace, as the
// announcer broadcasts).
#include "gui_test_support.h"

#include "netns.h"
#include "receive_control.h"

#include <QUdpSocket>

#include <gtest/gtest.h>

#include <thread>

using namespace guitest;

namespace {

class FakeView : public ReceiveView {
public:
    ReceiveRequest request;
    QStringList calls;
    QStringList log;

    ReceiveRequest receiveRequest() const override { return request; }
    QString announceName() const override { return QStringLiteral("Fake room"); }
    void appendLog(const QString& line) override { log << line; }
    void showReceiving(const QString& deviceString) override { calls << QStringLiteral("receiving ") + deviceString; }
    void showStopped() override { calls << QStringLiteral("stopped"); }
    void showStartFailed() override { calls << QStringLiteral("failed"); }
    void showRxBanner(const RxLineVerdict& verdict, const QString&) override
    {
        calls << QStringLiteral("banner ") + QLatin1String(bannerKindName(verdict.kind));
    }
    void hideRxBanner() override { calls << QStringLiteral("hide banner"); }
    void receiveStarted() override { calls << QStringLiteral("started"); }
};

int freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

class ReceiveControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        view.request.deviceString = QStringLiteral("null");
    }
    FakeView view;
};

TEST_F(ReceiveControlTest, StartsKeepsTheReceiverOverAStopAndRebuildsItForOtherOptions)
{
    REQUIRE_PRIVATE_NETWORK();
    ReceiveControl control(view);
    view.request.port = freeUdpPort();
    control.start();
    ASSERT_NE(control.receiver(), nullptr);
    EXPECT_TRUE(control.receiving());
    EXPECT_TRUE(control.announcer().running());
    EXPECT_EQ(view.calls, (QStringList{"receiving null", "started"}));
    EXPECT_EQ(control.lastKey(), QStringLiteral("%1|null|60|0|0").arg(view.request.port));

    const qarn_bridge_rx::Receiver* first = control.receiver();
    view.calls.clear();
    control.start();  // a start while receiving stops first, then starts the same receiver again
    EXPECT_EQ(view.calls, (QStringList{"stopped", "receiving null", "started"}));
    EXPECT_EQ(control.receiver(), first);
    EXPECT_EQ(view.log.last(), QStringLiteral("[界面] 重新开始接收(设备沿用上一次打开的, 不重开)"));

    control.stop();
    EXPECT_FALSE(control.receiving());
    EXPECT_FALSE(control.announcer().running());
    EXPECT_EQ(control.receiver(), first);
    EXPECT_EQ(view.log.last(), QStringLiteral("[界面] 已停止（设备保持打开，再点开始可秒接）"));

    view.request.bufferMs = 90;
    control.start();
    EXPECT_EQ(control.lastKey(), QStringLiteral("%1|null|90|0|0").arg(view.request.port));
    EXPECT_TRUE(control.receiving());

    control.shutdown();
    EXPECT_EQ(control.receiver(), nullptr);
    EXPECT_FALSE(control.receiving());
    EXPECT_FALSE(control.announcer().running());
}

TEST_F(ReceiveControlTest, APortInUseFailsAndRaisesThePortBannerOnTheNextTurn)
{
    REQUIRE_PRIVATE_NETWORK();
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, 0));
    ReceiveControl control(view);
    view.request.port = holder.localPort();
    control.start();
    EXPECT_EQ(control.receiver(), nullptr);
    EXPECT_FALSE(control.receiving());
    EXPECT_EQ(view.calls, QStringList{"failed"});
    ASSERT_TRUE(waitFor([&] { return view.calls.contains(QStringLiteral("banner port")); }));
    EXPECT_TRUE(view.log.join('\n').contains(QStringLiteral("端口已被占用")));
}

TEST_F(ReceiveControlTest, LinesFromAnotherThreadArriveInOrderWithTheirBanners)
{
    ReceiveControl control(view);
    const RunningRxOptions exclusive{QStringLiteral("device:hw:1,0"), 0, true};
    std::thread([&] {
        control.onLogLine("[bridge] 汇聚开不了: fail direct=0\n", exclusive);
        for (int i = 0; i < 50; ++i)
            control.onLogLine("line " + std::to_string(i) + "\n", exclusive);
        control.onLogLine("[bridge] 汇聚已开 hw:1,0\n", exclusive);
    }).join();
    EXPECT_TRUE(view.log.isEmpty()) << "only the GUI thread touches the view";
    ASSERT_TRUE(waitFor([&] { return view.log.size() == 52; }));
    EXPECT_EQ(view.log.first(), QStringLiteral("[bridge] 汇聚开不了: fail direct=0"));
    EXPECT_EQ(view.log[1], QStringLiteral("line 0"));
    EXPECT_EQ(view.log[50], QStringLiteral("line 49"));
    ASSERT_TRUE(waitFor([&] { return view.calls.contains(QStringLiteral("hide banner")); }));
    EXPECT_EQ(view.calls, (QStringList{"banner exclusive", "hide banner"}));
}

}  // namespace
