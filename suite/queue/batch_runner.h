// The queue runner: one engine job per queue entry, one after the other, each reported on its
// row and in the log, then the batch summary. It owns the batch, the job's session and the box
// the session's threads post into; the window is reached only through BatchRunnerHost.
#pragma once

#include "engine/conversion_options.h"
#include "engine/engine_session.h"
#include "queue/batch_run.h"
#include "seams/session_event_box.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

// What the runner asks of the window that shows the batch.
class BatchRunnerHost {
public:
    virtual ~BatchRunnerHost() = default;

    virtual void appendLog(const QString& text, bool isError) = 0;
    // The tail of the engine's log file, after a failed job.
    virtual void appendEngineLogTail() = 0;
    // True while lines wait for the log (a job's end waits for its last line).
    virtual bool logPaneBehind() const = 0;
    // Runs `work`, whose log lines go into the log in one edit.
    virtual void inOneLogEdit(const std::function<void()>& work) = 0;
    virtual void setRowState(int row, QueueRowState state) = 0;
    // The progress bar, 0..kBatchProgressMaximum.
    virtual void setProgress(int value) = 0;
    // The batch is over: the window leaves its running state.
    virtual void batchEnded() = 0;
    // The summary question: the index of the button pressed, -1 when closed without one.
    virtual int askSummary(const QString& title, const QString& text, const QStringList& buttons) = 0;
    virtual void openFolder(const QString& folder) = 0;
    // The unattended run's end: the window closes and the program quits.
    virtual void closeAfterBatch() = 0;
};

// The progress bar's range (progressBarValue's scale).
inline constexpr int kBatchProgressMaximum = 1000;

class BatchRunner {
    // Its texts have always been the window's and are looked up in the window's context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    using SessionFactory = std::function<std::unique_ptr<EngineSession>()>;
    using OptionsSource = std::function<ConversionOptions()>;

    BatchRunner(BatchRunnerHost& host, SessionFactory sessions, OptionsSource collectOptions);
    ~BatchRunner();
    BatchRunner(const BatchRunner&) = delete;
    BatchRunner& operator=(const BatchRunner&) = delete;

    // What a batch is given at its start; the options are collected then.
    struct Start {
        QStringList entries;                   // the queue, in row order
        QHash<QString, QString> trackPresets;  // entry -> preset file of that entry
        QString outputText;
        QString outputDir;
        QString enginePath;  // the program of child jobs
    };
    // A new batch, its options collected now; runNext starts its first job.
    void begin(Start start);
    // The stop request of the run bar.
    void requestStop();
    // The window is going (closed, or the program restarts): the running job is stopped as Stop
    // stops it and waited for, its partial output removed, and no further job starts.
    void stopForExit();
    bool running() const { return active; }
    // One tick of the window's poll: the session's poll, then the box's lines.
    void poll();

    // The steps of a batch, in their order.
    void runNext();
    ConversionOptions jobOptionsFor(const QString& entry, int trackIndex);
    ConversionOptions applyTrackPreset(const QString& entry);
    bool placeJobOutput(const QString& entry, ConversionOptions& job);
    QString jobProgram(const QList<QString>& args);
    void startJobSession(const QString& program, const QList<QString>& args);
    void drainConversionEvents();
    void onConversionFinished(int exitCode, bool crashed);
    void reportJobEnd(JobResult result, int exitCode, const QString& path);
    void reportStoppedJob(const QString& path, bool forced);
    void showBatchSummary();

    // One line of the engine (without its line feed): progress to the bar, the rest to the log.
    void handleConversionLine(const QString& line, bool isStderr);
    int progressBarValue(int filesDone, double fraction) const;
    QString autoOutputPath(const QString& entry) const;

    // The box is declared before the session, whose threads write into it, so that the session
    // always goes first.
    ConversionEventBox conversionEvents;
    // Compared by the session's callbacks on the engine's threads.
    std::atomic<int> jobGeneration{0};
    std::unique_ptr<EngineSession> conversionSession;
    BatchRun batch;
    // The batch's options, as collected at its start.
    ConversionOptions currentOptions{};

private:
    void failEntryAndGoOn(const QString& errorLine);
    void scheduleAutoClose();
    // A session's text to lines; a piece without its line feed waits in the job's carry.
    void takeText(const QString& text, bool isStderr);

    // The context of the runner's timers: they die with it.
    QObject timers;
    BatchRunnerHost& host;
    SessionFactory sessions;
    OptionsSource collectOptions;
    bool active = false;
    QStringList entries;
    QHash<QString, QString> trackPresets;
    QString enginePath;
};
