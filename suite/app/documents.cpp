/*
 * Turns a static text into a window: the two public functions pass a document, a translated title
 * and a size to showDocument, which fetches the Markdown for the current interface language. The
 * language is read once, at opening, so an open window keeps its text.
 */
#include "app/documents.h"

#include "app/external_links.h"

#include "interface_language.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

void showDocument(QWidget* parent, Document document, const QString& title, int width, int height)
{
    // No pointer is kept: show() returns at once, and closing deletes the dialog together with the
    // browser and buttons, which its layout makes its children.
    auto* dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->resize(width, height);
    auto* browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("documentBrowser"));
    // Links are followed only through the click handler below: nothing navigates inside the
    // window, and only web addresses leave it.
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [](const QUrl& url) { openExternalLink(url); });
    browser->setMarkdown(QString::fromUtf8(documentMarkdown(document, uiLanguageTag())));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close has the reject role, so its click arrives as rejected.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(browser, 1);
    layout->addWidget(buttons);
    dialog->show();
}

}  // namespace

void showReferencesDialog(QWidget* parent)
{
    showDocument(parent, Document::References, QCoreApplication::translate("ReferencesGui", "参考标准"), 760, 560);
}

void showNoticesDialog(QWidget* parent)
{
    showDocument(parent, Document::Notices, QCoreApplication::translate("ThirdPartyGui", "源码许可"), 720, 560);
}
