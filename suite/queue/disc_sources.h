// Disc sources: the engine URL of a drive or image, and the items the engine finds on it.
#pragma once

#include <QList>
#include <QString>

struct DiscItem {
    QString text;  // what the dialog shows
    QString url;   // what the queue converts
};

// The engine URL of a source text: URLs unchanged, .cue / .bin / .img / .iso / .udf images by
// their extension, anything else a drive.
QString discSourceUrl(const QString& text);

// Asks the engine library what the source holds. False with a text for the user when the engine
// fails or finds nothing convertible.
bool listDiscContents(const QString& sourceText, QList<DiscItem>& items, QString& errorText);

// The library function behind listDiscContents (qarn_engine_disc_list unless replaced; null
// restores it).
using DiscListFn = int (*)(const char* url, char* buffer, int size);
void setDiscListFunction(DiscListFn fn);
