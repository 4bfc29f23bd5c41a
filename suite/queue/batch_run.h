// The state of one batch of the queue runner (queue/batch_runner.h): set up at the batch's start,
// advanced job by job, read by the progress bar and the summary.
#pragma once

#include "seams/session_event_box.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// A queue row's state, shown as the mark before its label (none while waiting).
enum class QueueRowState { Failed = -1, Waiting = 0, Converting = 1, Done = 2 };

// How one job ended, as the runner reports it.
enum class JobResult {
    Done,        // exit code 0
    Stopped,     // ended on the stop request with the engine's stop code
    ForcedStop,  // killed (crashed) after the stop request
    Failed,      // any other exit code
    Crashed,     // crashed without a stop request
};

// A stop code counts as stopped only after a stop request; without one it is a failure.
JobResult classifyJobEnd(bool stopRequested, int exitCode, bool crashed);

struct BatchRun {
    // What was at an output path before a job, so that a stop removes only what the job wrote.
    struct OutputFileState {
        bool existed = false;
        qint64 size = 0;
        qint64 modifiedMs = 0;
    };

    // Set up at the start of a batch.
    bool stopRequested = false;
    bool startFailed = false;
    bool batchMode = false;
    int totalCount = 0;
    int nextIndex = 0;
    int okCount = 0;
    int failedCount = 0;
    // Ended or skipped by the stop request: neither converted nor failed.
    int stoppedCount = 0;
    // The outputs of the jobs that ended done, in their order.
    QStringList doneOutputs;
    QString outputText;
    QString batchOutputDir;
    // Outputs already given to jobs of this batch, by outputPathKey: no job overwrites another's.
    QSet<QString> batchOutputKeys;
    // The queue's input files (inputFileKeys): no job overwrites any entry's input.
    QSet<QString> batchInputKeys;
    // Set only by the unattended run, before the batch starts: close the window after the last job.
    bool autoClose = false;
    bool autoCloseScheduled = false;

    // The running job.
    QString jobOutputPath;
    OutputFileState jobOutputBefore;
    // A line the session handed over in pieces, until its line feed (the last one at the end).
    QString stdoutCarry;
    QString stderrCarry;

    // Lines taken from the event box but not handled yet: a drain stops after a time budget so
    // that a chatty engine never stalls the window, and the job's end waits for its last line.
    QList<SessionEvent<QString>> conversionBacklog;
    bool conversionEndPending = false;
    int pendingExitCode = 0;
    bool pendingCrashed = false;
    bool drainQueued = false;

    // A new batch of the queue's entries; the unattended run's flags stay.
    void begin(const QStringList& entries, const QString& output, const QString& outputDir);
};
