// The unattended run: QARN_AI_AUTORUN names the inputs and the output, and the batch starts as if
// a user had filled the queue and pressed start.
#include "app/mainwindow.h"

#include <QLineEdit>

void MainWindow::runAutorun(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (parts.size() < 2) {
        appendLog(tr("AUTORUN 参数不完整"));
        return;
    }
    const QStringList inputs = parts.mid(0, parts.size() - 1);
    const QString output = parts.last();
    addInputFiles(inputs);
    outEdit->setText(output);
    if (qEnvironmentVariableIsSet("QARN_AI_AUTOCLOSE"))
        runner.batch.autoClose = true;
    appendLog(tr("AUTORUN: %1 个输入 → %2").arg(inputs.size()).arg(output));
    startConversion();
}
