/*
 * Builds the about and diagnostics dialog and runs its engine queries, whose answers come back
 * through a callback. The click handlers and the pending callback share one state object, which
 * lets one query run at a time and records whether this dialog still has a wait cursor to pop. A
 * query marks the state busy, pushes the cursor and then starts; its answer undoes both and fills
 * the text box. The documentation button opens a URL that is fixed at build time unless an
 * override is set.
 */
#include "app/about_dialog.h"

#include "app/external_links.h"
#include "app/mainwindow.h"
#include "engine/engine_query.h"
#include "engine/engine_session.h"
#include "seams/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>
#include <optional>

#ifndef QARN_ENGINE_DOCS_URL
#define QARN_ENGINE_DOCS_URL ""
#endif

namespace {

// Dynamic property that mirrors busyFlag on the dialog, so aboutDialogBusy can answer from a
// QDialog pointer alone.
const char* const kBusyProperty = "qarnAboutBusy";

// Shared by the query buttons and by every answer still on its way.
struct AboutQueryState {
    bool busyFlag = false;
    // The wait cursor this dialog pushed and has not popped yet. Popped by the answer or, when the
    // dialog goes first, by the dialog's end: the application never keeps a stale wait cursor.
    bool cursorHeld = false;
    // The widgets belong to the dialog, while a pending answer can keep this state alive longer.
    // The QPointers turn null when the widgets die, hence the checks before each use.
    QPointer<QDialog> dialog;
    QPointer<QPlainTextEdit> text;
    QPointer<QPushButton> versionBtn;
    QPointer<QPushButton> devicesBtn;
    QPointer<QPushButton> docsBtn;
};

void setBusy(AboutQueryState& state, bool busy)
{
    state.busyFlag = busy;
    if (state.dialog)
        state.dialog->setProperty(kBusyProperty, busy);
    for (QPushButton* button : {state.versionBtn.data(), state.devicesBtn.data(), state.docsBtn.data()})
        if (button)
            button->setEnabled(!busy);
}

void releaseCursor(AboutQueryState& state)
{
    // The flag lets one push be popped once, whichever comes first: answer, close or destruction.
    // If closing pops the cursor, a later answer finds false here and leaves the application's
    // cursor stack alone.
    if (state.cursorHeld) {
        state.cursorHeld = false;
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

void onAboutQueryResult(AboutQueryState& state, const QString& answer)
{
    // Busy state and cursor are cleared before the text check, so an answer that outlives the text
    // box still cleans up.
    setBusy(state, false);
    releaseCursor(state);
    if (!state.text)
        return;
    const QString trimmed = answer.trimmed();
    state.text->setPlainText(trimmed.isEmpty() ? MainWindow::tr("(引擎没有返回内容)") : trimmed);
}

void runAboutQuery(const std::shared_ptr<AboutQueryState>& state, const char* name)
{
    if (state->busyFlag || !state->text)
        return;
    // Busy flag, cursor and waiting text are all set before the query starts, so even an answer
    // delivered during the call would find them in place and undo them.
    setBusy(*state, true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    state->cursorHeld = true;
    state->text->setPlainText(MainWindow::tr("正在取值… (库内直调, 不启动外部程序)\n"));
    startEngineQuery(state->text, name, [state](const QString& answer) { onAboutQueryResult(*state, answer); });
}

void showDocsPage() { openExternalLink(engineDocsUrl()); }

std::optional<QUrl>& docsUrlOverride()
{
    // Unset means the built-in address applies. A set but empty QUrl still counts as an override,
    // and engineDocsConfigured then reports false.
    static std::optional<QUrl> url;
    return url;
}

}  // namespace

bool aboutDialogBusy(const QDialog* dialog) { return dialog && dialog->property(kBusyProperty).toBool(); }

QUrl engineDocsUrl()
{
    const std::optional<QUrl>& override = docsUrlOverride();
    return override ? *override : QUrl(QStringLiteral(QARN_ENGINE_DOCS_URL));
}

bool engineDocsConfigured()
{
    const QUrl url = engineDocsUrl();
    // Needs a host and a web scheme, so a file: URL or a relative path counts as not configured.
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

void setEngineDocsUrl(const std::optional<QUrl>& url) { docsUrlOverride() = url; }

QDialog* MainWindow::buildAboutDialog(QWidget* parent)
{
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(tr("关于 / 诊断"));
    dialog->resize(780, 540);
    dialog->setProperty(kBusyProperty, false);

    const QString mode = useInProcEngine() ? tr("进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)")
                                           : tr("独立进程 (启动 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)");
    auto* label =
        new QLabel(tr("Corvelle — 音频转换工具\n运行方式: %1\n下面的查询都直接在库内完成, 不启动任何外部程序; "
                      "结果是异步回来的, 点完可以继续操作界面。")
                       .arg(mode));
    label->setWordWrap(true);
    label->setObjectName(QStringLiteral("aboutLabel"));
    // Created without a parent; adding the widgets to the dialog's layout below makes the dialog
    // their owner.
    auto* text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("aboutText"));
    text->setReadOnly(true);
    text->setPlaceholderText(tr("点下面任一按钮看引擎的回答"));
    auto* versionBtn = new QPushButton(tr("引擎版本 (--version)"));
    versionBtn->setObjectName(QStringLiteral("aboutVersionBtn"));
    auto* devicesBtn = new QPushButton(tr("列出音频设备 (--list-devices)"));
    devicesBtn->setObjectName(QStringLiteral("aboutDevicesBtn"));
    auto* docsBtn = new QPushButton(tr("命令行帮助 (在线文档)"));
    docsBtn->setObjectName(QStringLiteral("aboutDocsBtn"));
    // A build without an address has no page to open.
    docsBtn->setVisible(engineDocsConfigured());
    auto* closeBtn = new QPushButton(tr("关闭"));
    closeBtn->setObjectName(QStringLiteral("aboutCloseBtn"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(versionBtn);
    buttons->addWidget(devicesBtn);
    buttons->addWidget(docsBtn);
    buttons->addStretch(1);
    buttons->addWidget(closeBtn);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(label);
    layout->addWidget(text, 1);
    layout->addLayout(buttons);

    auto state = std::make_shared<AboutQueryState>();
    state->dialog = dialog;
    state->text = text;
    state->versionBtn = versionBtn;
    state->devicesBtn = devicesBtn;
    state->docsBtn = docsBtn;

    QObject::connect(versionBtn, &QPushButton::clicked, dialog, [state] { runAboutQuery(state, "version"); });
    QObject::connect(devicesBtn, &QPushButton::clicked, dialog, [state] { runAboutQuery(state, "list-devices"); });
    QObject::connect(docsBtn, &QPushButton::clicked, dialog, [] { showDocsPage(); });
    QObject::connect(closeBtn, &QPushButton::clicked, dialog, &QDialog::reject);
    // Closed while a query runs: its answer may never reach the dialog, so the cursor goes now.
    QObject::connect(dialog, &QDialog::finished, dialog, [state] { releaseCursor(*state); });
    // Covers a dialog deleted without finishing. By then the QPointers are null, but releaseCursor
    // touches only the flag and the application cursor.
    QObject::connect(dialog, &QObject::destroyed, [state] { releaseCursor(*state); });
    return dialog;
}

int MainWindow::showAboutDialog(QWidget* parent)
{
    // WA_DeleteOnClose can destroy the dialog before exec returns, so a QPointer tells whether
    // anything is left to delete.
    QPointer<QDialog> dialog = buildAboutDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const int result = dialogs().exec(dialog);
    // A scripted answer never shows the dialog, so no close event deletes it.
    if (dialog && !dialog->isVisible())
        dialog->deleteLater();
    return result;
}
