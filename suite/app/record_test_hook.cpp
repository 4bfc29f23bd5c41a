/*
 * Runs a recording without anyone at the window. Environment variables are first copied into the
 * recording page's own widgets, then single-shot timers call the window's methods to start, adjust
 * and stop. The function returns before any of that happens, so it needs a running event loop. An
 * empty output path logs an error and schedules nothing.
 */
#include "app/record_test_hook.h"

#include "app/mainwindow.h"
#include "capture/capture_control.h"
#include "engine/engine_session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

void runRecordTest(MainWindow* target, const QString& outputPath, int stopMs)
{
    MainWindow& window = *target;
    if (outputPath.isEmpty()) {
        window.appendLog(QCoreApplication::translate("MainWindow", "错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径"),
                         true);
        return;
    }
    window.outEdit->setText(outputPath);
    // The variable counts as set even when its value is empty. The widget pointers are tested
    // because they may be null.
    if (qEnvironmentVariableIsSet("QARN_AI_RECTEST_FX") && window.recFxCheck) {
        window.recFxCheck->setChecked(true);
        if (window.recDenoiseCombo)
            window.recDenoiseCombo->setCurrentIndex(2);
    }
    if (qEnvironmentVariableIsSet("QARN_AI_RECTEST_MON") && window.recMonitorCheck)
        window.recMonitorCheck->setChecked(true);
    if (qEnvironmentVariableIsSet("QARN_AI_RECTEST_DEVICE") && window.recDevCombo)
        window.recDevCombo->setEditText(QString::fromLocal8Bit(qgetenv("QARN_AI_RECTEST_DEVICE")));
    if (qEnvironmentVariableIsSet("QARN_AI_RECTEST_BACKING") && window.recBackingEdit)
        window.recBackingEdit->setText(QString::fromLocal8Bit(qgetenv("QARN_AI_RECTEST_BACKING")));

    // With the window as context object, a timer still pending when the window is destroyed does
    // not fire.
    QTimer::singleShot(500, target, [target] { target->startRecording(); });
    if (qEnvironmentVariableIsSet("QARN_AI_RECTEST_FX_LINE")) {
        const QByteArray raw = qgetenv("QARN_AI_RECTEST_FX_LINE");
        // Aims at the middle of the recording: for stopMs 4000 the line goes out at 2500 ms,
        // between the start at 500 and the stop at 4500. Without a stop time it goes out at 1500
        // ms.
        const int delay = stopMs > 0 ? stopMs / 2 : 1000;
        QTimer::singleShot(delay + 500, target, [target, raw] {
            if (!target->capture->recorderSession || !target->capture->recorderSession->isRunning())
                return;
            const QString line = QString::fromUtf8(raw);
            if (target->capture->recorderSession->writeLine(line) < 0)
                target->appendLog(QCoreApplication::translate("MainWindow", "效果参数下发失败: %1").arg(line), true);
            else
                target->appendLog(QCoreApplication::translate("MainWindow", "已下发效果参数(立刻生效): %1").arg(line));
        });
    }
    if (stopMs > 0)
        QTimer::singleShot(stopMs + 500, target, [target] { target->stopRecording(); });
    bool isNumber = false;
    const int monStop = qEnvironmentVariableIntValue("QARN_AI_RECTEST_MON_STOP", &isNumber);
    // Counts from the first stop: stopMs 3000 and monStop 2000 call stopRecording at 3500 and
    // again at 5500 ms.
    if (isNumber && monStop > 0)
        QTimer::singleShot(stopMs + monStop + 500, target, [target] { target->stopRecording(); });
}
