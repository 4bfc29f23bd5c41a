/*
 * Drives one update check from the request to a message box, a web page or a download that ends in
 * quitting the program. checkForUpdates creates an UpdateChecker and connects its three outcomes
 * to handlers; the one for a newer version may hand the same checker on to startDownloadCourse,
 * which connects a second set of signals. Whichever handler ends the course without quitting also
 * disposes of the checker. The desktop actions go through one shared set of hooks, which tests can
 * replace.
 */
#include "update/update_ui.h"

#include "seams/app_exit.h"
#include "seams/dialogs.h"
#include "update/update_checker.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include <cstdio>

#ifndef QARN_UPDATE_CHANGELOG_URL
#define QARN_UPDATE_CHANGELOG_URL ""
#endif

namespace {

// The handlers are free functions; this gives their texts the context the translation files use.
struct UpdateUi {
    Q_DECLARE_TR_FUNCTIONS(UpdateUi)
};

UpdateUiHooks realHooks()
{
    return {[](const QUrl& url) { QDesktopServices::openUrl(url); }, [] { requestAppExit(0); }};
}

// Built from the real hooks on first use and returned by reference, so a change made by
// setUpdateUiHooks is seen by handlers that were connected earlier.
UpdateUiHooks& hooks()
{
    static UpdateUiHooks current = realHooks();
    return current;
}

void closeDialog(const QPointer<QProgressDialog>& dialog)
{
    // The pointer is null for a silent check and also once the dialog has been destroyed, so
    // callers need not test it. Deletion is deferred to the event loop, which makes the second
    // request harmless when WA_DeleteOnClose has already made one.
    if (dialog) {
        dialog->close();
        dialog->deleteLater();
    }
}

// The notes are opened only when they are a web address; anything else falls back to the
// built-in change-log page (none in a build without one).
QUrl downloadPage(const QString& notes)
{
    const QUrl fromNotes(notes.trimmed(), QUrl::StrictMode);
    const QString scheme = fromNotes.scheme().toLower();
    // Ordinary release notes have no scheme or host and therefore fail here, as does a file
    // address.
    if (fromNotes.isValid() && !fromNotes.host().isEmpty() &&
        (scheme == QLatin1String("https") || scheme == QLatin1String("http")))
        return fromNotes;
    return QUrl(QString::fromUtf8(QARN_UPDATE_CHANGELOG_URL), QUrl::StrictMode);
}

void showAlreadyLatest(UpdateChecker* checker, const QPointer<QProgressDialog>& dialog, QWidget* parent, bool silent,
                       const QString& local, const QString& remote)
{
    closeDialog(dialog);
    if (!silent)
        dialogs().information(parent, UpdateUi::tr("检查更新"),
                              UpdateUi::tr("已是最新版本 (%1)。服务器上的最新版本为 %2。").arg(local, remote));
    std::fprintf(stderr, "[update] already latest: local %s, remote %s\n", qUtf8Printable(local),
                 qUtf8Printable(remote));
    // Deferred because this runs inside a signal of the checker itself; a direct delete would
    // destroy the emitter while it is still emitting.
    checker->deleteLater();
}

void showCheckFailed(UpdateChecker* checker, const QPointer<QProgressDialog>& dialog, QWidget* parent, bool silent,
                     const QString& reason)
{
    // The window-modal progress dialog goes first, so that it does not stay up behind the warning.
    closeDialog(dialog);
    // A silent check leaves its failure on stderr only.
    if (!silent)
        dialogs().warning(parent, UpdateUi::tr("检查更新"),
                          UpdateUi::tr("检查更新失败：") + QLatin1Char('\n') + reason);
    std::fprintf(stderr, "[update] check failed: %s\n", qUtf8Printable(reason));
    checker->deleteLater();
}

// Takes over the checker from showUpdateAvailable. The handlers capture a QPointer to the dialog,
// so a signal that comes after the dialog is gone finds null instead of a dangling pointer.
void startDownloadCourse(UpdateChecker* checker, QWidget* parent, const UpdateInfo& info)
{
    QPointer<QProgressDialog> dialog = new QProgressDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setLabelText(UpdateUi::tr("正在下载更新…"));
    dialog->setRange(0, 100);
    dialog->setWindowTitle(UpdateUi::tr("下载更新"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setCancelButton(nullptr);
    dialog->setMinimumDuration(200);
    dialog->setValue(0);

    QObject::connect(checker, &UpdateChecker::progress, checker, [dialog](qint64 done, qint64 total) {
        // A total of zero or less means the size is not known: skipping it avoids a division by
        // zero and leaves the bar where it was.
        if (dialog && total > 0) {
            dialog->setMaximum(100);
            // Bytes become a percentage in 64-bit arithmetic before the cast: 50 of 200 gives 25,
            // and 210 of 200 is held at 100.
            dialog->setValue(int(qBound(qint64(0), done * 100 / total, qint64(100))));
        }
    });
    QObject::connect(checker, &UpdateChecker::statusNote, checker, [dialog](const QString& note) {
        if (dialog)
            dialog->setLabelText(note);
        std::fprintf(stderr, "[update] %s\n", qUtf8Printable(note));
    });
    // Unlike the failure path, this one does not delete the checker, since it ends by asking the
    // program to quit.
    QObject::connect(checker, &UpdateChecker::readyToRestart, checker, [dialog, parent](const QString& note) {
        closeDialog(dialog);
        std::fprintf(stderr, "[update] ready to restart: %s\n", qUtf8Printable(note));
        if (!updateAutoMode())
            dialogs().information(parent, UpdateUi::tr("更新"),
                                  note + QStringLiteral("\n\n") + UpdateUi::tr("程序现在退出。"));
        hooks().quit();
    });
    QObject::connect(checker, &UpdateChecker::installFailed, checker, [checker, dialog, parent](const QString& reason) {
        closeDialog(dialog);
        std::fprintf(stderr, "[update] install failed: %s\n", qUtf8Printable(reason));
        // Shown in auto mode too; only the question and the restart notice are skipped there.
        dialogs().critical(parent, UpdateUi::tr("更新失败"), reason);
        checker->deleteLater();
    });
    // Comes after the connections, so that a signal emitted during the call itself still reaches
    // its handler.
    checker->startInstall(info);
}

void showUpdateAvailable(UpdateChecker* checker, const QPointer<QProgressDialog>& dialog, QWidget* parent,
                         const UpdateInfo& info)
{
    closeDialog(dialog);
    const QString local = update::currentVersion();
    std::fprintf(stderr, "[update] new version available: %s (local %s)\n", qUtf8Printable(info.version),
                 qUtf8Printable(local));
    QString text = UpdateUi::tr("发现新版本 %1（当前 %2）。").arg(info.version, local);
    if (!info.released.isEmpty())
        text += QLatin1Char('\n') + UpdateUi::tr("发布日期：%1").arg(info.released);
    if (!info.notes.isEmpty())
        text += QStringLiteral("\n\n") + UpdateUi::tr("更新说明：%1").arg(info.notes);

    // The values follow the order of the button texts passed to choice() below; reordering one
    // without the other would swap the actions.
    enum Answer { Install = 0, OpenPage = 1, Later = 2 };
    // Auto mode keeps this initial value and so goes straight to the download.
    int answer = Install;
    if (updateAutoMode()) {
        std::fputs("[update] auto mode: skip confirm, starting download\n", stderr);
    } else {
        answer =
            dialogs().choice(QMessageBox::Information, parent, UpdateUi::tr("发现新版本"), text,
                             {UpdateUi::tr("下载并更新"), UpdateUi::tr("打开下载页"), UpdateUi::tr("稍后")}, Install);
    }
    // Returns early because the download still needs the checker, which the last line of this
    // function would delete.
    if (answer == Install) {
        startDownloadCourse(checker, parent, info);
        return;
    }
    // Any answer other than Install or OpenPage counts as Later and just drops the checker.
    if (answer == OpenPage) {
        const QUrl page = downloadPage(info.notes);
        if (page.isEmpty())
            std::fputs("[update] no download page to open\n", stderr);
        else
            hooks().openUrl(page);
    }
    checker->deleteLater();
}

}  // namespace

bool updateAutoMode()
{
    static const bool autoMode = !qEnvironmentVariableIsEmpty("QARN_UPDATE_AUTO");
    return autoMode;
}

// Each hook is replaced on its own: giving only quit puts the real openUrl back, even if a test
// had replaced it before.
void setUpdateUiHooks(const UpdateUiHooks& given)
{
    const UpdateUiHooks real = realHooks();
    hooks().openUrl = given.openUrl ? given.openUrl : real.openUrl;
    hooks().quit = given.quit ? given.quit : real.quit;
}

void checkForUpdates(QWidget* parent, bool silent)
{
    auto* checker = new UpdateChecker(parent);
    // Stays null for a silent check, and the handlers pass it to closeDialog all the same.
    QPointer<QProgressDialog> dialog;
    if (!silent) {
        dialog = new QProgressDialog(parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setLabelText(UpdateUi::tr("正在检查更新…"));
        // An empty range makes Qt show a busy indicator, as a check has no measurable progress.
        dialog->setRange(0, 0);
        dialog->setWindowTitle(UpdateUi::tr("检查更新"));
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setMinimumDuration(400);
        dialog->setCancelButton(nullptr);
        dialog->show();
    }
    // The checker is also the context object of these connections, so they end with it. They are
    // made before check(), in case an outcome is signalled during that call.
    QObject::connect(checker, &UpdateChecker::alreadyLatest, checker,
                     [checker, dialog, parent, silent](const QString& local, const QString& remote) {
                         showAlreadyLatest(checker, dialog, parent, silent, local, remote);
                     });
    QObject::connect(checker, &UpdateChecker::checkFailed, checker,
                     [checker, dialog, parent, silent](const QString& reason) {
                         showCheckFailed(checker, dialog, parent, silent, reason);
                     });
    QObject::connect(
        checker, &UpdateChecker::updateAvailable, checker,
        [checker, dialog, parent](const UpdateInfo& info) { showUpdateAvailable(checker, dialog, parent, info); });
    checker->check();
}

void checkForUpdatesOnStartup(QWidget* parent)
{
    if (!qEnvironmentVariableIsEmpty("QARN_NO_UPDATE_CHECK"))
        return;
    checkForUpdates(parent, true);
}
