/*
 * Decides how an ended job counts and resets the batch's state before its first job runs.
 */
#include "queue/batch_run.h"

#include "engine/engine_session.h"
#include "queue/queue_files.h"

JobResult classifyJobEnd(bool stopRequested, int exitCode, bool crashed)
{
    // A crash is settled first, so its exit code is never looked at.
    if (crashed)
        return stopRequested ? JobResult::ForcedStop : JobResult::Crashed;
    // After a stop request, a job ending with any other code is still judged by that code.
    if (stopRequested && isEngineStopCode(exitCode))
        return JobResult::Stopped;
    return exitCode == 0 ? JobResult::Done : JobResult::Failed;
}

void BatchRun::begin(const QStringList& entries, const QString& output, const QString& outputDir)
{
    const int count = int(entries.size());
    stopRequested = false;
    startFailed = false;
    okCount = 0;
    failedCount = 0;
    stoppedCount = 0;
    doneOutputs.clear();
    totalCount = count;
    batchMode = count > 1;
    outputText = output;
    batchOutputDir = outputDir;
    batchOutputKeys.clear();
    batchInputKeys = inputFileKeys(entries);
    nextIndex = 0;
}
