// The receive control: the receiver and the announcer beside it, starting, restarting in place and
// stopping them, and carrying the receiver's log lines and banners from its threads to the window.
// It sees the window only through ReceiveView.
#pragma once

#include "announcer.h"
#include "line_queue.h"
#include "receiver.h"
#include "rx_rules.h"

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

// What the widgets ask for when receiving starts.
struct ReceiveRequest {
    int port = 7400;
    QString deviceString;
    int bufferMs = 60;
    bool exclusive = false;
    int backend = 0;
    int bits = 0;
};

// The window as the receive control sees it. Every call comes on the GUI thread.
class ReceiveView {
public:
    virtual ~ReceiveView() = default;
    virtual ReceiveRequest receiveRequest() const = 0;
    virtual QString announceName() const = 0;
    virtual void appendLog(const QString& line) = 0;
    // The receiver runs (freshly or again): the widgets show it.
    virtual void showReceiving(const QString& deviceString) = 0;
    virtual void showStopped() = 0;
    virtual void showStartFailed() = 0;
    // A receiver log line raised (`verdict.action == Show`) or cleared (`Hide`) the banner; `line` is
    // the line itself (the port banner quotes it).
    virtual void showRxBanner(const RxLineVerdict& verdict, const QString& line) = 0;
    virtual void hideRxBanner() = 0;
    // A start went through: the options that made it are worth keeping.
    virtual void receiveStarted() = 0;
};

class ReceiveControl : public QObject {
    Q_OBJECT

public:
    // Lines waiting for the window at most, and lines shown per turn of the event loop.
    static constexpr std::size_t kLineBound = 2000;
    static constexpr std::size_t kLinesPerTurn = 250;

    explicit ReceiveControl(ReceiveView& view);
    // Joins the receiver's threads: no log line reaches the view afterwards.
    ~ReceiveControl() override;

    // Stops a running receiver first; keeps the receiver (and its open device) when the options are the
    // ones it was built with.
    void start();
    // The receiver stays, with its device open, for a quick start again.
    void stop();
    // The orderly end: the announcer stops and the receiver goes.
    void shutdown();
    // The new room name reaches the running announcer at once.
    void rename();

    // The receiver's log callback; any thread. `options`: what that receiver was started with.
    void onLogLine(const std::string& line, const RunningRxOptions& options);

    qarn_bridge_rx::Receiver* receiver() const { return receiver_.get(); }
    const qarn_bridge_rx::Announcer& announcer() const { return announcer_; }
    bool receiving() const { return receiving_; }
    // The options key of the receiver that exists ("port|device|buffer|exclusive|bits").
    QString lastKey() const { return lastKey_; }
    const LineQueue& lineQueue() const { return lines_; }

private:
    void started(const QString& deviceString);
    void drainLines();
    void applyBanner();

    ReceiveView& view_;
    std::unique_ptr<qarn_bridge_rx::Receiver> receiver_;
    qarn_bridge_rx::Announcer announcer_;
    QString lastKey_;
    bool receiving_ = false;
    LineQueue lines_{kLineBound};
    // Only the latest banner change counts: one waits for the GUI thread at a time.
    std::mutex bannerMutex_;
    std::optional<std::pair<RxLineVerdict, QString>> pendingBanner_;
};
