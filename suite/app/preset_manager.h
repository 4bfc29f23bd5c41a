// The preset manager: the presets of the search folders in a list, loaded into the window,
// deleted, or the window's current options saved as a new one.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>

class MainWindow;
class QListWidget;
class QPushButton;

class PresetManagerDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit PresetManagerDialog(MainWindow& window);

    void refreshPresetList();
    // The file of the current row, looked up afresh; empty without a current row or a file.
    QString selectedPresetPath() const;
    void loadSelectedPreset();
    void deleteSelectedPreset();
    void savePresetAs();

    QListWidget* presetList = nullptr;
    QPushButton* loadBtn = nullptr;
    QPushButton* deleteBtn = nullptr;
    QPushButton* saveBtn = nullptr;
    QPushButton* closeBtn = nullptr;

private:
    MainWindow& window;
};
