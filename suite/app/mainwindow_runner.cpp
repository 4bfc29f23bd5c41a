// The window's side of the queue runner: the host the runner reaches the window through, and the
// window's runner methods, which hand on to it.
#include "app/mainwindow.h"
#include "queue/preset_format.h"
#include "seams/dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>

namespace {

// Translates the runner's requests into calls on the window, its dialogs and the desktop. It keeps
// a plain reference, so the window must outlive the host. Control also flows the other way: the
// window's methods at the end of the file forward to runner with their arguments unchanged.
class WindowRunnerHost final : public BatchRunnerHost {
public:
    explicit WindowRunnerHost(MainWindow& window) : window(window) {}

    void appendLog(const QString& text, bool isError) override { window.appendLog(text, isError); }
    void appendEngineLogTail() override { window.appendEngineLogTail(); }
    bool logPaneBehind() const override { return window.logPaneBehind(); }
    void inOneLogEdit(const std::function<void()>& work) override
    {
        // The guard lives until the end of this function, so it spans everything work writes and
        // is released even if work throws.
        const MainWindow::LogBatch oneEdit(window);
        work();
    }
    void setRowState(int row, QueueRowState state) override { window.setQueueItemState(row, state); }
    void setProgress(int value) override { window.progressBar->setValue(value); }
    void batchEnded() override
    {
        // Cleared before setRunning, so that whatever that call updates already sees the batch as
        // over.
        window.converting = false;
        window.setRunning(false);
    }
    int askSummary(const QString& title, const QString& text, const QStringList& buttons) override
    {
        return dialogs().choice(QMessageBox::Information, &window, title, text, buttons, 0);
    }
    void openFolder(const QString& folder) override { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }
    void closeAfterBatch() override
    {
        window.close();
        // The quit goes through the event loop, which lets this call return to the runner first.
        // Its context is the application and not the window, so it still fires if closing destroys
        // the window.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::quit(); });
    }

private:
    MainWindow& window;
};

}  // namespace

// The leading :: selects the free function. Without it the name would resolve to this member,
// which would then call itself without end.
QJsonObject MainWindow::presetToJson(const ConversionOptions& options) { return ::presetToJson(options); }
ConversionOptions MainWindow::presetFromJson(const QJsonObject& object, unsigned* unknownCount,
                                             const ConversionOptions* base)
{
    return ::presetFromJson(object, unknownCount, base);
}

// Each call makes a new host bound to this window, and the caller owns it.
std::unique_ptr<BatchRunnerHost> MainWindow::makeRunnerHost() { return std::make_unique<WindowRunnerHost>(*this); }

QString MainWindow::autoOutputPath(const QString& entry) const { return runner.autoOutputPath(entry); }
void MainWindow::runNext() { runner.runNext(); }
void MainWindow::showBatchSummary() { runner.showBatchSummary(); }
void MainWindow::drainConversionEvents() { runner.drainConversionEvents(); }
void MainWindow::onConversionFinished(int exitCode, bool crashed) { runner.onConversionFinished(exitCode, crashed); }

ConversionOptions MainWindow::jobOptionsFor(const QString& entry, int trackIndex)
{
    return runner.jobOptionsFor(entry, trackIndex);
}
ConversionOptions MainWindow::applyTrackPreset(const QString& entry) { return runner.applyTrackPreset(entry); }
bool MainWindow::placeJobOutput(const QString& entry, ConversionOptions& job)
{
    return runner.placeJobOutput(entry, job);
}
void MainWindow::startJobSession(const QString& program, const QList<QString>& args)
{
    runner.startJobSession(program, args);
}
void MainWindow::reportJobEnd(JobResult result, int exitCode, const QString& path)
{
    runner.reportJobEnd(result, exitCode, path);
}
void MainWindow::reportStoppedJob(const QString& path, bool forced) { runner.reportStoppedJob(path, forced); }
