// The preset manager dialog and the per-track preset dialog.
#include "app/preset_manager.h"

#include "app/mainwindow.h"
#include "queue/file_list_widget.h"
#include "queue/preset_store.h"
#include "seams/dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The file of `fileName` in `dir`, found without regard to letter case, so that "Warm" and
// "Warm.JSON" are one preset on every system; `dir`/`fileName` when there is none.
QString presetFileIn(const QString& dir, const QString& fileName)
{
    // Hidden files are listed too, so a name starting with a dot is also found. A folder that does
    // not exist gives an empty list and the function falls through to the joined path.
    const QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : files)
        if (file.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir + QLatin1Char('/') + file;
    // Without a match the caller's spelling is kept, and it becomes the name of the new file.
    return dir + QLatin1Char('/') + fileName;
}

QString lastPathPart(const QString& entry)
{
    // Both separators are searched, and the later one wins: in "C:\music/a.wav" they are at 2 and
    // 8, so the result starts at 9, "a.wav". With no separator both searches give -1 and the whole
    // entry is returned.
    const qsizetype sep = std::max(entry.lastIndexOf(QLatin1Char('/')), entry.lastIndexOf(QLatin1Char('\\')));
    return entry.mid(sep + 1);
}

}  // namespace

// `window` is both the dialog's parent and the target of loading and saving, kept as a reference,
// so it must outlive the dialog. The list holds preset names alone; the actions turn the current
// name back into a path through selectedPresetPath.
PresetManagerDialog::PresetManagerDialog(MainWindow& window) : QDialog(&window), window(window)
{
    setWindowTitle(tr("预设管理器"));
    resize(440, 480);
    auto* layout = new QVBoxLayout(this);
    presetList = new QListWidget;
    layout->addWidget(presetList, 1);
    auto* note = new QLabel(tr("预设为 JSON 文件 (与 GTK 版同目录同键名, 可互读)\n写入目录: %1").arg(presetWriteDir()));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: palette(mid); font-size: 10px;"));
    layout->addWidget(note);

    auto* buttons = new QHBoxLayout;
    loadBtn = new QPushButton(tr("加载选中"));
    deleteBtn = new QPushButton(tr("删除选中"));
    saveBtn = new QPushButton(tr("保存当前为…"));
    closeBtn = new QPushButton(tr("关闭"));
    buttons->addWidget(loadBtn);
    buttons->addWidget(deleteBtn);
    buttons->addWidget(saveBtn);
    buttons->addStretch(1);
    buttons->addWidget(closeBtn);
    layout->addLayout(buttons);
    loadBtn->setEnabled(false);
    deleteBtn->setEnabled(false);

    // Tests the current item because selectedPresetPath works from that one as well, so the
    // buttons and the actions agree on which preset is meant.
    connect(presetList, &QListWidget::itemSelectionChanged, this, [this] {
        const bool current = presetList->currentItem() != nullptr;
        loadBtn->setEnabled(current);
        deleteBtn->setEnabled(current);
    });
    connect(loadBtn, &QPushButton::clicked, this, [this] { loadSelectedPreset(); });
    connect(deleteBtn, &QPushButton::clicked, this, [this] { deleteSelectedPreset(); });
    connect(saveBtn, &QPushButton::clicked, this, [this] { savePresetAs(); });
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    refreshPresetList();
}

// Rebuilds the rows from the disk. The old items are deleted, so the current row is lost and item
// pointers taken earlier must not be used afterwards.
void PresetManagerDialog::refreshPresetList()
{
    presetList->clear();
    for (const auto& [name, path] : listPresetFiles())
        presetList->addItem(name);
}

QString PresetManagerDialog::selectedPresetPath() const
{
    const QListWidgetItem* item = presetList->currentItem();
    if (!item)
        return QString();
    // The folders are listed again instead of keeping paths in the rows, so a file that has
    // disappeared since the last refresh gives an empty path, and loading or deleting then does
    // nothing. If two entries share a name, the first one is used.
    for (const auto& [name, path] : listPresetFiles())
        if (name == item->text())
            return path;
    return QString();
}

// Reads and checks the file before touching the window: each failing status shows a warning and
// returns, which leaves the current options as they were and the dialog open for another choice.
void PresetManagerDialog::loadSelectedPreset()
{
    const QString path = selectedPresetPath();
    if (path.isEmpty())
        return;
    const PresetFileRead read = readPresetFile(path);
    switch (read.status) {
    case PresetFileRead::Status::CannotOpen: dialogs().warning(this, tr("预设"), tr("无法读取: %1").arg(path)); return;
    case PresetFileRead::Status::TooLarge:
        dialogs().warning(this, tr("预设"), tr("不读取预设: %1\n%2").arg(path, presetTooLargeReason(read.size)));
        return;
    case PresetFileRead::Status::NotJson:
        dialogs().warning(this, tr("预设"), tr("预设文件解析失败: %1").arg(read.parseError));
        return;
    case PresetFileRead::Status::NotObject:
        dialogs().warning(this, tr("预设"), tr("预设文件解析失败: %1").arg(tr("不是 JSON 对象")));
        return;
    case PresetFileRead::Status::Ok: break;
    }
    // Counts the fields presetFromJson did not recognise. They do not stop the load; the number is
    // just reported in the log after the options are applied.
    unsigned unknown = 0;
    const ConversionOptions options = MainWindow::presetFromJson(read.object, &unknown, nullptr);
    window.applyOptions(options);
    window.appendLog(tr("已加载预设: %1").arg(presetList->currentItem()->text()));
    if (unknown >= 1)
        window.appendLog(tr("预设含 %1 个本版未支持字段, 已忽略").arg(unknown));
    // A successful load closes the dialog, whereas deleting and saving leave it open.
    accept();
}

void PresetManagerDialog::deleteSelectedPreset()
{
    const QString path = selectedPresetPath();
    if (path.isEmpty())
        return;
    const QString name = presetList->currentItem()->text();
    if (dialogs().question(this, tr("删除预设"), tr("确定删除预设 %1 ?").arg(name)) != QMessageBox::Yes)
        return;
    if (!QFile::remove(path))
        dialogs().warning(this, tr("预设"), tr("删除失败: %1").arg(path));
    // Runs after a failed removal as well, so the list shows what is really on the disk.
    refreshPresetList();
}

// Turns a typed name into a file: trim, check the name, add the suffix, look for an existing file,
// ask before overwriting, write, then refresh and select the new row. Each early return comes
// before commit(), so an existing preset is still intact at that point.
void PresetManagerDialog::savePresetAs()
{
    bool ok = false;
    const QString typed = dialogs().text(this, tr("另存为"), tr("预设名称:"), QString(), &ok);
    // Trimming comes before the empty check, so a name of nothing but spaces ends the action
    // silently, as Cancel does.
    const QString name = typed.trimmed();
    if (!ok || name.isEmpty())
        return;
    const QString problem = presetNameProblem(name);
    if (!problem.isEmpty()) {
        dialogs().warning(this, tr("预设"), tr("保存失败: %1").arg(problem));
        return;
    }
    // "Warm" becomes "Warm.json", while "Warm.JSON" is kept as typed; a case-sensitive test would
    // turn it into "Warm.JSON.json".
    const QString fileName =
        name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive) ? name : name + QStringLiteral(".json");
    // If "warm.json" exists and "Warm" was typed, this gives the path of "warm.json", so the
    // question below is asked and no second file appears beside it.
    const QString path = presetFileIn(presetWriteDir(), fileName);
    if (QFile::exists(path) &&
        dialogs().question(this, tr("另存为"), tr("预设 %1 已存在, 覆盖?").arg(name)) != QMessageBox::Yes)
        return;

    const ConversionOptions options = window.collectOptions();
    // Through a temporary file: an interrupted write never replaces a good preset with half a one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        dialogs().warning(this, tr("预设"), tr("保存失败: %1").arg(file.errorString()));
        return;
    }
    // The result of write() needs no check here: QSaveFile remembers a write error and makes
    // commit() fail.
    file.write(QJsonDocument(MainWindow::presetToJson(options)).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        dialogs().warning(this, tr("预设"), tr("保存失败: %1").arg(file.errorString()));
        return;
    }
    window.appendLog(tr("已保存预设: %1").arg(path));
    refreshPresetList();
    // Must follow the refresh, which replaced all items. A row is selected just when its text
    // equals the typed name, letter case included.
    const QList<QListWidgetItem*> rows = presetList->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!rows.isEmpty())
        presetList->setCurrentItem(rows.first());
}

// Refuses while a conversion is running; otherwise the dialog lives on the stack and is gone once
// exec returns.
void MainWindow::showPresetManager()
{
    if (converting) {
        statusBar()->showMessage(tr("转换进行中, 不能修改预设"), 3000);
        return;
    }
    PresetManagerDialog dialog(*this);
    dialogs().exec(&dialog);
}

// Offers one combo box per input file and, on OK, rebuilds trackPresets from them. A running
// conversion or an empty queue is refused first, so the table has at least one row.
void MainWindow::showTrackPresetDialog()
{
    if (converting) {
        dialogs().warning(this, tr("转换中"), tr("转换进行中, 不能改逐轨预设。"));
        return;
    }
    if (inputFiles.isEmpty()) {
        dialogs().warning(this, tr("输入文件"), tr("请先添加输入文件"));
        return;
    }
    // Listed once, so all rows offer the same presets even if the folder changes while the table
    // is being built.
    const auto presets = listPresetFiles();
    QDialog dialog(this);
    dialog.setWindowTitle(tr("逐轨预设 (每个文件可各用一套)"));
    dialog.resize(720, 420);
    auto* layout = new QVBoxLayout(&dialog);
    auto* note = new QLabel(tr("每行给一个文件挑一套预设; 「(用当前参数)」= 跟随主面板。\n"
                               "预设只换编码/DSP 参数 —— 输出目录/输出格式与标签仍按主面板。"));
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* table = new QTableWidget(int(inputFiles.size()), 2);
    table->setHorizontalHeaderLabels({tr("文件"), tr("预设")});
    table->verticalHeader()->setVisible(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    QList<QComboBox*> combos;
    for (int row = 0; row < inputFiles.size(); ++row) {
        const QString& entry = inputFiles.at(row);
        auto* item = new QTableWidgetItem(lastPathPart(entry));
        // The cell shows just the last path part, so the full entry in the tooltip tells apart
        // files of the same name from different folders.
        item->setToolTip(entry);
        table->setItem(row, 0, item);
        auto* combo = new QComboBox;
        // The empty data string marks "use the current options". The loop after OK tests that data
        // and not the text, so translating the label is harmless.
        combo->addItem(tr("(用当前参数)"), QString());
        for (const auto& [name, path] : presets)
            combo->addItem(name, path);
        const QString chosen = trackPresets.value(entry);
        if (!chosen.isEmpty()) {
            // findData gives -1 when the stored preset is no longer listed. The combo then stays
            // on its first row, and pressing OK drops that file's assignment.
            const int index = combo->findData(chosen);
            if (index >= 0)
                combo->setCurrentIndex(index);
        }
        table->setCellWidget(row, 1, combo);
        // Appended in row order, so combos.at(row) belongs to inputFiles.at(row) when the choices
        // are read back.
        combos << combo;
    }
    layout->addWidget(table, 1);
    if (presets.isEmpty())
        layout->addWidget(new QLabel(tr("(预设目录里没有预设 —— 先在上面「母带预设」里保存一套)")));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* okBtn = new QPushButton(tr("确定"));
    auto* cancelBtn = new QPushButton(tr("取消"));
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    layout->addLayout(buttons);
    QObject::connect(okBtn, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancelBtn, &QPushButton::clicked, &dialog, &QDialog::reject);

    if (dialogs().exec(&dialog) != QDialog::Accepted)
        return;
    // Reached after OK alone, so Cancel keeps the old choices. Starting from empty also drops
    // files set back to the current options: with three files and a preset on the second, one
    // entry remains.
    trackPresets.clear();
    for (int row = 0; row < combos.size(); ++row) {
        const QString path = combos.at(row)->currentData().toString();
        if (!path.isEmpty())
            trackPresets.insert(inputFiles.at(row), path);
    }
    // Relabels all rows, not just those with a preset, because a row may have lost its preset.
    // Each is shown as Waiting, whatever it showed before.
    for (int row = 0; row < inputFiles.size(); ++row)
        if (QListWidgetItem* item = fileList->item(row))
            item->setText(queueItemLabel(inputFiles.at(row), QueueRowState::Waiting));
    if (trackPresets.isEmpty())
        appendLog(tr("逐轨预设: 已全部改回「用当前参数」"));
    else
        appendLog(tr("逐轨预设: %1 个文件各用一套").arg(trackPresets.size()));
}
