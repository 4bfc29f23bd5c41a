// The capture control's own life: its sessions made, polled and ended with the window.
#include "capture/capture_control.h"

#include "engine/engine_session.h"

CaptureControl::CaptureControl(CaptureView& view) : view(view)
{
    sessionFactory = [](SessionKind kind, QObject* parent) {
        return kind == SessionKind::Player ? createPlayerSession(parent) : createEngineSession(parent);
    };
}

CaptureControl::~CaptureControl() = default;

std::unique_ptr<EngineSession> CaptureControl::makeSession(SessionKind kind) { return sessionFactory(kind, this); }

void CaptureControl::pollSessions()
{
    if (playerSession)
        playerSession->poll();
    drainPlayerEvents();
    if (recorderSession)
        recorderSession->poll();
    drainRecorderEvents();
    if (deviceTestSession)
        deviceTestSession->poll();
    if (monitorSession)
        monitorSession->poll();
}

void CaptureControl::closeSessions()
{
    if (playerSession) {
        playerSession->writeLine(QStringLiteral("stop\n"));
        if (!playerSession->waitForFinished(5000))
            playerSession->kill();
        playerSession.reset();
    }
    if (recorderSession) {
        // The child recorder finishes its file on "q"; the in-process one reads its control
        // queue, where only "stop-record" means the same, and where a recorder that already
        // finished its file and only monitors ends on "stop".
        const bool onlyMonitoring = monitorContinues && recordingFinalized;
        recorderSession->writeLine(!recorderSession->isInProcess() ? QStringLiteral("q")
                                   : onlyMonitoring                ? QStringLiteral("stop")
                                                                   : QStringLiteral("stop-record"));
        if (!recorderSession->waitForFinished(8000))
            recorderSession->kill();
        recorderSession.reset();
    }
    monitorSession.reset();
    deviceTestSession.reset();
}
