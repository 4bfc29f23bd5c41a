// Every modal question the suite asks goes through Dialogs, so that tests can answer it
// ahead of time (ScriptedDialogs) instead of blocking on a real box.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QDialog;
class QWidget;

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) = 0;
    // A box with buttons of its own texts; the index of the button pressed, -1 when closed without one.
    virtual int choice(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                       const QStringList& buttonTexts, int defaultIndex) = 0;
    // File and folder choosers: an empty result means cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    virtual QStringList openFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter) = 0;
    // `selectedFilter`: the entry of `filter` shown first (empty: the first one).
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                 const QString& selectedFilter = QString()) = 0;
    virtual QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) = 0;
    // Text input; *ok false (and the text unchanged) when cancelled.
    virtual QString text(QWidget* parent, const QString& title, const QString& label, const QString& initial,
                         bool* ok) = 0;
    // A dialog of the suite's own, run modally; its result code.
    virtual int exec(QDialog* dialog) = 0;

    // Short forms of the common boxes (one OK button unless given).
    QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
};

// The real boxes and choosers of Qt.
class QtDialogs : public Dialogs {
public:
    QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    int choice(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
               const QStringList& buttonTexts, int defaultIndex) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& dir,
                              const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                         const QString& selectedFilter = QString()) override;
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) override;
    QString text(QWidget* parent, const QString& title, const QString& label, const QString& initial,
                 bool* ok) override;
    int exec(QDialog* dialog) override;
};

// The provider in force; the real one unless a test installed its own.
Dialogs& dialogs();
// Installs a provider (not owned); null restores the real one.
void setDialogs(Dialogs* provider);

// Answers queued in advance, one queue per kind of question; every question is recorded.
// A question without a queued answer gets the cancel answer: the default button (or NoButton),
// -1, an empty path, ok = false, QDialog::Rejected.
class ScriptedDialogs : public Dialogs {
public:
    struct Asked {
        QString kind;  // "message", "choice", "open", "openMany", "save", "dir", "text", "exec"
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;  // caption of a chooser
        QString text;   // box text, chooser's start folder, input label
        QString extra;  // chooser filter, choice buttons joined with '|'
    };

    ScriptedDialogs();            // installs itself
    ~ScriptedDialogs() override;  // restores the real provider

    void answerButton(QMessageBox::StandardButton button) { buttons.push_back(button); }
    void answerChoice(int index) { choices.push_back(index); }
    void answerPath(const QString& path) { paths.push_back(path); }
    void answerPaths(const QStringList& list) { pathLists.push_back(list); }
    void answerText(const QString& value, bool ok = true) { texts.push_back({value, ok}); }
    void answerDialog(std::function<int(QDialog*)> handler) { handlers.push_back(std::move(handler)); }

    QList<Asked> asked;
    QString lastSelectedFilter;  // what the last save chooser was asked to preselect

    QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    int choice(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
               const QStringList& buttonTexts, int defaultIndex) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& dir,
                              const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                         const QString& selectedFilter = QString()) override;
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir) override;
    QString text(QWidget* parent, const QString& title, const QString& label, const QString& initial,
                 bool* ok) override;
    int exec(QDialog* dialog) override;

private:
    std::deque<QMessageBox::StandardButton> buttons;
    std::deque<int> choices;
    std::deque<QString> paths;
    std::deque<QStringList> pathLists;
    std::deque<std::pair<QString, bool>> texts;
    std::deque<std::function<int(QDialog*)>> handlers;
};
