// The messages of a Qt translation file (.ts), as the translation gates and the program tests read them.
#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type;  // empty for a finished translation, else "unfinished", "vanished" or "obsolete"
};

// Every message of the file in order; a file that cannot be read or parsed is a test failure.
inline std::vector<TsMessage> readTsMessages(const QString& path) {
    std::vector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("context"))
            context.clear();
        else if (name == QLatin1String("name") && context.isEmpty())
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            current = TsMessage{context, {}, {}, {}};
        else if (name == QLatin1String("source"))
            current.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.push_back(current);
        }
    }
    if (xml.hasError()) ADD_FAILURE() << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}
