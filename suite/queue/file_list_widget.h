// The queue's list: accepts drops of files and folders and hands the audio files among them to
// onFilesDropped. Rows are neither dragged out nor moved.
#pragma once

#include <QListWidget>
#include <QStringList>

#include <functional>

class FileListWidget : public QListWidget {
public:
    explicit FileListWidget(QWidget* parent = nullptr);
    ~FileListWidget() override;

    std::function<void(const QStringList&)> onFilesDropped;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
