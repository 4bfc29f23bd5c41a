/*
 * Turns a drop of files and folders into one flat list of audio paths and passes it to a callback.
 * While the drag is under way the presence of URLs alone decides acceptance; the contents are
 * looked at only on the drop. A drop can therefore be accepted and still yield nothing, and then
 * the callback is not called.
 */
#include "queue/file_list_widget.h"

#include "queue/queue_files.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

FileListWidget::FileListWidget(QWidget* parent) : QListWidget(parent)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::DropOnly);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Paths read left to right in every language; mirrored, "/tmp/x.wav" showed as "tmp/x.wav/".
    setLayoutDirection(Qt::LeftToRight);
}

FileListWidget::~FileListWidget() { onFilesDropped = nullptr; }

void FileListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void FileListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // The base class is not called: its answer would depend on whether the model takes the data.
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void FileListWidget::dropEvent(QDropEvent* event)
{
    if (!event->mimeData() || !event->mimeData()->hasUrls())
        return;
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo info(url.toLocalFile());
        const QString path = info.absoluteFilePath();
        // A folder contributes what its scan returns, a single file must pass isAudioFile itself.
        if (info.isDir())
            paths.append(scanAudioFiles(path));
        else if (isAudioFile(path))
            paths.append(path);
    }
    event->acceptProposedAction();
    if (!paths.isEmpty() && onFilesDropped)
        onFilesDropped(paths);
}
