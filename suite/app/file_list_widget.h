// The queue's list. It hands dropped audio files to onFilesDropped; the drop handling itself
// comes with the input queue.
#pragma once

#include <QListWidget>
#include <QStringList>

#include <functional>

class FileListWidget : public QListWidget {
public:
    explicit FileListWidget(QWidget* parent = nullptr) : QListWidget(parent) {}

    std::function<void(const QStringList&)> onFilesDropped;
};
