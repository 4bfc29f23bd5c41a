// The receive control with a recording fake of the window: what it starts, keeps and stops, and what
// reaches the window from the receiver's threads (in the window test's network namespace, as the
// announcer broadcasts).
#include "gui_test_support.h"

#include "netns.h"
#include "receive_control.h"

#include <QUdpSocket>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace guitest;

namespace {

// Drives a ReceiveControl against a recording view, then a LineQueue on its own. The view hands
// out the request that start() reads and turns callbacks into strings in calls or log, so a test
// can compare whole sequences. Lines given to onLogLine() on another thread wait in the control's
// queue until the GUI thread processes events, which is why the tests look at the view first and
// then spin in waitFor. The queue tests need neither view nor event loop and call push() and
// take() directly. Tests that call start() first require the private network.
class FakeView : public ReceiveView {
public:
    // Changed by the tests between starts; the control asks for it again on a start, so a new
    // value takes effect without telling the control.
    ReceiveRequest request;
    // Kept apart from log, so that the order of state changes can be compared exactly whatever
    // text is logged in between.
    QStringList calls;
    QStringList log;

    ReceiveRequest receiveRequest() const override { return request; }
    QString announceName() const override { return QStringLiteral("Fake room"); }
    void appendLog(const QString& line) override { log << line; }
    void showReceiving(const QString& deviceString) override { calls << QStringLiteral("receiving ") + deviceString; }
    void showStopped() override { calls << QStringLiteral("stopped"); }
    void showStartFailed() override { calls << QStringLiteral("failed"); }
    // Only the kind is recorded, Port for instance as "banner port"; the banner's wording is left
    // to the rules tests.
    void showRxBanner(const RxLineVerdict& verdict, const QString&) override
    {
        calls << QStringLiteral("banner ") + QLatin1String(bannerKindName(verdict.kind));
    }
    void hideRxBanner() override { calls << QStringLiteral("hide banner"); }
    void receiveStarted() override { calls << QStringLiteral("started"); }
};

// Binding to port 0 lets the system choose. The probe closes when the function returns, which
// leaves the port free for the receiver to bind.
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
        // The null device needs no sound hardware, and its name comes back unchanged in the key
        // and in the "receiving" call.
        view.request.deviceString = QStringLiteral("null");
    }
    FakeView view;
};

TEST_F(ReceiveControlTest, StartsKeepsTheReceiverOverAStopAndRebuildsItForOtherOptions)
{
    REQUIRE_PRIVATE_NETWORK();
    // A local of the test, so it is destroyed before the fixture's view, which it calls back into.
    ReceiveControl control(view);
    view.request.port = freeUdpPort();
    control.start();
    ASSERT_NE(control.receiver(), nullptr);
    EXPECT_TRUE(control.receiving());
    EXPECT_TRUE(control.announcer().running());
    EXPECT_EQ(view.calls, (QStringList{"receiving null", "started"}));
    EXPECT_EQ(control.lastKey(), QStringLiteral("%1|null|60|0|0").arg(view.request.port));

    // Reuse is recognised by the address: the same pointer after a restart and after a stop means
    // the receiver was kept.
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

    // The buffer length is part of the key, so going from 60 to 90 gives a different key. The
    // pointer is not compared here, because a rebuilt receiver could be allocated at the old one's
    // address.
    view.request.bufferMs = 90;
    control.start();
    EXPECT_EQ(control.lastKey(), QStringLiteral("%1|null|90|0|0").arg(view.request.port));
    EXPECT_TRUE(control.receiving());

    // Unlike stop(), which keeps the receiver for a quick restart, this gives it up, so receiver()
    // is null afterwards.
    control.shutdown();
    EXPECT_EQ(control.receiver(), nullptr);
    EXPECT_FALSE(control.receiving());
    EXPECT_FALSE(control.announcer().running());
}

TEST_F(ReceiveControlTest, APortInUseFailsAndRaisesThePortBannerOnTheNextTurn)
{
    REQUIRE_PRIVATE_NETWORK();
    // Holds its port on all IPv4 addresses until the test ends, so the receiver's own bind to that
    // port fails.
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, 0));
    ReceiveControl control(view);
    view.request.port = holder.localPort();
    control.start();
    EXPECT_EQ(control.receiver(), nullptr);
    EXPECT_FALSE(control.receiving());
    // The failure is reported within start() itself, while the banner is raised only once events
    // run, so at this point "failed" is the sole call.
    EXPECT_EQ(view.calls, QStringList{"failed"});
    ASSERT_TRUE(waitFor([&] { return view.calls.contains(QStringLiteral("banner port")); }));
    EXPECT_TRUE(view.log.join('\n').contains(QStringLiteral("端口已被占用")));
}

TEST_F(ReceiveControlTest, LinesFromAnotherThreadArriveInOrderWithTheirBanners)
{
    ReceiveControl control(view);
    // With the last field true, a failure to open is classed as Exclusive; with false the same
    // line would give Device.
    const RunningRxOptions exclusive{QStringLiteral("device:hw:1,0"), 0, true};
    std::thread([&] {
        control.onLogLine("[bridge] 汇聚开不了: fail direct=0\n", exclusive);
        for (int i = 0; i < 50; ++i)
            control.onLogLine("line " + std::to_string(i) + "\n", exclusive);
    }).join();
    EXPECT_TRUE(view.log.isEmpty()) << "only the GUI thread touches the view";
    ASSERT_TRUE(waitFor([&] { return view.log.size() == 51; }));
    EXPECT_EQ(view.log.first(), QStringLiteral("[bridge] 汇聚开不了: fail direct=0"));
    EXPECT_EQ(view.log[1], QStringLiteral("line 0"));
    EXPECT_EQ(view.log[50], QStringLiteral("line 49"));
    EXPECT_EQ(view.calls, QStringList{"banner exclusive"});

    // Changes that come faster than the GUI thread turns: only the last one is shown.
    view.calls.clear();
    std::thread([&] {
        control.onLogLine("[bridge] 汇聚已开 hw:1,0\n", exclusive);
        control.onLogLine("[bridge] 汇聚开不了: fail direct=0\n", exclusive);
        control.onLogLine("[bridge] 汇聚已开 hw:1,0\n", exclusive);
    }).join();
    // All three lines still reach the log, 51 + 3 = 54; only their verdicts hide, exclusive, hide
    // collapse into the last.
    ASSERT_TRUE(waitFor([&] { return view.log.size() == 54; }));
    EXPECT_EQ(view.calls, QStringList{"hide banner"});
}

// A million lines from the receiver's thread before the GUI thread gets a turn: what waits never
// exceeds the bound, each turn shows one batch, and the window learns how many lines it did not get.
TEST_F(ReceiveControlTest, AFloodOfLinesIsBoundedAndShownInBatchesWithTheCountOfWhatWasLeftOut)
{
    ReceiveControl control(view);
    const int total = 1000000;
    // Joined before any event is processed, so nothing drains the queue while it fills and the
    // surplus has to be dropped.
    std::thread([&] {
        for (int i = 0; i < total; ++i)
            control.onLogLine("[bridge] meta title=t" + std::to_string(i) + "\n", {});
    }).join();
    const LineQueue& queue = control.lineQueue();
    EXPECT_LE(queue.highWater(), queue.bound());
    EXPECT_EQ(queue.size(), queue.bound());

    QCoreApplication::processEvents();
    EXPECT_EQ(std::size_t(view.log.size()), ReceiveControl::kLinesPerTurn) << "one batch per turn";
    ASSERT_TRUE(waitFor([&] { return queue.size() == 0; }));
    // The note takes one place within the bound. With a bound of 1000, for example, 999 lines t0
    // to t998 would be shown and the note would count 1000000 - 999 = 999001.
    ASSERT_EQ(std::size_t(view.log.size()), queue.bound());
    EXPECT_EQ(view.log.first(), QStringLiteral("[bridge] meta title=t0"));
    const qsizetype kept = view.log.size() - 1;
    EXPECT_EQ(view.log[kept - 1], QStringLiteral("[bridge] meta title=t%1").arg(kept - 1));
    EXPECT_EQ(view.log.last(), QStringLiteral("[界面] 接收端日志太多, 有 %1 行没有显示").arg(total - kept));

    // Once the window has caught up, lines flow again after the note.
    std::thread([&] { control.onLogLine("after\n", {}); }).join();
    ASSERT_TRUE(waitFor([&] { return view.log.last() == QStringLiteral("after"); }));
}

// The queue itself, filled by one thread while another empties it at its own pace: never above its
// bound, every line in order, and every line either shown or counted.
TEST(LineQueueTest, AProducerFasterThanTheConsumerNeverPassesTheBoundAndLosesNoCount)
{
    LineQueue queue(1000);
    const int total = 1000000;
    std::thread producer([&] {
        for (int i = 0; i < total; ++i)
            queue.push(QString::number(i));
    });
    uint64_t shown = 0;
    uint64_t dropped = 0;
    uint64_t notes = 0;
    long long last = -1;
    bool inOrder = true;
    // Ends on the sum of shown and dropped, so each pushed line has to turn up in one of the two
    // counts.
    while (shown + dropped < uint64_t(total)) {
        EXPECT_LE(queue.size(), queue.bound());
        bool more = false;
        for (const LineQueue::Entry& entry : queue.take(100, &more)) {
            // An entry with a count is a note about omitted lines, not a line, so it must not be
            // parsed as a number.
            if (entry.dropped > 0) {
                dropped += entry.dropped;
                ++notes;
                continue;
            }
            const long long n = entry.line.toLongLong();
            // Gaps are expected where lines were dropped; only a step back or a repeat breaks the
            // order.
            inOrder = inOrder && n > last;
            last = n;
            ++shown;
        }
        // Limits the consumer to 100 entries per 200 microseconds at best, so that the producer
        // overtakes it and fills the queue.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    producer.join();
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(shown + dropped, uint64_t(total));
    EXPECT_GT(notes, 0u) << "the consumer was meant to fall behind";
    EXPECT_LE(queue.highWater(), queue.bound());
}

TEST(LineQueueTest, AnOverlongLineIsCut)
{
    LineQueue queue(10);
    // True tells the caller to schedule a drain, because the queue was idle. Until it has been
    // emptied, further pushes return false.
    EXPECT_TRUE(queue.push(QString(20 * 1024 * 1024, QLatin1Char('a'))));
    EXPECT_FALSE(queue.push(QStringLiteral("second"))) << "a drain is asked for once";
    // Starts as true so that the check below proves take() wrote false.
    bool more = true;
    const std::vector<LineQueue::Entry> out = queue.take(10, &more);
    EXPECT_FALSE(more);
    ASSERT_EQ(out.size(), 2u);
    // The two extra characters are the space and the ellipsis appended to a cut line.
    EXPECT_EQ(out[0].line.size(), LineQueue::kMaxLineLength + 2);
    EXPECT_TRUE(out[0].line.endsWith(QStringLiteral(" …")));
    EXPECT_EQ(out[1].line, QStringLiteral("second"));
    EXPECT_TRUE(queue.push(QStringLiteral("again"))) << "idle again after the queue was emptied";
}

}  // namespace
