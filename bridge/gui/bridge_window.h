// Farlink's only window: a frameless dark window that receives a player's stream with the receiver core,
// shows the stream, the device and the counters, and keeps its options.
#pragma once

#include "announcer.h"
#include "receiver.h"
#include "rx_rules.h"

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
class QSpinBox;
class QSystemTrayIcon;
class QVBoxLayout;

class BridgeWindow : public QWidget {
    Q_OBJECT

public:
    BridgeWindow();
    ~BridgeWindow() override;

    // Receive control (receive_control.cpp).
    void startRx();
    void onRxStarted(const QString& deviceString);
    void stopRx();
    void quitApp();
    // The receiver's log callback; any thread. `options`: what that receiver was started with.
    void onRxLogLine(const std::string& line, const RunningRxOptions& options);
    void showBanner(const QString& text, bool isAsio, bool isExclusive);
    void showPortBanner(const QString& line);

    // Status panel (status_panel.cpp).
    void refreshStatus();

    // Settings (window_settings.cpp).
    void loadSettings();
    void saveSettings();
    void onNameEdited(const QString& text);

    // Device list (device_list.cpp).
    void refreshDevices();

    // Tray icon and autostart (tray_icon.cpp).
    static QIcon appIcon();
    void setupTray();
    static QPixmap renderTrayFrame(int angle, int size);
    void onAutostartToggled(bool on);
    void onUseTrayToggled(bool on);
    void showNormalRaised();
    // The tray menu's "receiving" item and the animation follow the receiver.
    void setTrayReceiving(bool on, const QString& deviceString = QString());
    // Whether the desktop offers a tray; tests replace it before building a window.
    static std::function<bool()> systemTrayAvailable;

    // Media overlay (media_overlay.cpp).
    void initMediaControls();
    void updateMediaControls(const std::string& title, const std::string& artist, const std::string& album,
                             bool playing);

    void toggleAdvanced(bool open);
    QString announceName() const;
    void onLanguageChosen(int index);
    void updateAddressHint();
    static QString localAddresses();

    void appendLog(const QString& line);

    // The information box of the language choice; tests replace it so that nothing blocks.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> showInformation;

    // ---- State (read by the status panel, the settings and the tests).
    std::unique_ptr<qarn_bridge_rx::Receiver> receiver;
    qarn_bridge_rx::Announcer announcer;
    QString lastRxKey;
    bool receiving = false;
    bool quitting = false;
    bool dragging = false;
    bool loadingSettings = false;
    int dragOffsetX = 0;
    int dragOffsetY = 0;
    int collapsedHeight = 0;
    uint64_t lastInFrames = 0;
    QTimer statusTimer;
    QSystemTrayIcon* trayIcon = nullptr;
    QAction* trayReceivingAction = nullptr;
    QAction* trayAutoRxAction = nullptr;
    QTimer* trayAnimTimer = nullptr;
    int trayAngle = 0;
    std::unique_ptr<MprisOverlay> mediaControls;
    QString lastMediaTitle;

    // ---- Widgets.
    QFrame* header = nullptr;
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
    QLineEdit* addressEdit = nullptr;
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
    QFrame* statusCard = nullptr;
    QLabel* formatValue = nullptr;
    QLabel* containerValue = nullptr;
    QLabel* framesValue = nullptr;
    QLabel* lossValue = nullptr;
    QLabel* ppmValue = nullptr;
    QLabel* deviceLabel = nullptr;
    QPlainTextEdit* logView = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static std::pair<QFrame*, QVBoxLayout*> makeCard(const QString& title);
    static QLabel* makeValueLabel();
    QFormLayout* buildAdvancedForm();
    void buildMainCard();
    void buildBanner();
    void buildStatusCard();
    void connectBannerButtons();
    void setDotColor(const char* color);
    void setRxWidgetsEnabled(bool enabled);
    void selectDefaultEndpoint();
};

// True when the self-test variable is present in the environment (even empty).
bool bridgeSelfTestMode();
