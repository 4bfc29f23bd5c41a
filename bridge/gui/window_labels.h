// The labels every part of the window builds: styled by object name, outside text never read as markup.
#pragma once

#include <QLabel>
#include <QString>

inline QLabel* namedLabel(const QString& text, const char* objectName)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

// Labels that show outside text (device names, sender, room name, log lines) never read it as markup.
inline QLabel* plainLabel(const QString& text, const char* objectName)
{
    QLabel* label = namedLabel(text, objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}
