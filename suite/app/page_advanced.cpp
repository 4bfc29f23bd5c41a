// Option page: advanced engine options, one row per entry of the advanced option table.
#include "app/mainwindow.h"
#include "engine/advanced_options.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

QWidget* MainWindow::buildAdvancedPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    const auto table = advancedOptionTable();
    for (int category = 0; category < AdvancedOption::kCategoryCount; ++category) {
        // Engine option words and their group titles stay as they are in every language. A
        // title's '&' would mark a shortcut ("Stereo & EQ" showed an underlined blank).
        QString title = QString::fromLatin1(advancedCategoryName(category));
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto* box = new QGroupBox(title);
        auto* form = new QFormLayout(box);
        for (const AdvancedOption& option : table) {
            if (option.category != category)
                continue;
            const QString flag = QString::fromLatin1(option.flag);
            const QString tip = QString::fromUtf8(option.toolTip);
            auto* row = new QWidget(box);
            auto* h = new QHBoxLayout(row);
            h->setContentsMargins(0, 0, 0, 0);
            // An option word reads left to right in a right-to-left window too: a leading mark makes
            // "--dehum" show as that rather than "dehum--".
            auto* check = new QCheckBox(QGuiApplication::isRightToLeft() ? QChar(0x200E) + flag : flag);
            check->setToolTip(tip);
            h->addWidget(check);
            QLineEdit* edit = nullptr;
            if (option.kind != AdvancedOption::Switch) {
                edit = new QLineEdit(QString::fromLatin1(option.defaultText));
                edit->setMaximumWidth(140);
                edit->setToolTip(tip);
                edit->setEnabled(false);
                QObject::connect(check, &QCheckBox::toggled, edit, &QLineEdit::setEnabled);
                h->addWidget(edit);
            }
            auto* note = new QLabel(tip);
            note->setWordWrap(true);
            note->setStyleSheet(QStringLiteral("color: palette(mid); font-size: 10px;"));
            h->addWidget(note, 1);
            form->addRow(row);
            AdvancedRowWidgets& record = advancedWidgets[flag];
            record.check = check;
            record.edit = edit;
        }
        v->addWidget(box);
    }
    v->addStretch(1);
    return page;
}
