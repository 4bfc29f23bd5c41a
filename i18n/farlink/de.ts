<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>BridgeWindow</name>
    <message>
        <source>写自启动项失败(权限?)</source>
        <translation>Autostart-Eintrag konnte nicht geschrieben werden (Rechte?)</translation>
    </message>
    <message>
        <source>写注册表失败(权限?)</source>
        <translation>Registrierung konnte nicht geschrieben werden (Rechte?)</translation>
    </message>
    <message>
        <source>QARN 输出桥 · 接收端（输出机）</source>
        <translation>QARN Ausgabebrücke · Empfänger (Ausgaberechner)</translation>
    </message>
    <message>
        <source>QARN 输出桥</source>
        <translation>QARN Ausgabebrücke</translation>
    </message>
    <message>
        <source>接收端 · 输出机</source>
        <translation>Empfänger · Ausgaberechner</translation>
    </message>
    <message>
        <source>最小化（关窗口 = 收起到托盘）</source>
        <translation>Minimieren (Fenster schließen = in den Infobereich)</translation>
    </message>
    <message>
        <source>收到托盘（托盘右键可退出）</source>
        <translation>In den Infobereich verschoben (Rechtsklick auf das Symbol zum Beenden)</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Empfangsport</translation>
    </message>
    <message>
        <source>本机地址</source>
        <translation>Lokale Adresse</translation>
    </message>
    <message>
        <source>抖动缓冲</source>
        <translation>Jitter-Puffer</translation>
    </message>
    <message>
        <source>自动（平台默认）</source>
        <translation>Auto (Plattformstandard)</translation>
    </message>
    <message>
        <source>ASIO（Windows，需装驱动）</source>
        <translation>ASIO (Windows, Treiber nötig)</translation>
    </message>
    <message>
        <source>后端</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>独占（直出）</source>
        <translation>Exklusiv (direkt)</translation>
    </message>
    <message>
        <source>自动（源位深，不行降 16）</source>
        <translation>Auto (Quell-Bittiefe, sonst 16 Bit)</translation>
    </message>
    <message>
        <source>输出位深</source>
        <translation>Ausgabe-Bittiefe</translation>
    </message>
    <message>
        <source>界面语言（与播放器/打包器共用同一个设置）; 改完重启输出桥生效。</source>
        <translation>Oberflächensprache (gemeinsam mit Player/Packer); wirkt nach Neustart der Ausgabebrücke.</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Mit System starten</translation>
    </message>
    <message>
        <source>启动后自动开始接收</source>
        <translation>Beim Start empfangen</translation>
    </message>
    <message>
        <source>使用系统托盘（关窗口时收起到托盘）</source>
        <translation>Infobereich (Schließen = ausblenden)</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Geräte aktualisieren</translation>
    </message>
    <message>
        <source>汇聚设备</source>
        <translation>Ausgabegerät</translation>
    </message>
    <message>
        <source>未接收</source>
        <translation>Kein Empfang</translation>
    </message>
    <message>
        <source>房间名</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>例如：客厅-DAC（留空 = 本机计算机名）</source>
        <translation>z. B. Wohnzimmer-DAC (leer = Computername)</translation>
    </message>
    <message>
        <source>开始接收</source>
        <translation>Empfang starten</translation>
    </message>
    <message>
        <source>停止接收</source>
        <translation>Empfang stoppen</translation>
    </message>
    <message>
        <source>高级设置 ▾</source>
        <translation>Erweitert ▾</translation>
    </message>
    <message>
        <source>改用 WASAPI</source>
        <translation>Zu WASAPI wechseln</translation>
    </message>
    <message>
        <source>换一个端口</source>
        <translation>Anderen Port wählen</translation>
    </message>
    <message>
        <source>改用共享通道</source>
        <translation>Freigegeben nutzen</translation>
    </message>
    <message>
        <source>换设备</source>
        <translation>Gerät wechseln</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>会话 / 格式</source>
        <translation>Sitzung / Format</translation>
    </message>
    <message>
        <source>设备实际容器</source>
        <translation>Container am Gerät</translation>
    </message>
    <message>
        <source>接收 / 播出（帧）</source>
        <translation>Empfangen / gespielt (Frames)</translation>
    </message>
    <message>
        <source>丢帧 / 溢出 / 欠载</source>
        <translation>Verworfen / Überlauf / Unterlauf</translation>
    </message>
    <message>
        <source>时钟修正</source>
        <translation>Taktkorrektur</translation>
    </message>
    <message>
        <source>（尚未打开）</source>
        <translation>(noch nicht geöffnet)</translation>
    </message>
    <message>
        <source>高级设置 ▴</source>
        <translation>Erweitert ▴</translation>
    </message>
    <message>
        <source>[界面] 语言已保存: %1 —— 重启输出桥后生效</source>
        <translation>[Oberfläche] Sprache gespeichert: %1 – wirkt nach Neustart der Ausgabebrücke</translation>
    </message>
    <message>
        <source>语言已保存，重启输出桥后生效。</source>
        <translation>Sprache gespeichert. Wirkt nach Neustart der Ausgabebrücke.</translation>
    </message>
    <message>
        <source>%1    （在运算机上填：%2:%3）</source>
        <translation>%1    (am Verarbeitungsrechner: %2:%3)</translation>
    </message>
    <message>
        <source>无设备（只测通路，不出声）</source>
        <translation>Kein Gerät (nur Test, stumm)</translation>
    </message>
    <message>
        <source>[界面] 设备探测没有返回内容（库内 probe 失败或被拒）</source>
        <translation>[Oberfläche] Geräteabfrage lieferte nichts (interne Abfrage fehlgeschlagen oder abgelehnt)</translation>
    </message>
    <message>
        <source>[界面] ASIO 驱动 %1 个（来自 -list-asio；没有就是这台机器没装 ASIO）</source>
        <translation>[Oberfläche] ASIO-Treiber: %1 (aus -list-asio; keiner = auf diesem Rechner ist kein ASIO installiert)</translation>
    </message>
    <message>
        <source>[界面] 设备 %1 台（库内只读探测 %2）</source>
        <translation>[Oberfläche] Geräte: %1 (interne Nur-Lese-Abfrage %2)</translation>
    </message>
    <message>
        <source>[界面] 重新开始接收(设备沿用上一次打开的, 不重开)</source>
        <translation>[Oberfläche] Empfang neu gestartet (zuletzt geöffnetes Gerät beibehalten, nicht neu geöffnet)</translation>
    </message>
    <message>
        <source>[界面] 重新开始失败, 改为重新建立一次</source>
        <translation>[Oberfläche] Neustart fehlgeschlagen, Empfänger wird neu erstellt</translation>
    </message>
    <message>
        <source>启动失败（看日志）</source>
        <translation>Start fehlgeschlagen (siehe Protokoll)</translation>
    </message>
    <message>
        <source>正在接收</source>
        <translation>Empfang läuft</translation>
    </message>
    <message>
        <source>[界面] 局域网广播起不来(UDP 7401 绑定失败或被占用) —— 播放器「扫描局域网」将找不到这台, 只能手填地址</source>
        <translation>[Oberfläche] LAN-Ankündigung kann nicht starten (UDP 7401 nicht bindbar oder belegt) – „LAN durchsuchen“ im Player findet diesen Rechner nicht, die Adresse muss von Hand eingetragen werden</translation>
    </message>
    <message>
        <source>[界面] 已停止（设备保持打开，再点开始可秒接）</source>
        <translation>[Oberfläche] Gestoppt (Gerät bleibt geöffnet, erneutes Starten empfängt sofort)</translation>
    </message>
    <message>
        <source>ASIO 驱动打不开（这台机器上没装好或初始化失败）。改用 WASAPI 现在就能出声；要 ASIO 请先装 ASIO4ALL 或修好驱动。</source>
        <translation>Der ASIO-Treiber lässt sich nicht öffnen (auf diesem Rechner nicht richtig installiert oder Initialisierung fehlgeschlagen). Mit WASAPI gibt es sofort Ton; für ASIO zuerst ASIO4ALL installieren oder den Treiber reparieren.</translation>
    </message>
    <message>
        <source>这台设备不支持独占（蓝牙/系统混音端点都是这样）。改用共享通道可以立即出声。</source>
        <translation>Dieses Gerät unterstützt keinen Exklusivmodus (bei Bluetooth- und Systemmixer-Endpunkten ist das so). Im freigegebenen Modus gibt es sofort Ton.</translation>
    </message>
    <message>
        <source>输出设备打不开：换一台设备，或先确认它没被别的程序占着。</source>
        <translation>Das Ausgabegerät lässt sich nicht öffnen: ein anderes Gerät wählen oder prüfen, ob es gerade von einem anderen Programm belegt wird.</translation>
    </message>
    <message>
        <source>端口被占用：另一个 Farlink 或别的程序占着它。换一个端口即可继续。</source>
        <translation>Port belegt: ein anderes Farlink oder ein anderes Programm nutzt ihn. Mit einem anderen Port geht es weiter.</translation>
    </message>
    <message>
        <source>&#x3000;—— 独占不可用(蓝牙/系统混音端点), 已走共享通道</source>
        <translation> – exklusiv nicht verfügbar (Bluetooth-/Systemmixer-Endpunkt), freigegebener Modus aktiv</translation>
    </message>
    <message>
        <source>设备：%1</source>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <source>运算机：%1</source>
        <translation>Verarbeitungsrechner: %1</translation>
    </message>
    <message>
        <source>等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」</source>
        <translation>Warte auf den Verarbeitungsrechner… Dort: Ausgabegerät → „Ausgabebrücke“ → „%1“ wählen</translation>
    </message>
    <message>
        <source>正在接收 · %1</source>
        <translation>Empfang läuft · %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（输出机）</source>
        <translation>QARN Ausgabebrücke (Ausgaberechner)</translation>
    </message>
    <message>
        <source>显示窗口</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>接收中</source>
        <translation>Empfang läuft</translation>
    </message>
    <message>
        <source>[界面] 已开启：启动后自动开始接收</source>
        <translation>[Oberfläche] Ein: nach dem Start automatisch empfangen</translation>
    </message>
    <message>
        <source>[界面] 已关闭：启动后自动开始接收</source>
        <translation>[Oberfläche] Aus: nach dem Start automatisch empfangen</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[界面] 已启用系统托盘（关窗口=收起）</source>
        <translation>[Oberfläche] Infobereich aktiviert (Fenster schließen = nur ausblenden)</translation>
    </message>
    <message>
        <source>[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）</source>
        <translation>[Oberfläche] Infobereich deaktiviert (Fenster schließen = Programm beenden, Gerät wird freigegeben)</translation>
    </message>
    <message>
        <source>[界面] 开机自启动设置失败: %1</source>
        <translation>[Oberfläche] Autostart konnte nicht eingerichtet werden: %1</translation>
    </message>
    <message>
        <source>[界面] 已设置为开机自启动</source>
        <translation>[Oberfläche] Autostart eingerichtet</translation>
    </message>
    <message>
        <source>[界面] 已取消开机自启动</source>
        <translation>[Oberfläche] Autostart entfernt</translation>
    </message>
    <message>
        <source>已收起到托盘，仍在接收（右键托盘可退出）</source>
        <translation>In den Infobereich verschoben, Empfang läuft weiter (Rechtsklick auf das Symbol zum Beenden)</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 接收中 %1</source>
        <translation>QARN Ausgabebrücke (Empfänger) · Empfang %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 未接收</source>
        <translation>QARN Ausgabebrücke (Empfänger) · kein Empfang</translation>
    </message>
    <message>
        <source>[界面] 上次的输出设备「%1」现在不在列表里 —— 请重新选一台</source>
        <translation>[Oberfläche] Das letzte Ausgabegerät „%1“ ist nicht mehr in der Liste – bitte neu wählen</translation>
    </message>
    <message>
        <source>[界面] 已恢复上次设置 (端口 %1, 缓冲 %2 ms, 后端 %3, %4)</source>
        <translation>[Oberfläche] Vorige Einstellungen wiederhergestellt (Port %1, Puffer %2 ms, Backend %3, %4)</translation>
    </message>
    <message>
        <source>独占/直出</source>
        <translation>Exklusiv / direkt</translation>
    </message>
    <message>
        <source>共享通道</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>[界面] 接收端日志太多, 有 %1 行没有显示</source>
        <translation>[Oberfläche] Zu viele Protokollzeilen des Empfängers: %1 nicht angezeigt</translation>
    </message>
    <message>
        <source>已有别的程序的同名自启动项 %1, 没有改动它</source>
        <translation>Ein gleichnamiger Autostart-Eintrag %1 gehört einem anderen Programm; er bleibt unverändert</translation>
    </message>
</context>
</TS>
