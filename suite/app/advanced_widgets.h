// The advanced page's rows by option text.
#pragma once

#include <QMap>
#include <QString>

class QCheckBox;
class QLineEdit;

struct AdvancedRowWidgets {
    QCheckBox* check = nullptr;
    QLineEdit* edit = nullptr;  // null for an option without a value
};

// Ordered by option text: the options are collected in that order, whatever order the page
// shows them in.
using AdvancedWidgetMap = QMap<QString, AdvancedRowWidgets>;
