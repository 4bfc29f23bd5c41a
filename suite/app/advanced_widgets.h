// The advanced page's rows by option text, kept in the order the page built them.
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;

struct AdvancedRowWidgets {
    QCheckBox* check = nullptr;
    QLineEdit* edit = nullptr;  // null for an option without a value
};

class AdvancedWidgetMap {
public:
    using Entry = std::pair<QString, AdvancedRowWidgets>;

    // The record of `option`, appended empty when missing.
    AdvancedRowWidgets& operator[](const QString& option)
    {
        for (Entry& entry : entries)
            if (entry.first == option)
                return entry.second;
        entries.emplace_back(option, AdvancedRowWidgets{});
        return entries.back().second;
    }

    // The record of `option`, or an empty one.
    AdvancedRowWidgets value(const QString& option) const
    {
        for (const Entry& entry : entries)
            if (entry.first == option)
                return entry.second;
        return {};
    }

    bool contains(const QString& option) const
    {
        for (const Entry& entry : entries)
            if (entry.first == option)
                return true;
        return false;
    }

    QStringList keys() const
    {
        QStringList out;
        for (const Entry& entry : entries)
            out << entry.first;
        return out;
    }

    qsizetype size() const { return qsizetype(entries.size()); }
    bool isEmpty() const { return entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};
