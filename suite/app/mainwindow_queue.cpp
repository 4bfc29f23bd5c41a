// The input queue of the main window: adding, removing and clearing entries, their row labels,
// and the file and folder choosers.
#include "app/mainwindow.h"
#include "queue/file_list_widget.h"
#include "queue/queue_files.h"
#include "seams/dialogs.h"

#include <QFileInfo>
#include <QListWidgetItem>
#include <QStatusBar>

#include <algorithm>

// Maintains the input queue, whose parts must agree: inputFiles holds the entries in order,
// fileList shows each at the same index, inputKeys holds their comparison keys and trackPresets
// maps some entries to a preset. Both choosers end in addInputFiles, which filters the paths and
// extends the first three together. Removing and clearing update all four, and like adding they
// are refused while a batch is converting. Row texts are not patched: queueItemLabel builds them
// anew from entry, state and preset.
void MainWindow::addInputFiles(const QStringList& paths)
{
    if (converting) {
        statusBar()->showMessage(tr("转换进行中, 不能修改文件列表"), 3000);
        return;
    }
    int added = 0;
    int duplicates = 0;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const QString absolute = info.absoluteFilePath();
        const QString key = inputPathKey(absolute);
        // Tested before isFile, so a queued path counts as a duplicate even if its file has
        // vanished since.
        if (inputKeys.contains(key)) {
            ++duplicates;
            continue;
        }
        // Folders and missing files are dropped without being counted or reported.
        if (!info.isFile())
            continue;
        // Inserted within the loop, so repeats inside one call are caught too: a, a, b gives two
        // added and one duplicate.
        inputKeys.insert(key);
        inputFiles.append(absolute);
        fileList->addItem(queueItemLabel(absolute, QueueRowState::Waiting));
        ++added;
    }
    updateFileCount();
    if (added > 0)
        statusBar()->showMessage(tr("已添加 %1 个文件").arg(added), 3000);
    if (duplicates > 0)
        appendLog(tr("已跳过 %1 个重复文件").arg(duplicates));
}

void MainWindow::clearInputs()
{
    if (converting)
        return;
    inputFiles.clear();
    inputKeys.clear();
    trackPresets.clear();
    fileList->clear();
    updateFileCount();
}

void MainWindow::removeSelectedInputs()
{
    if (converting)
        return;
    QList<int> rows;
    for (QListWidgetItem* item : fileList->selectedItems())
        rows.append(fileList->row(item));
    // Taken from the bottom up, because each removal shifts the rows below it. To remove rows 1
    // and 3 of a, b, c, d, e, d goes first and then b; in ascending order the second step would
    // hit e.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) {
        if (row < 0 || row >= inputFiles.size())
            continue;
        const QString entry = inputFiles.at(row);
        inputKeys.remove(inputPathKey(entry));
        trackPresets.remove(entry);
        inputFiles.removeAt(row);
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete fileList->takeItem(row);
    }
    updateFileCount();
}

QString MainWindow::queueItemLabel(const QString& entry, QueueRowState state) const
{
    QString mark;
    switch (state) {
    case QueueRowState::Failed: mark = QStringLiteral("✗ "); break;
    case QueueRowState::Converting: mark = QStringLiteral("▸ "); break;
    case QueueRowState::Done: mark = QStringLiteral("✓ "); break;
    default: break;
    }

    // The number after the first "track=", 0 when it is not a plain decimal number.
    auto trackNumber = [&entry] {
        const qsizetype at = entry.indexOf(QLatin1String("track="));
        bool ok = false;
        // The 6 skips "track=" itself. "track=07" gives 7, while "track=3x" gives 0 because the
        // whole rest must be a number. Both callers check for "track=" first.
        const int n = entry.mid(at + 6).toInt(&ok, 10);
        return ok ? n : 0;
    };

    QString label;
    if (entry.startsWith(QLatin1String("disc://"))) {
        const qsizetype file = entry.indexOf(QLatin1String("?file="));
        const QString path = file >= 0 ? entry.mid(file + 6) : entry.mid(12);
        // Accepts both kinds of separator. "/music/live.iso" becomes "live.iso"; without a
        // separator sep is -1 and the whole path is kept.
        const qsizetype sep = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
        label = tr("镜像: %1").arg(path.mid(sep + 1));
    } else if (entry.startsWith(QLatin1String("cdda://"))) {
        label = entry.contains(QLatin1String("track=")) ? tr("CD 第 %1 轨").arg(trackNumber()) : tr("CD 整盘");
    } else if (entry.startsWith(QLatin1String("dvda://"))) {
        label = entry.contains(QLatin1String("track=")) ? tr("DVD-Audio 第 %1 轨").arg(trackNumber())
                                                        : QStringLiteral("DVD-Audio");
    } else {
        label = entry;
    }

    QString note;
    const auto preset = trackPresets.constFind(entry);
    // Only the last suffix is cut off: a preset file "soft.v2.json" is shown as "soft.v2".
    if (preset != trackPresets.constEnd())
        note = tr("  ◇ 预设: %1").arg(QFileInfo(preset.value()).completeBaseName());
    return mark + label + note;
}

void MainWindow::setQueueItemState(int row, QueueRowState state)
{
    // A row outside the queue is ignored, so a late or wrong row number changes nothing.
    if (row < 0 || row >= inputFiles.size())
        return;
    if (QListWidgetItem* item = fileList->item(row))
        item->setText(queueItemLabel(inputFiles.at(row), state));
}

void MainWindow::chooseInputFiles()
{
    const QStringList chosen = dialogs().openFileNames(
        this, tr("选择输入文件"), QString(),
        tr("音频文件 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;"
           "所有文件 (*)"));
    if (!chosen.isEmpty())
        addInputFiles(chosen);
}

void MainWindow::chooseInputFolder()
{
    const QString folder = dialogs().existingDirectory(this, tr("选择目录"), QString());
    if (folder.isEmpty())
        return;
    const QStringList found = scanAudioFiles(folder);
    if (found.isEmpty())
        statusBar()->showMessage(tr("目录中没有音频文件"), 4000);
    else
        addInputFiles(found);
}
