// The queue's preview button and the dialog's opener.
#include "app/mainwindow.h"
#include "preview/preview_dialog.h"
#include "queue/file_list_widget.h"
#include "seams/dialogs.h"

#include <QPointer>
#include <QStatusBar>

void MainWindow::previewCurrent()
{
    if (converting) {
        statusBar()->showMessage(tr("转换进行中, 不能预览"), 3000);
        return;
    }
    QString path;
    const int row = fileList->currentRow();
    if (row >= 0 && row < inputFiles.size())
        path = inputFiles.at(row);
    else if (!inputFiles.isEmpty())
        path = inputFiles.first();
    if (path.isEmpty()) {
        statusBar()->showMessage(tr("请先添加文件"), 3000);
        return;
    }
    openPreview(path, true);
}

void MainWindow::openPreview(const QString& path, bool modal, bool startOnSpectrogram)
{
    if (path.isEmpty()) {
        statusBar()->showMessage(tr("没有可预览的文件"), 3000);
        return;
    }
    auto* dialog = new pv::PreviewDialog(path, this, startOnSpectrogram);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!modal) {
        dialog->show();
        return;
    }
    // A modal run is over once exec returns, also when the dialog was never shown and so never
    // closed (a scripted answer).
    const QPointer<pv::PreviewDialog> guard(dialog);
    dialogs().exec(dialog);
    if (guard)
        guard->deleteLater();
}
