/*
 * Drives the receiver and its LAN announcer from the GUI thread and carries what the receiver logs
 * back to the window. A start reuses the stopped receiver when the options key matches and
 * otherwise builds another; the announcer follows once the receiver runs. onLogLine splits the
 * traffic in two: a banner verdict goes into a slot for one, the line into a bounded queue. Queued
 * calls to applyBanner and drainLines empty them on the GUI thread.
 */
#include "receive_control.h"

#include "self_test_mode.h"

#include <QCoreApplication>

#include <cstdio>

ReceiveControl::ReceiveControl(ReceiveView& view) : view_(view) {}

ReceiveControl::~ReceiveControl()
{
    // The queue and the banner slot are declared after receiver_, so they would be destroyed
    // before it. Resetting it here ends the log callbacks while those members still exist.
    receiver_.reset();
    announcer_.stop();
}

void ReceiveControl::start()
{
    if (receiving_)
        stop();
    const ReceiveRequest r = view_.receiveRequest();
    const QString key = rxOptionsKey(r.port, r.deviceString, r.bufferMs, r.exclusive, r.bits);

    if (receiver_ && key == lastKey_) {
        if (receiver_->start()) {
            started(r.deviceString);
            view_.appendLog(
                QCoreApplication::translate("BridgeWindow", "[界面] 重新开始接收(设备沿用上一次打开的, 不重开)"));
            view_.receiveStarted();
            return;
        }
        view_.appendLog(QCoreApplication::translate("BridgeWindow", "[界面] 重新开始失败, 改为重新建立一次"));
        receiver_->stop();
        receiver_.reset();
    }

    lastKey_ = key;
    auto fresh = std::make_unique<qarn_bridge_rx::Receiver>(uint32_t(r.port), r.deviceString.toStdString(),
                                                            uint32_t(r.bufferMs), r.exclusive, r.backend, r.bits);
    // What the banners are judged by: the options this receiver really runs with.
    const RunningRxOptions running{r.deviceString, r.backend, r.exclusive};
    // Set before start(), so that lines logged while starting are caught too. The options are
    // captured by value and stay those of this receiver whatever the widgets show later.
    fresh->log = [this, running](const std::string& line) { onLogLine(line, running); };
    receiver_ = std::move(fresh);  // the old receiver (if any) stops and closes its device here
    if (receiver_->start()) {
        started(r.deviceString);
        view_.receiveStarted();
        return;
    }
    view_.showStartFailed();
    receiver_.reset();
}

void ReceiveControl::started(const QString& deviceString)
{
    receiving_ = true;
    view_.showReceiving(deviceString);
    // Comes after the receiver's start because the port and capabilities announced are read from
    // it. A failed announcement is reported but does not stop receiving.
    const bool announced =
        announcer_.start(view_.announceName().toStdString(), receiver_->port(), receiver_->dsdCapability(),
                         receiver_->dsdCapabilityRate(), receiver_->iecPassthrough());
    if (!announced)
        view_.appendLog(QCoreApplication::translate(
            "BridgeWindow",
            "[界面] 局域网广播起不来(UDP 7401 绑定失败或被占用) —— 播放器「扫描局域网」将找不到这台, 只能手填地址"));
}

void ReceiveControl::stop()
{
    announcer_.stop();
    if (receiver_) {
        receiver_->stop();
        view_.appendLog(QCoreApplication::translate("BridgeWindow", "[界面] 已停止（设备保持打开，再点开始可秒接）"));
    }
    receiving_ = false;
    view_.showStopped();
}

void ReceiveControl::shutdown()
{
    announcer_.stop();
    if (receiver_) {
        receiver_->stop();
        receiver_.reset();
    }
    receiving_ = false;
}

void ReceiveControl::rename()
{
    if (receiver_)
        announcer_.setName(qarn_bridge_rx::cleanAnnounceName(view_.announceName().toStdString()));
}

void ReceiveControl::onLogLine(const std::string& raw, const RunningRxOptions& running)
{
    const QString s = QString::fromUtf8(raw);
    const RxLineVerdict verdict = classifyRxLogLine(s, running);
    if (verdict.action != RxLineVerdict::Action::None) {
        bool wake = false;
        {
            const std::lock_guard<std::mutex> lock(bannerMutex_);
            wake = !pendingBanner_;
            // A newer verdict replaces one still waiting: a Show followed by a Hide before the GUI
            // thread gets its turn ends as a Hide alone, with a single call queued.
            pendingBanner_ = std::make_pair(verdict, s);
        }
        if (wake)
            QMetaObject::invokeMethod(this, &ReceiveControl::applyBanner, Qt::QueuedConnection);
    }
    if (bridgeSelfTestMode())
        std::fprintf(stderr, "[rx] %s", raw.c_str());
    if (lines_.push(s.trimmed()))
        QMetaObject::invokeMethod(this, &ReceiveControl::drainLines, Qt::QueuedConnection);
}

void ReceiveControl::applyBanner()
{
    std::optional<std::pair<RxLineVerdict, QString>> banner;
    {
        const std::lock_guard<std::mutex> lock(bannerMutex_);
        // Taken out under the lock and applied after it, so the receiver's threads do not wait on
        // widget work.
        banner.swap(pendingBanner_);
    }
    if (!banner)
        return;
    if (banner->first.action == RxLineVerdict::Action::Show)
        view_.showRxBanner(banner->first, banner->second);
    else
        view_.hideRxBanner();
}

void ReceiveControl::drainLines()
{
    bool more = false;
    // A full queue of 2000 entries takes eight turns of 250. While entries remain, push() does not
    // ask for a drain, so this method has to queue itself again or the rest would stay put.
    for (const LineQueue::Entry& entry : lines_.take(kLinesPerTurn, &more)) {
        if (entry.dropped > 0)
            view_.appendLog(QCoreApplication::translate("BridgeWindow", "[界面] 接收端日志太多, 有 %1 行没有显示")
                                .arg(QString::number(entry.dropped)));
        else
            view_.appendLog(entry.line);
    }
    // The rest waits for the next turn, so that input and painting come in between.
    if (more)
        QMetaObject::invokeMethod(this, &ReceiveControl::drainLines, Qt::QueuedConnection);
}
