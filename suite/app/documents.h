// The two reader windows of static documents: the standards and literature the product rests on,
// and the licence notices of the components its builds use. Each comes in Chinese, English and
// Polish and is shown in the one that fits the interface language.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

enum class Document { References, Notices };

// The Markdown text (UTF-8) for a language tag "zh", "pl" or "en"; English for any other tag.
QByteArray documentMarkdown(Document document, const QString& tag);

// Each call opens one more window, not modal, deleted when closed.
void showReferencesDialog(QWidget* parent);
void showNoticesDialog(QWidget* parent);
