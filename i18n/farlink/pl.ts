<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>BridgeWindow</name>
    <message>
        <source>写自启动项失败(权限?)</source>
        <translation>Nie udało się zapisać wpisu autostartu (uprawnienia?)</translation>
    </message>
    <message>
        <source>写注册表失败(权限?)</source>
        <translation>Nie udało się zapisać rejestru (uprawnienia?)</translation>
    </message>
    <message>
        <source>QARN 输出桥 · 接收端（输出机）</source>
        <translation>QARN Mostek wyjściowy · Odbiornik (komputer wyjściowy)</translation>
    </message>
    <message>
        <source>QARN 输出桥</source>
        <translation>QARN Mostek wyjściowy</translation>
    </message>
    <message>
        <source>接收端 · 输出机</source>
        <translation>Odbiornik · komputer wyjściowy</translation>
    </message>
    <message>
        <source>最小化（关窗口 = 收起到托盘）</source>
        <translation>Minimalizuj (zamknięcie okna chowa do zasobnika)</translation>
    </message>
    <message>
        <source>收到托盘（托盘右键可退出）</source>
        <translation>Schowano do zasobnika (kliknij ikonę prawym przyciskiem, aby zakończyć)</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Port nasłuchu</translation>
    </message>
    <message>
        <source>本机地址</source>
        <translation>Adres lokalny</translation>
    </message>
    <message>
        <source>抖动缓冲</source>
        <translation>Bufor jittera</translation>
    </message>
    <message>
        <source>自动（平台默认）</source>
        <translation>Auto (domyślne platformy)</translation>
    </message>
    <message>
        <source>ASIO（Windows，需装驱动）</source>
        <translation>ASIO (Windows, wymaga sterownika)</translation>
    </message>
    <message>
        <source>后端</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>独占（直出）</source>
        <translation>Wyłączny (bezpośredni)</translation>
    </message>
    <message>
        <source>自动（源位深，不行降 16）</source>
        <translation>Auto (głębia źródła, awaryjnie 16)</translation>
    </message>
    <message>
        <source>输出位深</source>
        <translation>Głębia bitowa wyjścia</translation>
    </message>
    <message>
        <source>界面语言（与播放器/打包器共用同一个设置）; 改完重启输出桥生效。</source>
        <translation>Język interfejsu (wspólny z odtwarzaczem/pakowaczem); zmiana działa po ponownym uruchomieniu mostka.</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Uruchamiaj z systemem</translation>
    </message>
    <message>
        <source>启动后自动开始接收</source>
        <translation>Odbieraj od razu po uruchomieniu</translation>
    </message>
    <message>
        <source>使用系统托盘（关窗口时收起到托盘）</source>
        <translation>Użyj zasobnika systemowego (zamknięcie okna chowa je do zasobnika)</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Odśwież urządzenia</translation>
    </message>
    <message>
        <source>汇聚设备</source>
        <translation>Urządzenie wyjściowe</translation>
    </message>
    <message>
        <source>未接收</source>
        <translation>Nie odbiera</translation>
    </message>
    <message>
        <source>房间名</source>
        <translation>Nazwa pokoju</translation>
    </message>
    <message>
        <source>例如：客厅-DAC（留空 = 本机计算机名）</source>
        <translation>np. Salon-DAC (puste = nazwa komputera)</translation>
    </message>
    <message>
        <source>开始接收</source>
        <translation>Zacznij odbiór</translation>
    </message>
    <message>
        <source>停止接收</source>
        <translation>Zatrzymaj odbiór</translation>
    </message>
    <message>
        <source>高级设置 ▾</source>
        <translation>Zaawansowane ▾</translation>
    </message>
    <message>
        <source>改用 WASAPI</source>
        <translation>Przełącz na WASAPI</translation>
    </message>
    <message>
        <source>换一个端口</source>
        <translation>Użyj innego portu</translation>
    </message>
    <message>
        <source>改用共享通道</source>
        <translation>Przełącz na współdzielony</translation>
    </message>
    <message>
        <source>换设备</source>
        <translation>Zmień urządzenie</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>会话 / 格式</source>
        <translation>Sesja / format</translation>
    </message>
    <message>
        <source>设备实际容器</source>
        <translation>Faktyczny kontener urządzenia</translation>
    </message>
    <message>
        <source>接收 / 播出（帧）</source>
        <translation>Odebrane / odtworzone (ramki)</translation>
    </message>
    <message>
        <source>丢帧 / 溢出 / 欠载</source>
        <translation>Utracone / przepełnienia / niedobory</translation>
    </message>
    <message>
        <source>时钟修正</source>
        <translation>Korekcja zegara</translation>
    </message>
    <message>
        <source>（尚未打开）</source>
        <translation>(jeszcze nie otwarto)</translation>
    </message>
    <message>
        <source>高级设置 ▴</source>
        <translation>Zaawansowane ▴</translation>
    </message>
    <message>
        <source>[界面] 语言已保存: %1 —— 重启输出桥后生效</source>
        <translation>[interfejs] zapisano język: %1 —— zmiana działa po ponownym uruchomieniu mostka</translation>
    </message>
    <message>
        <source>语言已保存，重启输出桥后生效。</source>
        <translation>Zapisano język. Zmiana zadziała po ponownym uruchomieniu mostka wyjściowego.</translation>
    </message>
    <message>
        <source>%1    （在运算机上填：%2:%3）</source>
        <translation>%1    (wpisz na komputerze obliczeniowym: %2:%3)</translation>
    </message>
    <message>
        <source>无设备（只测通路，不出声）</source>
        <translation>Brak urządzenia (test toru, cisza)</translation>
    </message>
    <message>
        <source>[界面] 设备探测没有返回内容（库内 probe 失败或被拒）</source>
        <translation>[interfejs] Wykrywanie urządzeń nic nie zwróciło (probe w bibliotece nie powiódł się lub został odrzucony)</translation>
    </message>
    <message>
        <source>[界面] ASIO 驱动 %1 个（来自 -list-asio；没有就是这台机器没装 ASIO）</source>
        <translation>[interfejs] Sterowniki ASIO: %1 (z -list-asio; brak oznacza, że ASIO nie jest zainstalowane)</translation>
    </message>
    <message>
        <source>[界面] 设备 %1 台（库内只读探测 %2）</source>
        <translation>[interfejs] Urządzenia: %1 (wykrywanie w bibliotece tylko do odczytu %2)</translation>
    </message>
    <message>
        <source>[界面] 重新开始接收(设备沿用上一次打开的, 不重开)</source>
        <translation>[interfejs] Wznowiono odbiór (z urządzeniem otwartym poprzednio, bez ponownego otwierania)</translation>
    </message>
    <message>
        <source>[界面] 重新开始失败, 改为重新建立一次</source>
        <translation>[interfejs] Wznowienie nie powiodło się, odbiornik zostanie utworzony od nowa</translation>
    </message>
    <message>
        <source>启动失败（看日志）</source>
        <translation>Błąd startu (zobacz dziennik)</translation>
    </message>
    <message>
        <source>正在接收</source>
        <translation>Odbiór trwa</translation>
    </message>
    <message>
        <source>[界面] 局域网广播起不来(UDP 7401 绑定失败或被占用) —— 播放器「扫描局域网」将找不到这台, 只能手填地址</source>
        <translation>[interfejs] Nie udało się uruchomić rozgłaszania w sieci LAN (nie można powiązać portu UDP 7401 lub jest zajęty) —— „Skanowanie LAN” w odtwarzaczu nie znajdzie tego komputera; wpisz jego adres ręcznie</translation>
    </message>
    <message>
        <source>[界面] 已停止（设备保持打开，再点开始可秒接）</source>
        <translation>[interfejs] Zatrzymano (urządzenie pozostaje otwarte, ponowny start łączy natychmiast)</translation>
    </message>
    <message>
        <source>ASIO 驱动打不开（这台机器上没装好或初始化失败）。改用 WASAPI 现在就能出声；要 ASIO 请先装 ASIO4ALL 或修好驱动。</source>
        <translation>Nie można otworzyć sterownika ASIO (nie jest poprawnie zainstalowany lub nie zainicjował się na tym komputerze). Przełączenie na WASAPI da dźwięk od razu; aby użyć ASIO, zainstaluj ASIO4ALL lub napraw sterownik.</translation>
    </message>
    <message>
        <source>这台设备不支持独占（蓝牙/系统混音端点都是这样）。改用共享通道可以立即出声。</source>
        <translation>To urządzenie nie obsługuje trybu wyłącznego (tak działają urządzenia Bluetooth i punkty końcowe miksera systemowego). Przełączenie na tryb współdzielony da dźwięk od razu.</translation>
    </message>
    <message>
        <source>输出设备打不开：换一台设备，或先确认它没被别的程序占着。</source>
        <translation>Nie można otworzyć urządzenia wyjściowego: wybierz inne urządzenie lub sprawdź, czy nie zajmuje go inny program.</translation>
    </message>
    <message>
        <source>端口被占用：另一个 Farlink 或别的程序占着它。换一个端口即可继续。</source>
        <translation>Port zajęty: używa go inny Farlink lub inny program. Wybierz inny port, aby kontynuować.</translation>
    </message>
    <message>
        <source>&#x3000;—— 独占不可用(蓝牙/系统混音端点), 已走共享通道</source>
        <translation> —— tryb wyłączny niedostępny (Bluetooth/punkt końcowy miksera systemowego), używany tryb współdzielony</translation>
    </message>
    <message>
        <source>设备：%1</source>
        <translation>Urządzenie: %1</translation>
    </message>
    <message>
        <source>运算机：%1</source>
        <translation>Komputer obliczeniowy: %1</translation>
    </message>
    <message>
        <source>等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」</source>
        <translation>Oczekiwanie na komputer obliczeniowy… Na nim: Urządzenie wyjściowe → „Mostek wyjściowy” → wybierz „%1”</translation>
    </message>
    <message>
        <source>正在接收 · %1</source>
        <translation>Odbiór trwa · %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（输出机）</source>
        <translation>QARN Mostek wyjściowy (komputer wyjściowy)</translation>
    </message>
    <message>
        <source>显示窗口</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>接收中</source>
        <translation>Odbiór trwa</translation>
    </message>
    <message>
        <source>[界面] 已开启：启动后自动开始接收</source>
        <translation>[interfejs] Włączono: odbieraj od razu po uruchomieniu</translation>
    </message>
    <message>
        <source>[界面] 已关闭：启动后自动开始接收</source>
        <translation>[interfejs] Wyłączono: odbieraj od razu po uruchomieniu</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>[界面] 已启用系统托盘（关窗口=收起）</source>
        <translation>[interfejs] Włączono zasobnik systemowy (zamknięcie okna tylko je chowa)</translation>
    </message>
    <message>
        <source>[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）</source>
        <translation>[interfejs] Wyłączono zasobnik systemowy (zamknięcie okna kończy program i zwalnia urządzenie)</translation>
    </message>
    <message>
        <source>[界面] 开机自启动设置失败: %1</source>
        <translation>[interfejs] Nie udało się ustawić autostartu: %1</translation>
    </message>
    <message>
        <source>[界面] 已设置为开机自启动</source>
        <translation>[interfejs] Włączono uruchamianie z systemem</translation>
    </message>
    <message>
        <source>[界面] 已取消开机自启动</source>
        <translation>[interfejs] Wyłączono uruchamianie z systemem</translation>
    </message>
    <message>
        <source>已收起到托盘，仍在接收（右键托盘可退出）</source>
        <translation>Schowano do zasobnika, odbiór trwa (kliknij ikonę prawym przyciskiem, aby zakończyć)</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 接收中 %1</source>
        <translation>QARN Mostek wyjściowy (odbiornik) · odbiór %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 未接收</source>
        <translation>QARN Mostek wyjściowy (odbiornik) · nie odbiera</translation>
    </message>
    <message>
        <source>[界面] 上次的输出设备「%1」现在不在列表里 —— 请重新选一台</source>
        <translation>[interfejs] Ostatniego urządzenia wyjściowego „%1” nie ma teraz na liście —— wybierz je ponownie</translation>
    </message>
    <message>
        <source>[界面] 已恢复上次设置 (端口 %1, 缓冲 %2 ms, 后端 %3, %4)</source>
        <translation>[interfejs] Przywrócono poprzednie ustawienia (port %1, bufor %2 ms, backend %3, %4)</translation>
    </message>
    <message>
        <source>独占/直出</source>
        <translation>Wyłączny / bezpośredni</translation>
    </message>
    <message>
        <source>共享通道</source>
        <translation>Współdzielony</translation>
    </message>
    <message>
        <source>[界面] 接收端日志太多, 有 %1 行没有显示</source>
        <translation>[interfejs] Za dużo wierszy dziennika odbiornika: nie pokazano %1</translation>
    </message>
    <message>
        <source>已有别的程序的同名自启动项 %1, 没有改动它</source>
        <translation>Istnieje już wpis autostartu o tej nazwie (%1) należący do innego programu; nie został zmieniony</translation>
    </message>
</context>
</TS>
