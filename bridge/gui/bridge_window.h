// Farlink's only window: a frameless dark window that receives a player's stream with the receiver core,
// shows the stream, the device and the counters, and keeps its options.
#pragma once

#include "receive_control.h"
#include "rx_rules.h"
#include "self_test_mode.h"
#include "tray_icon.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class MprisOverlay;
class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;

class StatusCard;

class BridgeWindow : public QWidget, private ReceiveView {
    Q_OBJECT

public:
    BridgeWindow();
    ~BridgeWindow() override;

    // The receive control's start, stop and the orderly quit.
    void startRx() { receive.start(); }
    void stopRx() { receive.stop(); }
    void quitApp();
    void showBanner(const QString& text, bool isAsio, bool isExclusive);
    void showPortBanner(const QString& line);

    void refreshStatus();
    void loadSettings();
    void saveSettings();
    void onNameEdited(const QString& text);
    void refreshDevices();

    void setupTray();
    void onAutostartToggled(bool on);
    void onUseTrayToggled(bool on);
    void showNormalRaised();

    void initMediaControls();
    void updateMediaControls(const std::string& title, const std::string& artist, const std::string& album,
                             bool playing);

    void toggleAdvanced(bool open);
    QString announceName() const override;
    void onLanguageChosen(int index);
    void updateAddressHint();
    static QString localAddresses();

    void appendLog(const QString& line) override;

    // The information box of the language choice; tests replace it so that nothing blocks.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> showInformation;

    // ---- State (read by the tests).
    ReceiveControl receive{*this};
    bool quitting = false;
    bool dragging = false;
    bool loadingSettings = false;
    int dragOffsetX = 0;
    int dragOffsetY = 0;
    int collapsedHeight = 0;
    uint64_t lastInFrames = 0;
    QTimer statusTimer;
    FarlinkTray tray{this, trayActions()};
    std::unique_ptr<MprisOverlay> mediaControls;
    QString lastMediaTitle;

    // ---- Widgets.
    QFrame* header = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* content = nullptr;  // everything under the header, in the scroll area
    QFrame* mainCard = nullptr;
    QLabel* dotLabel = nullptr;
    QLabel* heroLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLabel* statusLine = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* stopButton = nullptr;
    QPushButton* advancedButton = nullptr;
    QFrame* banner = nullptr;
    QLabel* bannerText = nullptr;
    QPushButton* wasapiButton = nullptr;
    QPushButton* changePortButton = nullptr;
    QPushButton* sharedButton = nullptr;
    QPushButton* changeDeviceButton = nullptr;
    QFrame* advancedCard = nullptr;
    QSpinBox* portSpin = nullptr;
    QLabel* addressLabel = nullptr;
    QSpinBox* bufferSpin = nullptr;
    QComboBox* backendCombo = nullptr;
    QCheckBox* exclusiveCheck = nullptr;
    QComboBox* bitsCombo = nullptr;
    QComboBox* langCombo = nullptr;
    QCheckBox* autostartCheck = nullptr;
    QCheckBox* autoRxCheck = nullptr;
    QCheckBox* useTrayCheck = nullptr;
    QComboBox* deviceCombo = nullptr;
    QPushButton* refreshButton = nullptr;
    StatusCard* statusCard = nullptr;
    QPlainTextEdit* logView = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static std::pair<QFrame*, QVBoxLayout*> makeCard(const QString& title);
    QFormLayout* buildAdvancedForm();
    void buildMainCard();
    void buildBanner();
    void connectBannerButtons();
    void setDotColor(const char* color);
    // The height everything under the header asks for at the window's width, with the header.
    int fittingHeight() const;
    // Fits the height to the content (at least `least`), never beyond the screen's available height.
    void refit(int least);
    void setRxWidgetsEnabled(bool enabled);
    void selectDefaultEndpoint();

    TrayActions trayActions();

    // ReceiveView.
    ReceiveRequest receiveRequest() const override;
    void showReceiving(const QString& deviceString) override;
    void showStopped() override;
    void showStartFailed() override;
    void showRxBanner(const RxLineVerdict& verdict, const QString& line) override;
    void hideRxBanner() override;
    void receiveStarted() override { saveSettings(); }
};
