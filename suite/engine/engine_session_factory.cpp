#include "engine/engine_args.h"
#include "engine/engine_session.h"
#include "engine/inproc_session.h"
#include "engine/program_lookup.h"

#include "qarn_engine_core.h"
#include "qarn_player_core.h"

#include <QCoreApplication>

bool useInProcEngine() { return qEnvironmentVariable("QARN_GUI_INPROC") != QLatin1String("0"); }

namespace {

// Through the process-wide message sink, which the main window points at its log pane.
void note(const QString& text) { engineMessage("%s", text.toUtf8().constData()); }

std::unique_ptr<EngineSession> create(QObject* parent, qarn::InProcRunner::EntryFn entry, QString (*findProgram)())
{
    if (!useInProcEngine())
        return std::make_unique<EngineProcSession>(parent);
    if (qarn::InProcRunner::redirectionInUse()) {
        // Descriptors 1 and 2 belong to the run in progress; a second in-process run would mix
        // both outputs and restore the wrong descriptors. This job runs as a child instead.
        const QString program = findProgram();
        if (!program.isEmpty()) {
            note(QCoreApplication::translate("EngineSession", "已有进程内任务在运行, 本任务改用子进程: %1")
                     .arg(program));
            auto session = std::make_unique<EngineProcSession>(parent);
            session->setProgramOverride(program);
            return session;
        }
        note(QCoreApplication::translate("EngineSession", "已有进程内任务在运行, 且找不到可用的子进程程序"));
    }
    return std::make_unique<EngineInProcSession>(entry);
}

}  // namespace

std::unique_ptr<EngineSession> createEngineSession(QObject* parent)
{
    return create(parent, &qarn_engine_main, &findEngineProgram);
}

std::unique_ptr<EngineSession> createPlayerSession(QObject* parent)
{
    return create(parent, &qarn_player_main, &findPlayerProgram);
}
