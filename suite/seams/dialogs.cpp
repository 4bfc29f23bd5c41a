#include "seams/dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>

namespace {
QtDialogs realDialogs;
Dialogs* current = &realDialogs;

// The next queued answer, or `fallback` (the cancel answer) when none is left.
template <typename T>
T takeNext(std::deque<T>& queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}
}  // namespace

Dialogs& dialogs() { return *current; }

void setDialogs(Dialogs* provider) { current = provider ? provider : &realDialogs; }

QMessageBox::StandardButton Dialogs::information(QWidget* parent, const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return message(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Dialogs::warning(QWidget* parent, const QString& title, const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    return message(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Dialogs::critical(QWidget* parent, const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)
{
    return message(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Dialogs::question(QWidget* parent, const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)
{
    return message(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton QtDialogs::message(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                               const QString& text, QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Texts carry file names and downloaded values: never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

int QtDialogs::choice(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                      const QStringList& buttonTexts, int defaultIndex)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton*> added;
    for (const QString& label : buttonTexts)
        added.append(box.addButton(label, QMessageBox::ActionRole));
    if (defaultIndex >= 0 && defaultIndex < added.size())
        box.setDefaultButton(added[defaultIndex]);
    box.exec();
    return int(added.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

QString QtDialogs::openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList QtDialogs::openFileNames(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString QtDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                const QString& selectedFilter)
{
    QString selected = selectedFilter;
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selected.isEmpty() ? nullptr : &selected);
}

QString QtDialogs::existingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QString QtDialogs::text(QWidget* parent, const QString& title, const QString& label, const QString& initial, bool* ok)
{
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, ok);
}

int QtDialogs::exec(QDialog* dialog) { return dialog ? dialog->exec() : QDialog::Rejected; }

ScriptedDialogs::ScriptedDialogs() { setDialogs(this); }

ScriptedDialogs::~ScriptedDialogs()
{
    if (&dialogs() == this)
        setDialogs(nullptr);
}

QMessageBox::StandardButton ScriptedDialogs::message(QMessageBox::Icon icon, QWidget*, const QString& title,
                                                     const QString& text, QMessageBox::StandardButtons,
                                                     QMessageBox::StandardButton defaultButton)
{
    asked.append({QStringLiteral("message"), icon, title, text, QString()});
    return takeNext(buttons, defaultButton);
}

int ScriptedDialogs::choice(QMessageBox::Icon icon, QWidget*, const QString& title, const QString& text,
                            const QStringList& buttonTexts, int)
{
    asked.append({QStringLiteral("choice"), icon, title, text, buttonTexts.join(QLatin1Char('|'))});
    return takeNext(choices, -1);
}

QString ScriptedDialogs::openFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter)
{
    asked.append({QStringLiteral("open"), QMessageBox::NoIcon, caption, dir, filter});
    return takeNext(paths, QString());
}

QStringList ScriptedDialogs::openFileNames(QWidget*, const QString& caption, const QString& dir, const QString& filter)
{
    asked.append({QStringLiteral("openMany"), QMessageBox::NoIcon, caption, dir, filter});
    return takeNext(pathLists, QStringList());
}

QString ScriptedDialogs::saveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter,
                                      const QString& selectedFilter)
{
    asked.append({QStringLiteral("save"), QMessageBox::NoIcon, caption, dir, filter});
    lastSelectedFilter = selectedFilter;
    return takeNext(paths, QString());
}

QString ScriptedDialogs::existingDirectory(QWidget*, const QString& caption, const QString& dir)
{
    asked.append({QStringLiteral("dir"), QMessageBox::NoIcon, caption, dir, QString()});
    return takeNext(paths, QString());
}

QString ScriptedDialogs::text(QWidget*, const QString& title, const QString& label, const QString& initial, bool* ok)
{
    asked.append({QStringLiteral("text"), QMessageBox::NoIcon, title, label, initial});
    const auto answer = takeNext(texts, {initial, false});
    if (ok)
        *ok = answer.second;
    return answer.second ? answer.first : initial;
}

int ScriptedDialogs::exec(QDialog* dialog)
{
    asked.append({QStringLiteral("exec"), QMessageBox::NoIcon, dialog ? dialog->windowTitle() : QString(), QString(),
                  QString()});
    const auto handler = takeNext(handlers, {});
    return handler ? handler(dialog) : QDialog::Rejected;
}
