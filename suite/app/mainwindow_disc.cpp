// The disc dialog of the main window: a drive or an image is listed by the engine, and the items
// the user ticks enter the queue like files.
#include "app/mainwindow.h"
#include "queue/disc_sources.h"
#include "queue/file_list_widget.h"
#include "queue/queue_files.h"
#include "seams/dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Lets the user choose a drive or disc image, lists its contents and adds the ticked entries to
// the input queue. Listing fills the dialog's rows, each carrying its url as item data; after OK
// the ticked urls go to addDiscSources, which drops those already queued. The queue stays
// untouched until then, so cancelling has no effect on it. Both window methods refuse to work
// during a conversion, and they share the converting flag.
QString qobjectText(const char* text) { return QCoreApplication::translate("QObject", text); }

void setAllChecked(QListWidget* list, Qt::CheckState state)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(state);
}

}  // namespace

void MainWindow::showDiscSourceDialog()
{
    // addDiscSources tests this flag again, because the dialog runs its own event loop between
    // this check and the moment the urls are added.
    if (converting) {
        statusBar()->showMessage(tr("转换进行中, 不能修改文件列表"), 3000);
        return;
    }
    // Lives on the stack and owns the widgets placed in its layouts, so every return below frees
    // them. The list must be read before this method ends.
    QDialog dialog(this);
    dialog.setWindowTitle(tr("从光盘/镜像添加音源"));
    dialog.resize(720, 460);
    auto* layout = new QVBoxLayout(&dialog);

    auto* sourceRow = new QHBoxLayout;
    auto* sourceEdit = new QLineEdit;
    sourceEdit->setPlaceholderText(tr("光驱 /dev/sr0，或镜像 .iso / .bin / .cue"));
    auto* driveBtn = new QPushButton(tr("光驱…"));
    auto* imageBtn = new QPushButton(tr("镜像…"));
    sourceRow->addWidget(new QLabel(tr("来源")));
    sourceRow->addWidget(sourceEdit, 1);
    sourceRow->addWidget(driveBtn);
    sourceRow->addWidget(imageBtn);
    layout->addLayout(sourceRow);

    auto* itemList = new QListWidget;
    layout->addWidget(itemList, 1);
    auto* note = new QLabel(tr("勾选要转成 DSD 的项（默认全选），确定后加入队列。"));
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttonRow = new QHBoxLayout;
    auto* listBtn = new QPushButton(tr("列出内容"));
    auto* allBtn = new QPushButton(tr("全选"));
    auto* noneBtn = new QPushButton(tr("全不选"));
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonRow->addWidget(listBtn);
    buttonRow->addWidget(allBtn);
    buttonRow->addWidget(noneBtn);
    buttonRow->addStretch(1);
    buttonRow->addWidget(box);
    layout->addLayout(buttonRow);

    connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The dialog is the context object, so the connection ends with it and the captured pointers
    // are not used afterwards.
    connect(driveBtn, &QPushButton::clicked, &dialog, [&dialog, sourceEdit] {
        bool ok = false;
        const QString drive = dialogs().text(&dialog, tr("光驱"), tr("设备路径"), QStringLiteral("D:"), &ok);
        // Cancelling or entering nothing keeps the source typed before.
        if (ok && !drive.isEmpty())
            sourceEdit->setText(drive);
    });
    connect(imageBtn, &QPushButton::clicked, &dialog, [&dialog, sourceEdit] {
        const QString current = sourceEdit->text().trimmed();
        // Opens in the folder of the current entry: /music/a.iso starts the chooser in /music.
        const QString start = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
        const QString chosen = dialogs().openFileName(&dialog, tr("选择镜像/镜像索引"), start,
                                                      tr("光盘镜像 (*.iso *.bin *.img *.cue *.udf);;所有文件 (*)"));
        if (!chosen.isEmpty())
            sourceEdit->setText(chosen);
    });
    connect(listBtn, &QPushButton::clicked, &dialog, [&dialog, sourceEdit, itemList] {
        // Cleared before any check, so a missing source or a failed read leaves an empty list and
        // not the rows of an earlier disc.
        itemList->clear();
        const QString source = sourceEdit->text().trimmed();
        if (source.isEmpty()) {
            // These texts are looked up in the QObject translation context; tr in this method
            // would search under MainWindow.
            dialogs().warning(&dialog, qobjectText("来源为空"), qobjectText("先选一个光驱或镜像。"));
            return;
        }
        QList<DiscItem> items;
        QString error;
        if (!listDiscContents(source, items, error)) {
            dialogs().warning(&dialog, qobjectText("读取失败"), error);
            return;
        }
        for (const DiscItem& entry : items) {
            // Constructing the item with the list as parent appends it and makes the list its
            // owner.
            auto* row = new QListWidgetItem(entry.text, itemList);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            // A row shows a check box only once it has a check state, so this both creates the box
            // and ticks it.
            row->setCheckState(Qt::Checked);
            // The row displays entry.text, so the url needed for the queue is kept beside it as
            // data.
            row->setData(Qt::UserRole, entry.url);
        }
    });
    connect(allBtn, &QPushButton::clicked, &dialog, [itemList] { setAllChecked(itemList, Qt::Checked); });
    connect(noneBtn, &QPushButton::clicked, &dialog, [itemList] { setAllChecked(itemList, Qt::Unchecked); });

    // Reduced to 1 or 0 to match the legend in the log line below.
    const int result = dialogs().exec(&dialog) == QDialog::Accepted ? 1 : 0;
    appendLog(tr("光盘/镜像对话框: 关闭返回码=%1（1=OK、0=Cancel），列表 %2 项").arg(result).arg(itemList->count()));
    if (result != 1)
        return;
    QStringList urls;
    // Goes by the ticks, not by the highlighted rows, and keeps the list order: 12 rows with 3
    // ticked give 3 urls.
    for (int i = 0; i < itemList->count(); ++i)
        if (itemList->item(i)->checkState() == Qt::Checked)
            urls << itemList->item(i)->data(Qt::UserRole).toString();
    appendLog(tr("光盘/镜像对话框: 勾选 %1 项").arg(urls.size()));
    if (urls.isEmpty()) {
        dialogs().information(this, tr("没有选中项"), tr("一个都没勾选，队列保持不变。"));
        return;
    }
    addDiscSources(urls);
}

// Adds urls to the queue and counts what was new and what was already there.
void MainWindow::addDiscSources(const QStringList& urls)
{
    if (converting) {
        statusBar()->showMessage(tr("转换进行中, 不能修改文件列表"), 3000);
        return;
    }
    int added = 0;
    int duplicates = 0;
    for (const QString& url : urls) {
        // One key for every kind of entry, so that removing a row drops exactly its key.
        const QString key = inputPathKey(url);
        // Keys are inserted as the loop runs, so repeats within one call are caught too. With B
        // already queued, the urls A, B, A give 1 added and 2 duplicates out of 3 received.
        if (inputKeys.contains(key)) {
            ++duplicates;
            continue;
        }
        // The key set, the file list and the visible rows grow together. Leaving one out would
        // break duplicate detection or shift rows against files.
        inputKeys.insert(key);
        inputFiles.append(url);
        auto* row = new QListWidgetItem(queueItemLabel(url, QueueRowState::Waiting), fileList);
        row->setToolTip(url);
        ++added;
    }
    // Refreshed once after the loop, also when nothing was added.
    updateFileCount();
    appendLog(tr("光盘音源入列: 新增 %1 / 重复 %2 / 收到 %3（列表现有 %4）")
                  .arg(added)
                  .arg(duplicates)
                  .arg(urls.size())
                  .arg(inputFiles.size()));
    if (added > 0)
        statusBar()->showMessage(tr("已添加 %1 个光盘音源").arg(added), 3000);
    if (duplicates > 0)
        appendLog(tr("已跳过 %1 个重复项").arg(duplicates));
}
