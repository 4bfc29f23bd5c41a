#include "queue/batch_run.h"

#include "engine/engine_session.h"

JobResult classifyJobEnd(bool stopRequested, int exitCode, bool crashed)
{
    if (crashed)
        return stopRequested ? JobResult::ForcedStop : JobResult::Crashed;
    if (stopRequested && isEngineStopCode(exitCode))
        return JobResult::Stopped;
    return exitCode == 0 ? JobResult::Done : JobResult::Failed;
}

void BatchRun::begin(int count, const QString& output, const QString& outputDir)
{
    stopRequested = false;
    startFailed = false;
    okCount = 0;
    failedCount = 0;
    totalCount = count;
    batchMode = count > 1;
    outputText = output;
    batchOutputDir = outputDir;
    batchOutputKeys.clear();
    nextIndex = 0;
}
