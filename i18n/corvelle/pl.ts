<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EngineSession</name>
    <message>
        <source>已有进程内任务在运行, 本任务改用子进程: %1</source>
        <translation>Zadanie w procesie już działa; to zadanie użyje podprocesu: %1</translation>
    </message>
    <message>
        <source>已有进程内任务在运行, 且找不到可用的子进程程序</source>
        <translation>Zadanie w procesie już działa i nie znaleziono programu dla podprocesu</translation>
    </message>
    <message>
        <source>进程内会话起不来 (rc=%1)</source>
        <translation>nie udało się uruchomić sesji w procesie (rc=%1)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(引擎没有返回内容)</source>
        <translation>(silnik nic nie zwrócił)</translation>
    </message>
    <message>
        <source>正在取值… (库内直调, 不启动外部程序)
</source>
        <translation>Odczytywanie… (w bibliotece, bez zewnętrznych programów)
</translation>
    </message>
    <message>
        <source>关于 / 诊断</source>
        <translation>O programie / diagnostyka</translation>
    </message>
    <message>
        <source>进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>W procesie (wywołuje qarn_engine_core bezpośrednio, bez uruchamiania QarnEngine.exe)</translation>
    </message>
    <message>
        <source>独立进程 (启动 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)</source>
        <translation>Osobny proces (uruchamia QarnEngine.exe; wybrany przez QARN_GUI_INPROC=0)</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具
运行方式: %1
下面的查询都直接在库内完成, 不启动任何外部程序; 结果是异步回来的, 点完可以继续操作界面。</source>
        <translation>Corvelle — narzędzie do konwersji audio
Tryb działania: %1
Poniższe zapytania wykonują się wewnątrz biblioteki, bez uruchamiania zewnętrznych programów; wyniki wracają asynchronicznie, więc można dalej korzystać z okna.</translation>
    </message>
    <message>
        <source>点下面任一按钮看引擎的回答</source>
        <translation>Kliknij dowolny przycisk poniżej, aby zobaczyć odpowiedź silnika</translation>
    </message>
    <message>
        <source>引擎版本 (--version)</source>
        <translation>Wersja silnika (--version)</translation>
    </message>
    <message>
        <source>列出音频设备 (--list-devices)</source>
        <translation>Lista urządzeń audio (--list-devices)</translation>
    </message>
    <message>
        <source>命令行帮助 (在线文档)</source>
        <translation>Pomoc wiersza poleceń (dokumentacja online)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>── 引擎日志 (末尾 %1 行): %2 ──</source>
        <translation>── Dziennik silnika (ostatnie wiersze: %1): %2 ──</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具</source>
        <translation>Corvelle — narzędzie do konwersji audio</translation>
    </message>
    <message>
        <source>参数保存位置: %1</source>
        <translation>Plik ustawień: %1</translation>
    </message>
    <message>
        <source>引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>Rdzeń silnika: w procesie (wywołuje qarn_engine_core bezpośrednio, bez uruchamiania QarnEngine.exe)</translation>
    </message>
    <message>
        <source>找到 QarnEngine (音频转换引擎): %1</source>
        <translation>Znaleziono QarnEngine (silnik konwersji audio): %1</translation>
    </message>
    <message>
        <source>警告: 未找到 QarnEngine — 转换功能不可用。请将其放在程序同目录、或加入 PATH。</source>
        <translation>Ostrzeżenie: nie znaleziono QarnEngine — konwersja niedostępna. Umieść go obok tego programu lub dodaj do PATH.</translation>
    </message>
    <message>
        <source>未找到 QarnEngine</source>
        <translation>Nie znaleziono QarnEngine</translation>
    </message>
    <message>
        <source>基本参数</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>均衡器</source>
        <translation>Korektor</translation>
    </message>
    <message>
        <source>空间与音调</source>
        <translation>Przestrzeń &amp;&amp; barwa</translation>
    </message>
    <message>
        <source>声道</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>添加文件…</source>
        <translation>Dodaj pliki…</translation>
    </message>
    <message>
        <source>添加目录…</source>
        <translation>Dodaj folder…</translation>
    </message>
    <message>
        <source>添加光盘/镜像…</source>
        <translation>Dodaj płytę…</translation>
    </message>
    <message>
        <source>从音频 CD（光驱，或 .bin/.cue 镜像）或数据盘镜像（含 WAV/AIFF/FLAC 的 .iso）取音频
DSD 通路与普通文件完全相同（引擎用同样的读取器）</source>
        <translation>Pobiera dźwięk z płyty Audio CD (napęd lub obraz .bin/.cue) albo z obrazu płyty z danymi (.iso z WAV/AIFF/FLAC)
tor DSD jest taki sam jak dla zwykłych plików (silnik używa tych samych czytników)</translation>
    </message>
    <message>
        <source>移除选中</source>
        <translation>Usuń wybrane</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>波形/频谱预览…</source>
        <translation>Fala/widmo…</translation>
    </message>
    <message>
        <source>逐轨预设…</source>
        <translation>Presety ścieżek…</translation>
    </message>
    <message>
        <source>给队列里的每个文件单独指定预设
预设只改编码/DSP 参数；输出目录/格式和标签仍取自面板</source>
        <translation>Przypisz każdemu plikowi w kolejce własny preset
Preset zmienia tylko parametry kodowania/DSP; folder/format wyjściowy i tagi nadal pochodzą z panelu</translation>
    </message>
    <message>
        <source>0 个文件</source>
        <translation>Pliki: 0</translation>
    </message>
    <message>
        <source>支持拖入音频文件或文件夹</source>
        <translation>Przeciągnij tu pliki audio lub foldery</translation>
    </message>
    <message>
        <source>输出文件:</source>
        <translation>Plik wyjściowy:</translation>
    </message>
    <message>
        <source>输出 .dsf / .dff 文件</source>
        <translation>Plik wyjściowy .dsf / .dff</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>外部解码库:</source>
        <translation>Zewn. biblioteka dekodera:</translation>
    </message>
    <message>
        <source>未设置（m4a/AAC/MP3/DTS/APE 需要它才能转换；%1）</source>
        <translation>Nie ustawiono (potrzebna do konwersji m4a/AAC/MP3/DTS/APE; %1)</translation>
    </message>
    <message>
        <source>由你自行提供的解码库（插件 ABI 或裸 ffmpeg）。本程序不捆绑、也不链接任何第三方解码器；
选定后，每次转换都带 -ext-decoder &lt;路径&gt; 运行。</source>
        <translation>Biblioteka dekodera dostarczona przez Ciebie (ABI wtyczki lub samo ffmpeg). Ten program nie dołącza ani nie linkuje żadnego zewnętrznego dekodera;
po wybraniu każda konwersja jest uruchamiana z -ext-decoder &lt;ścieżka&gt;.</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>输出目录:</source>
        <translation>Folder wyjściowy:</translation>
    </message>
    <message>
        <source>留空 = 用上面的输出文件; 填了就按命名模板给每个输入算输出文件名</source>
        <translation>Puste = użyj pliku wyjściowego powyżej; jeśli ustawiony, nazwa każdego wyjścia powstaje z szablonu nazw</translation>
    </message>
    <message>
        <source>批量输出: 所有输入写进这个目录, 文件名由下面的命名模板算</source>
        <translation>Wyjście wsadowe: wszystkie wejścia trafiają do tego folderu, nazwy powstają z szablonu poniżej</translation>
    </message>
    <message>
        <source>浏览目录…</source>
        <translation>Wybierz folder…</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>Format wyjściowy:</translation>
    </message>
    <message>
        <source>输出目录模式下每个文件的扩展名 (引擎按扩展名认格式)</source>
        <translation>Rozszerzenie pliku w trybie folderu wyjściowego (silnik rozpoznaje format po rozszerzeniu)</translation>
    </message>
    <message>
        <source>命名模板:</source>
        <translation>Szablon nazw:</translation>
    </message>
    <message>
        <source>变量: {input} 输入文件名  {ext} 输出格式  {track} / {track:02} 队列序号  {artist} {title} 界面字段
留空 = {input}; 没有值的变量退回输入文件名; 模板里可以带子目录</source>
        <translation>Zmienne: {input} nazwa pliku wejściowego  {ext} format wyjściowy  {track} / {track:02} numer w kolejce  {artist} {title} pola interfejsu
Puste = {input}; zmienna bez wartości zastępowana jest nazwą pliku wejściowego; szablon może zawierać podfoldery</translation>
    </message>
    <message>
        <source>艺术家:</source>
        <translation>Wykonawca:</translation>
    </message>
    <message>
        <source>标签: DFF→COMT, DSF→ID3</source>
        <translation>Tagi: DFF→COMT, DSF→ID3</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>专辑:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>流派:</source>
        <translation>Gatunek:</translation>
    </message>
    <message>
        <source>年份:</source>
        <translation>Rok:</translation>
    </message>
    <message>
        <source>0 = 不写曲目号 (引擎只接受 1..998)</source>
        <translation>0 = bez numeru utworu (silnik przyjmuje tylko 1..998)</translation>
    </message>
    <message>
        <source>曲目号:</source>
        <translation>Utwór:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>写入标签的说明文字</source>
        <translation>Tekst zapisywany w tagu</translation>
    </message>
    <message>
        <source>从输入文件读取标签</source>
        <translation>Czytaj tagi z pliku wejściowego</translation>
    </message>
    <message>
        <source>传 --metadata-from-input: 输入文件自带的标签填补上面留空的字段
(上面填了的值优先, 绝不会被覆盖)</source>
        <translation>Przekazuje --metadata-from-input: tagi z pliku wejściowego uzupełniają pola pozostawione powyżej puste
(wartości wpisane powyżej mają pierwszeństwo i nigdy nie są nadpisywane)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Wyczyść dziennik</translation>
    </message>
    <message>
        <source>详细日志 (--verbose)</source>
        <translation>Szczegóły (--verbose)</translation>
    </message>
    <message>
        <source>给引擎加 --verbose: 日志从约 81 行增加到约 163 行 (实测)
(--quiet 实测只少 1 行, 所以不提供)</source>
        <translation>Dodaje --verbose do silnika: dziennik rośnie z ok. 81 do ok. 163 wierszy (zmierzone)
(--quiet usuwał w pomiarze tylko 1 wiersz, więc nie jest oferowany)</translation>
    </message>
    <message>
        <source>保留引擎日志（退出不删）</source>
        <translation>Zachowaj dziennik silnika</translation>
    </message>
    <message>
        <source>关（默认）：引擎日志写在系统临时目录里的一次性目录中，退出即清；
开：写到 %1 下并保留，便于把日志发给厂商排障。</source>
        <translation>Wył. (domyślnie): dziennik silnika trafia do jednorazowego folderu w systemowym folderze tymczasowym i jest usuwany przy wyjściu;
Wł.: jest zapisywany w %1 i zachowywany, aby można go było wysłać producentowi do diagnozy.</translation>
    </message>
    <message>
        <source>关于/诊断…</source>
        <translation>O programie/diagnostyka…</translation>
    </message>
    <message>
        <source>看引擎版本 / 列音频设备 / 显示引擎帮助</source>
        <translation>Pokaż wersję silnika / listę urządzeń audio / pomoc silnika</translation>
    </message>
    <message>
        <source>源码许可…</source>
        <translation>Licencje źródeł...</translation>
    </message>
    <message>
        <source>第三方组件与开源许可清单</source>
        <translation>Komponenty zewnętrzne i licencje open source</translation>
    </message>
    <message>
        <source>子进程: QarnEngine</source>
        <translation>Podproces: QarnEngine</translation>
    </message>
    <message>
        <source>本界面通过 QProcess 调用同目录/环境变量指定的 QarnEngine</source>
        <translation>To okno wywołuje QarnEngine (z tego samego folderu / wskazany zmienną środowiskową) przez QProcess</translation>
    </message>
    <message>
        <source>选择外部解码库</source>
        <translation>Wybierz zewnętrzną bibliotekę dekodera</translation>
    </message>
    <message>
        <source>动态库 (%1);;所有文件 (*)</source>
        <translation>Biblioteka współdzielona (%1);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>四声道模式: 重置声道数已自动设为 4</source>
        <translation>Tryb quad: liczbę kanałów do resetu ustawiono na 4</translation>
    </message>
    <message>
        <source>噪声本底分析</source>
        <translation>Analiza szumu tła</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「添加 PDF 报告」</source>
        <translation>Analiza szumu tła działa tylko z zaznaczonym raportem PDF
Włącz „Dodaj raport PDF”</translation>
    </message>
    <message>
        <source>启用均衡器 (--eq 频段 f,g,bw{单位})</source>
        <translation>Korektor włączony (--eq pasmo f,g,bw{jednostka})</translation>
    </message>
    <message>
        <source>禁用均衡器</source>
        <translation>Korektor wyłączony</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf &lt;mono|ms|stereo&gt;)</source>
        <translation>Włączanie dźwięku przestrzennego HRTF (--hrtf &lt;mono|ms|stereo&gt;)</translation>
    </message>
    <message>
        <source>禁用 HRTF 空间音频</source>
        <translation>Dźwięk przestrzenny HRTF wyłączony</translation>
    </message>
    <message>
        <source>启用环绕 (--surround delayMs mix side balance)</source>
        <translation>Włączanie surround (--surround delayMs mix side balance)</translation>
    </message>
    <message>
        <source>禁用环绕</source>
        <translation>Surround wyłączony</translation>
    </message>
    <message>
        <source>启用 DSRE (--dsre mix)</source>
        <translation>Włączanie DSRE (--dsre mix)</translation>
    </message>
    <message>
        <source>禁用 DSRE</source>
        <translation>DSRE wyłączone</translation>
    </message>
    <message>
        <source>启用混响 (--reverb 潮湿,过滤,淡入淡出,预延时,预延时混合,大小,混合比)</source>
        <translation>Pogłos włączony (--reverb mokry,filtr,zanik,predelay,miks predelay,rozmiar,miks)</translation>
    </message>
    <message>
        <source>禁用混响</source>
        <translation>Pogłos wyłączony</translation>
    </message>
    <message>
        <source>%1 个文件</source>
        <translation>Pliki: %1</translation>
    </message>
    <message>
        <source>DST 压缩</source>
        <translation>Kompresja DST</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出格式将自动更改为 DFF</source>
        <translation>Kompresja DST obsługuje tylko format DFF
Format wyjściowy zostanie automatycznie zmieniony na DFF</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出文件将自动更改为 DFF 格式</source>
        <translation>Kompresja DST obsługuje tylko format DFF
Plik wyjściowy zostanie automatycznie zmieniony na format DFF</translation>
    </message>
    <message>
        <source>启用 DST 压缩模式</source>
        <translation>Tryb kompresji DST włączony</translation>
    </message>
    <message>
        <source>禁用 DST 压缩模式</source>
        <translation>Tryb kompresji DST wyłączony</translation>
    </message>
    <message>
        <source>PCM 音频 (*.wav *.w64 *.flac);;所有文件 (*)</source>
        <translation>Dźwięk PCM (*.wav *.w64 *.flac);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>DSDIFF (*.dff);;DSD Stream (*.dsf);;所有文件 (*)</source>
        <translation>DSDIFF (*.dff);;DSD Stream (*.dsf);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>选择输出文件</source>
        <translation>Wybierz plik wyjściowy</translation>
    </message>
    <message>
        <source>设置输出文件: %1</source>
        <translation>Ustawiono plik wyjściowy: %1</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Wybierz folder wyjściowy</translation>
    </message>
    <message>
        <source>选择伴奏文件</source>
        <translation>Wybierz plik podkładu</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有文件 (*)</source>
        <translation>Pliki audio (*.wav *.flac *.aiff *.aif *.tta *.wv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>DSD 采样率:</source>
        <translation>Częstotliwość DSD:</translation>
    </message>
    <message>
        <source>输出基频</source>
        <translation>Bazowa częstotliwość wyjścia</translation>
    </message>
    <message>
        <source>自动 (跟随输入)</source>
        <translation>Auto (jak wejście)</translation>
    </message>
    <message>
        <source>44.1 kHz 族</source>
        <translation>Rodzina 44,1 kHz</translation>
    </message>
    <message>
        <source>48 kHz 族</source>
        <translation>Rodzina 48 kHz</translation>
    </message>
    <message>
        <source>目标 DSD 族 = 基频 × 过采样倍数。44.1k 族 → 2.8224 / 5.6448 / 11.2896 MHz;
48k 族 → 3.072 / 6.144 / 12.288 MHz。多数 DAC 只接受 44.1k 族 —— 选 48k 前先确认设备。
自动 = 不转换 (44.1k 的输入仍留在 44.1k 族)。</source>
        <translation>Docelowa rodzina DSD = częstotliwość bazowa × nadpróbkowanie. Rodzina 44.1k → 2.8224 / 5.6448 / 11.2896 MHz;
rodzina 48k → 3.072 / 6.144 / 12.288 MHz. Większość przetworników DAC przyjmuje tylko rodzinę 44.1k — sprawdź urządzenie przed wyborem 48k.
Auto = bez konwersji (wejście 44.1k pozostaje w rodzinie 44.1k).</translation>
    </message>
    <message>
        <source>Taps 数 (0=引擎默认):</source>
        <translation>Taps (0=domyślne silnika):</translation>
    </message>
    <message>
        <source>0=自动</source>
        <translation>0=Auto</translation>
    </message>
    <message>
        <source>0 = 自动: Remez 时引擎在 512-2048 之间选 (收敛包络以内); 窗口法时按采样率取 2 的幂 (DSD64=8192)。给 Remez 显式指定很大的 taps (如 8192) 会不收敛, 错误会如实报告。</source>
        <translation>0 = auto: przy Remez silnik wybiera 512-2048 (w granicach zbieżności); przy metodzie okna bierze potęgę dwójki zależną od częstotliwości (DSD64=8192). Jawne podanie Remezowi dużej liczby taps (np. 8192) nie zbiega się, a błąd jest uczciwie zgłaszany.</translation>
    </message>
    <message>
        <source>调制器:</source>
        <translation>Modulator:</translation>
    </message>
    <message>
        <source>单环 (NS, --order 9)</source>
        <translation>pojedyncza pętla (NS, --order 9)</translation>
    </message>
    <message>
        <source>单环: 传 --order 9 (旧默认); 实测带内比 SOS-EF NS15 高 11.4 dB</source>
        <translation>Pojedyncza pętla: przekazuje --order 9 (poprzednie domyślne); zmierzony szum w paśmie o 11.4 dB wyższy niż SOS-EF NS15</translation>
    </message>
    <message>
        <source>SOS cascade + error feedback, NS15 profile (引擎默认): 实测带内噪声比单环 NS9 低 11.4 dB</source>
        <translation>SOS cascade + error feedback, profil NS15 (domyślne silnika): zmierzony szum w paśmie o 11.4 dB niższy niż pojedyncza pętla NS9</translation>
    </message>
    <message>
        <source>CIFB 单环 9 阶: 探针 −162.7 dBFS, 但拓扑脆弱 —— 到 −6 dBFS 会退化到约 −31; 满幅素材请用 CRFB 或默认的 SOS-EF</source>
        <translation>CIFB, pojedyncza pętla 9. rzędu: sonda −162.7 dBFS, ale topologia jest krucha — przy −6 dBFS spada do ok. −31; do materiału o pełnej skali użyj CRFB lub domyślnego SOS-EF</translation>
    </message>
    <message>
        <source>CRFB (9 阶)</source>
        <translation>CRFB (9. rząd)</translation>
    </message>
    <message>
        <source>CRFB 单环 9 阶: 探针 −162.9 dBFS, −6 dBFS 时仍有 −161.8 (不像 CIFB 那样崩溃); 满幅素材的首选。命令行还可用 5/7/9/11 阶</source>
        <translation>CRFB, pojedyncza pętla 9. rzędu: sonda −162.9 dBFS, a przy −6 dBFS nadal −161.8 (nie załamuje się jak CIFB); pierwszy wybór dla materiału o pełnej skali. W wierszu poleceń dostępne są też rzędy 5/7/9/11</translation>
    </message>
    <message>
        <source>Chebyshev 多项式压缩 (可与 MASH 叠加)</source>
        <translation>Kompresja wielomianem Czebyszewa (łączy się z MASH)</translation>
    </message>
    <message>
        <source>母带预设:</source>
        <translation>Mastering:</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>Klasyka</translation>
    </message>
    <message>
        <source>古典: DSD-256, 131072 taps, 高带宽</source>
        <translation>Klasyka: DSD-256, 131072 taps, szerokie pasmo</translation>
    </message>
    <message>
        <source>流行</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>流行: DSD-128, 65536 taps</source>
        <translation>Pop: DSD-128, 65536 taps</translation>
    </message>
    <message>
        <source>爵士</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>爵士: DSD-128, 65536 taps</source>
        <translation>Jazz: DSD-128, 65536 taps</translation>
    </message>
    <message>
        <source>预设管理器…</source>
        <translation>Menedżer presetów…</translation>
    </message>
    <message>
        <source>DST 压缩 (仅 .dff 输出)</source>
        <translation>Kompresja DST (tylko wyjście .dff)</translation>
    </message>
    <message>
        <source>DXD 输出 (高解析 PCM)</source>
        <translation>Wyjście DXD (PCM hi-res)</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM)</source>
        <translation>Tryb odwrotny (PDM2PCM)</translation>
    </message>
    <message>
        <source>输入 DSD(DSF/DFF), 输出 PCM/WAV —— 与 PCM→PDM 无关</source>
        <translation>Wejście DSD (DSF/DFF), wyjście PCM/WAV — niezwiązane z PCM→PDM</translation>
    </message>
    <message>
        <source>DST 压缩等级 (0=关闭):</source>
        <translation>Poziom kompresji DST (0=wył.):</translation>
    </message>
    <message>
        <source>高带宽模式</source>
        <translation>Tryb szerokiego pasma</translation>
    </message>
    <message>
        <source>OpenCL 加速 (GPU)</source>
        <translation>Akceleracja OpenCL (GPU)</translation>
    </message>
    <message>
        <source>CUDA 加速 (GPU, NVIDIA)</source>
        <translation>Akceleracja CUDA (GPU, NVIDIA)</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 CUDA 支持</source>
        <translation>Ta kompilacja silnika nie obsługuje CUDA</translation>
    </message>
    <message>
        <source>添加 PDF 报告</source>
        <translation>Dodaj raport PDF</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 PDF 报告 (需要 rsvg+cairo)</source>
        <translation>Ta kompilacja silnika nie obsługuje raportów PDF (wymaga rsvg+cairo)</translation>
    </message>
    <message>
        <source>分析报告 (--report)</source>
        <translation>Raport analizy (--report)</translation>
    </message>
    <message>
        <source>噪声本底分析 (需 PDF 报告)</source>
        <translation>Analiza szumu tła (wymaga raportu PDF)</translation>
    </message>
    <message>
        <source>降噪: 关</source>
        <translation>Odszumianie: wył.</translation>
    </message>
    <message>
        <source>降噪: 轻 (-12dB 地板, 最保真)</source>
        <translation>Odszumianie: lekkie (próg -12dB, najwierniejsze)</translation>
    </message>
    <message>
        <source>降噪: 标准 (-18dB 地板)</source>
        <translation>Odszumianie: standardowe (próg -18dB)</translation>
    </message>
    <message>
        <source>降噪: 强 (感知加权地板, 最深)</source>
        <translation>Odszumianie: mocne (próg ważony percepcyjnie, najgłębsze)</translation>
    </message>
    <message>
        <source>保留乐器泛音 (降噪时保住泛音与泛音列)</source>
        <translation>Zachowaj alikwoty instrumentów (chroni alikwoty i szereg harmoniczny przy odszumianiu)</translation>
    </message>
    <message>
        <source>与播放器同一个开关。开: 双层保护 (谱峰 + 基频), 峰与峰之间的嘶声照样降; 关 (默认) = 旧行为, 泛音和嘶声一起被削掉。</source>
        <translation>Ten sam przełącznik co w odtwarzaczu. Wł.: ochrona dwuwarstwowa (szczyty widma + ton podstawowy), syk między szczytami jest nadal redukowany; Wył. (domyślnie) = dawne działanie, alikwoty są obcinane razem z sykiem.</translation>
    </message>
    <message>
        <source>只改 PDF 报告, 音频码流不动 (实测: 开不开 dsf 逐字节相同); 另在 PDF 旁写一份机器可读的 JSON (轮廓 / 驱动余量 / 文件指纹)</source>
        <translation>Zmienia tylko raport PDF; strumień bitów audio pozostaje nietknięty (zmierzone: dsf jest identyczny bajt w bajt w obu przypadkach); obok PDF zapisuje też JSON do odczytu maszynowego (profil / zapas wysterowania / odcisk pliku)</translation>
    </message>
    <message>
        <source>报告里加峰值 (--peak)</source>
        <translation>Dodaj do raportu poziom szczytowy (--peak)</translation>
    </message>
    <message>
        <source>报告里加 RMS (--rms)</source>
        <translation>Dodaj do raportu RMS (--rms)</translation>
    </message>
    <message>
        <source>报告里不要动态范围一节 (--no-dynamic-range)</source>
        <translation>Pomiń w raporcie sekcję zakresu dynamiki (--no-dynamic-range)</translation>
    </message>
    <message>
        <source>预计 %1 MHz（DSD%2 · %3k 族）</source>
        <translation>Szacunkowo %1 MHz (DSD%2 · rodzina %3k)</translation>
    </message>
    <message>
        <source>预计 %1 / %2 MHz（44.1k / 48k 源）</source>
        <translation>Szacunkowo %1 / %2 MHz (źródła 44.1k / 48k)</translation>
    </message>
    <message>
        <source>强制原始声道数</source>
        <translation>Wymuś oryginalną liczbę kanałów</translation>
    </message>
    <message>
        <source>重置声道数 (0=不动):</source>
        <translation>Reset liczby kanałów (0=bez zmian):</translation>
    </message>
    <message>
        <source>四声道模式 (需重置声道数=4)</source>
        <translation>Tryb quad (wymaga resetu kanałów = 4)</translation>
    </message>
    <message>
        <source>添加环绕声道</source>
        <translation>Dodaj kanały surround</translation>
    </message>
    <message>
        <source>声道交换</source>
        <translation>Zamień kanały</translation>
    </message>
    <message>
        <source>启用均衡器 (EQ)</source>
        <translation>Włącz korektor (EQ)</translation>
    </message>
    <message>
        <source>添加频段</source>
        <translation>Dodaj pasmo</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>中心频率 (Hz)</source>
        <translation>Częst. (Hz)</translation>
    </message>
    <message>
        <source>增益 (dB)</source>
        <translation>Wzm. (dB)</translation>
    </message>
    <message>
        <source>带宽</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>预览按 44.1 kHz 估算 — 引擎槽位: 首段低架, 满 10 段时末段高架</source>
        <translation>Podgląd szacowany dla 44.1 kHz — gniazda silnika: pierwsze pasmo to półka dolna; ostatnie jest półką górną tylko przy 10 pasmach</translation>
    </message>
    <message>
        <source>算法:</source>
        <translation>Algorytm:</translation>
    </message>
    <message>
        <source>窗口法 (Window Method)</source>
        <translation>Metoda okna (Window Method)</translation>
    </message>
    <message>
        <source>最小相位 (Min-Phase)</source>
        <translation>Faza minimalna (Min-Phase)</translation>
    </message>
    <message>
        <source>滤波类型:</source>
        <translation>Typ filtra:</translation>
    </message>
    <message>
        <source>应用预失真处理</source>
        <translation>Zastosuj predystorsję</translation>
    </message>
    <message>
        <source>窗口法参数</source>
        <translation>Parametry metody okna</translation>
    </message>
    <message>
        <source>窗口类型:</source>
        <translation>Typ okna:</translation>
    </message>
    <message>
        <source>Remez 算法参数</source>
        <translation>Parametry algorytmu Remez</translation>
    </message>
    <message>
        <source>最大迭代次数:</source>
        <translation>Maks. liczba iteracji:</translation>
    </message>
    <message>
        <source>网格密度:</source>
        <translation>Gęstość siatki:</translation>
    </message>
    <message>
        <source>停止带衰减 (A_stop)</source>
        <translation>Tłumienie w paśmie zaporowym (A_stop)</translation>
    </message>
    <message>
        <source>停止带衰减 (dB):</source>
        <translation>Tłumienie zaporowe (dB):</translation>
    </message>
    <message>
        <source>0=不发</source>
        <translation>0=nie wysyłaj</translation>
    </message>
    <message>
        <source>发送 --stopgain-alpha (dB): 窗口法 (Kaiser/taps 估算) 与 Remez 模式 (权重与 taps 估算) 共用; 权重上限 180 dB。
0 = 不发: 引擎按采样率/位深自己选。</source>
        <translation>Przekazuje --stopgain-alpha (dB): wspólne dla metody okna (Kaiser/szacowanie taps) i trybu Remez (wagi i szacowanie taps); wagi ograniczone do 180 dB.
0 = nie wysyłane: silnik sam dobiera wartość do częstotliwości/głębi bitowej.</translation>
    </message>
    <message>
        <source>过渡带 (截止频率)</source>
        <translation>Pasmo przejściowe (częstotliwości graniczne)</translation>
    </message>
    <message>
        <source>通带截止 (Hz):</source>
        <translation>Granica pasma przepustowego (Hz):</translation>
    </message>
    <message>
        <source>发送 --passband-cutoff (Hz): 通带上沿。0 = 自动 (窗口法: 22050 Hz)。过渡带越窄需要的 taps 越多; 不够时引擎会如实报告。</source>
        <translation>Przekazuje --passband-cutoff (Hz): górna krawędź pasma przepustowego. 0 = auto (metoda okna: 22050 Hz). Węższe pasmo przejściowe wymaga więcej taps; gdy jest ich za mało, silnik uczciwie to zgłasza.</translation>
    </message>
    <message>
        <source>阻带截止 (Hz):</source>
        <translation>Granica pasma zaporowego (Hz):</translation>
    </message>
    <message>
        <source>发送 --stopband-cutoff (Hz): 阻带下沿 (必须高于通带截止)。0 = 自动 (窗口法: 通带+100 Hz; Remez: 通带+4096 Hz)。</source>
        <translation>Przekazuje --stopband-cutoff (Hz): dolna krawędź pasma zaporowego (musi być wyższa niż granica pasma przepustowego). 0 = auto (metoda okna: pasmo przepustowe+100 Hz; Remez: pasmo przepustowe+4096 Hz).</translation>
    </message>
    <message>
        <source>增益 (ABS)</source>
        <translation>Wzmocnienie (ABS)</translation>
    </message>
    <message>
        <source>绝对值增益:</source>
        <translation>Wzmocnienie bezwzględne:</translation>
    </message>
    <message>
        <source>输入绝对增益: 乘在整条 DSD 链上。0 = 自动 (−5.585 dB: 把 PCM 0 dBFS 校准到 SACD 0 dB 参考 = 一半调制深度)。推到 −5.5 dB 以上先碰到链首的限幅器 (上限 0.58 = −4.73 dBFS, 11 阶调制器的线性极限), 日志会打印 </source>
        <translation>Bezwzględne wzmocnienie wejścia: mnoży cały tor DSD. 0 = auto (−5.585 dB: kalibruje PCM 0 dBFS do odniesienia SACD 0 dB = połowa głębokości modulacji). Podniesienie powyżej −5.5 dB najpierw uruchamia limiter na początku toru (pułap 0.58 = −4.73 dBFS, granica liniowości modulatora 11. rzędu), a dziennik pokazuje </translation>
    </message>
    <message>
        <source>; 再往上就进入调制器的饱和区 (谐波崩塌 / 底噪抬升)。右边的单位: x = 发送 --abs, dB = 发送 --absdb。</source>
        <translation>; dalej zaczyna się obszar nasycenia modulatora (załamanie harmonicznych / wzrost szumu tła). Jednostka po prawej: x = wysyła --abs, dB = wysyła --absdb.</translation>
    </message>
    <message>
        <source>单位: x = 线性倍数 (--abs), dB = 分贝 (--absdb)。</source>
        <translation>Jednostka: x = mnożnik liniowy (--abs), dB = decybele (--absdb).</translation>
    </message>
    <message>
        <source>DAC 设备:</source>
        <translation>Urządzenie DAC:</translation>
    </message>
    <message>
        <source>设备名直接传给 QarnPlayer -dev</source>
        <translation>Nazwa urządzenia przekazywana do QarnPlayer jako -dev</translation>
    </message>
    <message>
        <source>流式播放模式 (-stream)</source>
        <translation>Tryb odtwarzania strumieniowego (-stream)</translation>
    </message>
    <message>
        <source>播放源 = 上方「输出文件」 (镜像 GTK: 播放刚转换的 DSF/DFF)</source>
        <translation>Źródło odtwarzania = pole „Plik wyjściowy” powyżej (jak w GTK: odtwarza właśnie przekonwertowany DSF/DFF)</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Zatrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>录音后端: 未检测</source>
        <translation>Backend nagrywania: nie sprawdzono</translation>
    </message>
    <message>
        <source>检测录音支持 / 列出输入设备</source>
        <translation>Sprawdź nagrywanie / wejścia</translation>
    </message>
    <message>
        <source>在库内列出可用输入/输出设备(不启动外部程序), 并判断本构建有没有录音后端</source>
        <translation>Wyświetla dostępne urządzenia wejściowe/wyjściowe z wnętrza biblioteki (bez zewnętrznego programu) i sprawdza, czy ta kompilacja ma backend nagrywania</translation>
    </message>
    <message>
        <source>采集设备(留空=default)。别选系统输出环回/立体声混音 —— 那里没有人声</source>
        <translation>Urządzenie przechwytujące (puste = default). Nie wybieraj pętli zwrotnej / miksu stereo wyjścia systemu — tam nie ma głosu</translation>
    </message>
    <message>
        <source>录音设备 (空=默认):</source>
        <translation>Urządzenie nagr. (puste=domyśl.):</translation>
    </message>
    <message>
        <source>录音后端: WASAPI —— 默认共享；勾选「直通模式」= PCM 独占；DSD 直录 = DoP 独占（设备须支持）</source>
        <translation>Backend nagrywania: WASAPI — domyślnie współdzielony; zaznaczenie „trybu wyłącznego” = wyłączny PCM; bezpośrednie nagrywanie DSD = wyłączny DoP (urządzenie musi to obsługiwać)</translation>
    </message>
    <message>
        <source>声道数 (0=自动):</source>
        <translation>Kanały (0 = auto):</translation>
    </message>
    <message>
        <source>软件增益, 监听与录音都吃。设备没有硬件旋钮就用它(推高会抬底噪)</source>
        <translation>Wzmocnienie programowe; działa na odsłuch i na nagranie. Użyj go, gdy urządzenie nie ma sprzętowego pokrętła (podbicie podnosi szum tła)</translation>
    </message>
    <message>
        <source>麦克风输入增益 (dB):</source>
        <translation>Wzmocnienie mikrofonu (dB):</translation>
    </message>
    <message>
        <source>采样率 Hz (0=自动):</source>
        <translation>Częstotliwość Hz (0 = auto):</translation>
    </message>
    <message>
        <source>时长秒 (0=手动):</source>
        <translation>Czas w s (0 = ręcznie):</translation>
    </message>
    <message>
        <source>头空间 dB:</source>
        <translation>Zapas dB:</translation>
    </message>
    <message>
        <source>缓冲帧:</source>
        <translation>Ramki bufora:</translation>
    </message>
    <message>
        <source>直通模式 (--record-exclusive)</source>
        <translation>Tryb wyłączny (--record-exclusive)</translation>
    </message>
    <message>
        <source>独占采集: 绕过系统混音, 位完美; 设备不支持独占时引擎会如实失败</source>
        <translation>Przechwytywanie wyłączne: omija mikser systemowy, bit-perfect; jeśli urządzenie nie obsługuje trybu wyłącznego, silnik uczciwie zgłasza błąd</translation>
    </message>
    <message>
        <source>DSD 直录 (否则 PCM2PDM)</source>
        <translation>DSD bezpośrednio (inaczej PCM2PDM)</translation>
    </message>
    <message>
        <source>PCM2PDM 录音: 按这个倍数调制 (64/128/256/512)。DSD 直录: 采集载波率由它推出 (DoP = DSD/16, Native = DSD/32); 太高时设备会拒绝, 引擎把原因写进日志。48k 族的输入按同样的倍数得到 3.072 MHz 系列。</source>
        <translation>Nagrywanie PCM2PDM: moduluje z tą krotnością (64/128/256/512). Bezpośrednie DSD: z niej wynika częstotliwość nośnej przechwytywania (DoP = DSD/16, Native = DSD/32); gdy jest za wysoka, urządzenie odmawia, a silnik zapisuje przyczynę w dzienniku. Wejścia z rodziny 48k dają przy tych samych krotnościach serię 3.072 MHz.</translation>
    </message>
    <message>
        <source>DSD 输出率:</source>
        <translation>Częstotliwość wyjścia DSD:</translation>
    </message>
    <message>
        <source>启用效果 (降噪→EQ→宽度→混响)</source>
        <translation>Włącz efekty (odszumianie → EQ → szerokość → pogłos)</translation>
    </message>
    <message>
        <source>顺序由引擎固定: 降噪 → EQ → 宽度 → 混响; 全关时与不启用逐字节相同</source>
        <translation>Kolejność ustala silnik: odszumianie → EQ → szerokość → pogłos; przy wszystkim wyłączonym wynik jest identyczny bajt w bajt jak bez efektów</translation>
    </message>
    <message>
        <source>录音效果:</source>
        <translation>Efekty nagrywania:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>轻 (-12dB 地板, 最保真)</source>
        <translation>Lekkie (próg -12 dB, najwierniejsze)</translation>
    </message>
    <message>
        <source>标准 (-18dB 地板)</source>
        <translation>Standardowe (próg -18 dB)</translation>
    </message>
    <message>
        <source>强 (感知加权, 最深)</source>
        <translation>Mocne (ważone percepcyjnie, najgłębsze)</translation>
    </message>
    <message>
        <source>流式降噪: 开头 1.5 s 学噪声, 之后冻结(学噪期先不降噪)</source>
        <translation>Odszumianie strumieniowe: przez pierwsze 1.5 s uczy się szumu, potem go zamraża (podczas nauki bez odszumiania)</translation>
    </message>
    <message>
        <source>降噪:</source>
        <translation>Odszumianie:</translation>
    </message>
    <message>
        <source>应用「均衡器」页的频段</source>
        <translation>Użyj pasm ze strony „Korektor”</translation>
    </message>
    <message>
        <source>直接把均衡器页当前的频段表传给录音链(与转换同一套段表)</source>
        <translation>Przekazuje bieżącą tabelę pasm ze strony korektora prosto do toru nagrywania (ta sama tabela co przy konwersji)</translation>
    </message>
    <message>
        <source>宽度 (1.00=原样):</source>
        <translation>Szerokość (1.00 = bez zmian):</translation>
    </message>
    <message>
        <source>混响</source>
        <translation>Pogłos</translation>
    </message>
    <message>
        <source>潮湿</source>
        <translation>Mokry</translation>
    </message>
    <message>
        <source>湿声电平 0..200; 100 = 标称, 还能往上推</source>
        <translation>Poziom sygnału mokrego 0..200; 100 = nominalny, można podnieść wyżej</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>混响回路的一阶低通 = 高频衰减(阻尼) 0..100</source>
        <translation>Dolnoprzepustowy filtr 1. rzędu w pętli pogłosu = tłumienie wysokich tonów, 0..100</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>Zanik</translation>
    </message>
    <message>
        <source>湿声进入/离开的过渡 0..100 (映射 0..2000 ms)</source>
        <translation>Płynne wejście/wyjście sygnału mokrego 0..100 (odpowiada 0..2000 ms)</translation>
    </message>
    <message>
        <source>预延时</source>
        <translation>Predelay</translation>
    </message>
    <message>
        <source>干声先走多久再进混响 0..100 (映射 0..120 ms)</source>
        <translation>Opóźnienie przed torem pogłosu, 0..100 (odpowiada 0..120 ms)</translation>
    </message>
    <message>
        <source>预延时混合</source>
        <translation>Miks predelay</translation>
    </message>
    <message>
        <source>进混响的输入里预延时那份的占比 0..100 (50 = 一半, 100 = 纯预延时)</source>
        <translation>Udział opóźnionego sygnału zasilającego pogłos, 0..100 (50 = połowa, 100 = tylko predelay)</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>房间大小/反馈量 0..100</source>
        <translation>Rozmiar pomieszczenia / sprzężenie 0..100</translation>
    </message>
    <message>
        <source>混合比</source>
        <translation>Miks</translation>
    </message>
    <message>
        <source>干湿比 0..100 (0 = 全干 = 原样)</source>
        <translation>Suchy/mokry 0..100 (0 = całkiem suchy = bez zmian)</translation>
    </message>
    <message>
        <source>WAV 文件; 播放给监听, 默认不进录音</source>
        <translation>Plik WAV; odtwarzany na odsłuch, domyślnie nienagrywany</translation>
    </message>
    <message>
        <source>伴奏 (只听不录):</source>
        <translation>Podkład (tylko odsłuch):</translation>
    </message>
    <message>
        <source>伴奏电平 dB:</source>
        <translation>Poziom podkładu (dB):</translation>
    </message>
    <message>
        <source>伴奏也进录音</source>
        <translation>Nagrywaj też podkład</translation>
    </message>
    <message>
        <source>勾选(默认): 录音里有人声+伴奏; 取消: 录音里只有人声, 伴奏仅监听。伴奏进录音后无法事后分离</source>
        <translation>Zaznaczone (domyślnie): nagranie zawiera głos + podkład; odznaczone: tylko głos, podkład tylko w odsłuchu. Po zmiksowaniu podkładu nie da się go później oddzielić</translation>
    </message>
    <message>
        <source>监听输入</source>
        <translation>Odsłuch wejścia</translation>
    </message>
    <message>
        <source>只改**监听**这一路的音量, 录音文件不受影响; 运行中拖动立刻生效</source>
        <translation>Zmienia głośność tylko toru **odsłuchu** — nagrany plik pozostaje bez zmian; przesuwanie w trakcie działa od razu</translation>
    </message>
    <message>
        <source>监听音量 (dB):</source>
        <translation>Głośność odsłuchu (dB):</translation>
    </message>
    <message>
        <source>监听输出缓冲。0 = 自动 (经系统混音约 20 ms / 独占 120 ms)。
要低延迟, 就和录音缓冲一起调小 (例如 128 / 10 ms ⇒ 总共约 30 ms);
开降噪时再加一个 FFT 块 (44.1k 下约 46 ms)。
缓冲太小会让 USB DAC 间歇地喷白噪声。</source>
        <translation>Bufor wyjścia odsłuchu. 0 = auto (ok. 20 ms przez mikser systemowy / 120 ms w trybie wyłącznym).
Aby uzyskać małe opóźnienie, zmniejsz go razem z buforem nagrywania (np. 128 / 10 ms ⇒ łącznie ok. 30 ms);
z odszumianiem dolicz jeszcze jeden blok FFT (ok. 46 ms przy 44.1k).
Zbyt mały bufor sprawia, że przetworniki USB DAC co jakiś czas wyrzucają biały szum.</translation>
    </message>
    <message>
        <source>监听缓冲 ms (0=自动):</source>
        <translation>Bufor odsłuchu ms (0 = auto):</translation>
    </message>
    <message>
        <source>点 &quot;刷新&quot; 从引擎拉取输出设备列表; 也可以手动输入设备名 (引擎按名字精确匹配)</source>
        <translation>Kliknij &quot;Odśwież&quot;, aby pobrać z silnika listę urządzeń wyjściowych; nazwę urządzenia można też wpisać ręcznie (silnik dopasowuje dokładną nazwę)</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检测: 只放 1 秒 1 kHz, 用来确认这台监听设备能不能出声(不是听音乐)</source>
        <translation>Test: odtwarza tylko 1 s tonu 1 kHz, aby sprawdzić, czy to urządzenie odsłuchowe wydaje dźwięk (nie do słuchania muzyki)</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Odsłuch</translation>
    </message>
    <message>
        <source>不录音, 只把麦克风+伴奏送到监听设备(排练/试音/测麦克风通不通)</source>
        <translation>Bez nagrywania — wysyła tylko mikrofon + podkład do urządzenia odsłuchowego (próba / soundcheck / test mikrofonu)</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>重新枚举音频设备 (调引擎 list-devices)</source>
        <translation>Ponownie wylicz urządzenia audio (wywołuje list-devices silnika)</translation>
    </message>
    <message>
        <source>监听输出设备:</source>
        <translation>Wyjście odsłuchu:</translation>
    </message>
    <message>
        <source>监听后端: WASAPI 共享 (系统混音) 或 ASIO (低延迟, 需要装好 ASIO 驱动)。录音本身仍走 WASAPI; ASIO 只用于**监听输出** (多数 DAC 的 ASIO 驱动只提供输出)。</source>
        <translation>Backend odsłuchu: WASAPI współdzielony (mikser systemowy) lub ASIO (małe opóźnienie, wymaga zainstalowanego sterownika ASIO). Samo nagrywanie nadal idzie przez WASAPI; ASIO służy tylko do **wyjścia odsłuchu** (sterowniki ASIO większości przetworników DAC udostępniają tylko wyjścia).</translation>
    </message>
    <message>
        <source>WASAPI 共享（默认，系统混音）</source>
        <translation>WASAPI współdzielony (domyślny)</translation>
    </message>
    <message>
        <source>ASIO（低延迟，需 ASIO 驱动）</source>
        <translation>ASIO (małe opóźnienie)</translation>
    </message>
    <message>
        <source>ASIO 只切换**监听输出**这一侧; 录音仍走 WASAPI。
选 ASIO 时由引擎打开驱动; 打不开就退回 WASAPI 并在日志里说明原因 —— 绝不悄无声息。</source>
        <translation>ASIO przełącza tylko stronę **wyjścia odsłuchu**; nagrywanie nadal idzie przez WASAPI.
Przy ASIO sterownik otwiera silnik; jeśli nie może, wraca do WASAPI i podaje przyczynę w dzienniku — nigdy po cichu.</translation>
    </message>
    <message>
        <source>留空 = 第一个可用的 ASIO 驱动（见 --list-devices）</source>
        <translation>Puste = pierwszy dostępny sterownik ASIO (zobacz --list-devices)</translation>
    </message>
    <message>
        <source>监听后端:</source>
        <translation>Backend odsłuchu:</translation>
    </message>
    <message>
        <source>ASIO 驱动:</source>
        <translation>Sterownik ASIO:</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Zacznij nagrywanie</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>录音输出 = 上方「输出文件」(必须 .dsf); 停止时进程内发 stop、子进程发 &apos;q&apos; 优雅收尾</source>
        <translation>Wyjście nagrania = „Plik wyjściowy” powyżej (musi być .dsf); przy zatrzymaniu silnik w procesie dostaje „stop”, a osobny proces &apos;q&apos;, więc plik zostaje poprawnie domknięty</translation>
    </message>
    <message>
        <source>DSD 直录: 采样率由上面的「DSD 输出率」决定(设备给的是载波帧)</source>
        <translation>Bezpośrednie DSD: częstotliwość wynika z „Częstotliwości wyjścia DSD” powyżej (urządzenie dostarcza ramki nośnej)</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf)</source>
        <translation>Włącz dźwięk przestrzenny HRTF (--hrtf)</translation>
    </message>
    <message>
        <source>实测: 三种模式各自产生不同的输出; 省略模式词或传数字 → 引擎 rc=255
</source>
        <translation>Zmierzone: każdy z trzech trybów daje inne wyjście; pominięcie słowa trybu lub podanie liczby → silnik rc=255
</translation>
    </message>
    <message>
        <source> (模式词区分大小写)。</source>
        <translation> (w słowie trybu liczy się wielkość liter).</translation>
    </message>
    <message>
        <source>HRTF 空间音频</source>
        <translation>Dźwięk przestrzenny HRTF</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>mono = 单声道→双耳 (正前方 HRIR)
ms   = M/S + HRTF (中→前方, 侧→扩散)
stereo = 独立立体声 + 空间扩展</source>
        <translation>mono = mono→binauralnie (HRIR z przodu)
ms   = M/S + HRTF (mid→przód, side→rozproszenie)
stereo = niezależne stereo + poszerzenie przestrzeni</translation>
    </message>
    <message>
        <source>干湿比 (dry/wet):</source>
        <translation>Suchy/mokry (dry/wet):</translation>
    </message>
    <message>
        <source>--hrtf-mix [0,1]: 实测 0.4 与默认 1.0 不同。</source>
        <translation>--hrtf-mix [0,1]: zmierzone, 0.4 różni się od domyślnego 1.0.</translation>
    </message>
    <message>
        <source>侧向扩散比:</source>
        <translation>Miks boczny/rozproszenia:</translation>
    </message>
    <message>
        <source>--hrtf-side-mix [0,1]: 实测 0.3 与默认不同。</source>
        <translation>--hrtf-side-mix [0,1]: zmierzone, 0.3 różni się od domyślnego.</translation>
    </message>
    <message>
        <source>深度 (+1前 / 0耳位 / -1后):</source>
        <translation>Głębia (+1 przód / 0 uszy / -1 tył):</translation>
    </message>
    <message>
        <source>--hrtf-depth [-1,1]: 实测在 mono/ms 下会改变输出;
stereo 模式下测不出差别 (那里请改用模式/扩散)。</source>
        <translation>--hrtf-depth [-1,1]: zmierzone, zmienia wyjście w trybach mono/ms;
w trybie stereo brak mierzalnej różnicy (tam użyj trybu/rozproszenia).</translation>
    </message>
    <message>
        <source>注: 没有提供自定义 .sofa HRIR (--hrtf-load) —— Windows 构建没有 libmysofa
(0 个符号), 选了也不起作用; 一套一致的说法胜过两套不同的。</source>
        <translation>Uwaga: własne HRIR .sofa (--hrtf-load) nie jest udostępnione — kompilacja dla Windows nie ma libmysofa
(0 symboli), więc wybór nic by nie dał; lepiej jedna spójna wersja niż dwie różne.</translation>
    </message>
    <message>
        <source>启用环绕 (--surround)</source>
        <translation>Włącz surround (--surround)</translation>
    </message>
    <message>
        <source>注意: 需要配套的引擎版本才生效 —— 旧引擎里整个 --surround 选项是死的
(输出与基线逐字节相同); 配套的引擎修复在同一批提交里。</source>
        <translation>Uwaga: wymaga pasującej wersji silnika — w starszych silnikach cała opcja --surround nie działała
(wyjście było identyczne bajt w bajt z bazowym); pasująca poprawka silnika jest w tej samej serii commitów.</translation>
    </message>
    <message>
        <source>环绕</source>
        <translation>Surround</translation>
    </message>
    <message>
        <source>延迟 (ms):</source>
        <translation>Opóźnienie (ms):</translation>
    </message>
    <message>
        <source>--surround 的第一个参数 delayMs (帮助里的例子用 15)。</source>
        <translation>Pierwszy argument --surround, delayMs (przykład w pomocy używa 15).</translation>
    </message>
    <message>
        <source>混合 (%):</source>
        <translation>Miks (%):</translation>
    </message>
    <message>
        <source>侧向 (side)</source>
        <translation>Bok (side)</translation>
    </message>
    <message>
        <source>平衡 (-100~100, 0=不发):</source>
        <translation>Balans (-100..100, 0=nie wysyłaj):</translation>
    </message>
    <message>
        <source>0 = 不发送这个参数。
引擎那边它是**可选的位置参数**, 会吞掉紧跟其后的第一个非选项词 ——
本界面把整组参数放在输出文件之后发送, 所以是安全的。</source>
        <translation>0 = argument nie jest wysyłany.
Po stronie silnika to **opcjonalny argument pozycyjny**, który połyka pierwsze następujące po nim słowo niebędące opcją —
ten interfejs wysyła całą grupę po pliku wyjściowym, więc jest to bezpieczne.</translation>
    </message>
    <message>
        <source>音调 (shelving)</source>
        <translation>Barwa (półkowe)</translation>
    </message>
    <message>
        <source>低音 (dB):</source>
        <translation>Niskie (dB):</translation>
    </message>
    <message>
        <source>--bass: 实测 +6 / -6 确实改变输出; 0 与基线逐字节相同。
引擎帮助写的是 -24 ~ +24 dB。</source>
        <translation>--bass: zmierzone, +6 / -6 faktycznie zmieniają wyjście; 0 jest identyczne bajt w bajt z bazowym.
Pomoc silnika podaje -24 ~ +24 dB.</translation>
    </message>
    <message>
        <source>高音 (dB):</source>
        <translation>Wysokie (dB):</translation>
    </message>
    <message>
        <source>--treble: 实测 +6 确实改变输出 (0 = 不发这个参数)。</source>
        <translation>--treble: zmierzone, +6 faktycznie zmienia wyjście (0 = argument nie jest wysyłany).</translation>
    </message>
    <message>
        <source>EQ 前置衰减 (dB):</source>
        <translation>Wstępne tłumienie EQ (dB):</translation>
    </message>
    <message>
        <source>--eq-precut: 实测**单独使用时不起作用** (与基线逐字节相同);
只有均衡器开着时才生效 ⇒ 本界面只在勾选 EQ 时才发送它。</source>
        <translation>--eq-precut: zmierzone, **samo nic nie robi** (identyczne bajt w bajt z bazowym);
działa tylko przy włączonym korektorze ⇒ ten interfejs wysyła go tylko przy zaznaczonym EQ.</translation>
    </message>
    <message>
        <source>丢掉 DSD 尾部填充 (--trim-tail-padding)</source>
        <translation>Usuń dopełnienie końca DSD (--trim-tail-padding)</translation>
    </message>
    <message>
        <source>SACD 抽取工具按整块写入并把它们计进 sampleCount, 所以文件结尾常有几百字节全是 0x00/0xFF
不处理的话, 这段填充会在输出末尾留下约 0.6 ms 的直流台阶 (有实测样例为证)
开启后, 播放前先预扫最后一个 DSD 块, 这一段 (连同滤波器的前导瞬态) 不输出。
默认关: 它会让输出短几十到几百帧。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>Narzędzia do zgrywania SACD zapisują całe bloki i wliczają je do sampleCount, więc pliki często kończą się kilkuset bajtami samych 0x00/0xFF
Pozostawione, dopełnienie to zostawia na końcu wyjścia skok DC o długości ok. 0.6 ms (potwierdza to zmierzony przykład)
Po włączeniu ostatni blok DSD jest skanowany przed odtwarzaniem, a ten fragment (wraz z początkowym stanem nieustalonym filtra) nie jest emitowany.
Domyślnie wył.: skraca wyjście o dziesiątki do setek ramek. Ma sens tylko przy odwrotnym dekodowaniu PDM2PCM.</translation>
    </message>
    <message>
        <source>头空间: 解码后不硬削 (--headroom)</source>
        <translation>Zapas: bez twardego obcinania po dekodowaniu (--headroom)</translation>
    </message>
    <message>
        <source>解码增益之后样本不再被钳在 ±1.0; 只留一道 ±4.0 的护栏, 过冲留在浮点输出里
交给下游的真峰值限幅器 (−1.00 dBTP)。
整数容器 (WAV 16/24/32) 仍在满幅处钳位, 整数不会溢出。
默认关: 不勾选时命令行与以前的构建逐字节相同。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>Po wzmocnieniu dekodowania próbki nie są już obcinane do ±1.0; zostaje tylko bariera ±4.0, więc przesterowanie pozostaje w wyjściu zmiennoprzecinkowym
i trafia do dalszego limitera true peak (−1.00 dBTP).
Kontenery całkowitoliczbowe (WAV 16/24/32) są nadal obcinane na pełnej skali, więc liczby całkowite nie przepełniają się.
Domyślnie wył.: bez zaznaczenia wiersz poleceń jest identyczny bajt w bajt z poprzednimi kompilacjami. Ma sens tylko przy odwrotnym dekodowaniu PDM2PCM.</translation>
    </message>
    <message>
        <source>启用混响 (--reverb)</source>
        <translation>Włącz pogłos (--reverb)</translation>
    </message>
    <message>
        <source>PCM2DSD 转换和 PDM2PCM 逆向解码都适用; 七个旋钮与录音机/播放器一致。
关, 或混合比为 0 ⇒ 不发送任何参数, 输出与不带混响播放逐字节相同。
DSD 直通/原生输出从不经过 PCM 效果链 —— 这里只影响 PCM 域。</source>
        <translation>Działa przy konwersji PCM2DSD i przy odwrotnym dekodowaniu PDM2PCM; siedem pokręteł odpowiada rejestratorowi/odtwarzaczowi.
Wył. albo miks 0 ⇒ żadne parametry nie są wysyłane, a wyjście jest identyczne bajt w bajt z odtwarzaniem bez pogłosu.
DSD passthrough/natywne wyjście nigdy nie przechodzi przez tor efektów PCM — to ustawienie dotyczy tylko domeny PCM.</translation>
    </message>
    <message>
        <source>混响 (七件)</source>
        <translation>Pogłos (7 pokręteł)</translation>
    </message>
    <message>
        <source>潮湿 (0-200, 100=标称):</source>
        <translation>Mokry (0-200, 100=nominalny):</translation>
    </message>
    <message>
        <source>过滤 (0-100, 高频衰减):</source>
        <translation>Filtr (0-100, tłum. wysokich):</translation>
    </message>
    <message>
        <source>淡入淡出 (0-100):</source>
        <translation>Zanik (0-100):</translation>
    </message>
    <message>
        <source>预延时 (0-100):</source>
        <translation>Predelay (0-100):</translation>
    </message>
    <message>
        <source>预延时混合 (0-100):</source>
        <translation>Miks predelay (0-100):</translation>
    </message>
    <message>
        <source>大小 (0-100):</source>
        <translation>Rozmiar (0-100):</translation>
    </message>
    <message>
        <source>混合比 (0-100, 0=全干):</source>
        <translation>Miks (0-100, 0=suchy):</translation>
    </message>
    <message>
        <source>启用 DSRE 数字频谱共振增强 (--dsre)</source>
        <translation>Włącz DSRE – rezonansowe wzmocnienie widma (--dsre)</translation>
    </message>
    <message>
        <source>干湿比 (0=dry, 1=全效果):</source>
        <translation>Suchy/mokry (0=dry, 1=pełny efekt):</translation>
    </message>
    <message>
        <source>--dsre [mix]: 实测 --dsre 0.3 与 --dsre-mix 0.3 结果相同
(在引擎里走同一个分支), 且与关闭 DSRE 不同。</source>
        <translation>--dsre [mix]: zmierzone — --dsre 0.3 i --dsre-mix 0.3 dają ten sam wynik
(w silniku trafiają do tej samej gałęzi) i różnią się od wyłączonego DSRE.</translation>
    </message>
    <message>
        <source>错误: QARN_AI_PLAYTEST 指定的文件不存在: %1</source>
        <translation>Błąd: plik wskazany przez QARN_AI_PLAYTEST nie istnieje: %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source>  ⟨独占✓⟩</source>
        <translation>  ⟨wyłączny✓⟩</translation>
    </message>
    <message>
        <source>  ⟨仅共享⟩</source>
        <translation>  ⟨tylko współdz.⟩</translation>
    </message>
    <message>
        <source>  ⟨独占?⟩</source>
        <translation>  ⟨wyłączny?⟩</translation>
    </message>
    <message>
        <source>监听输出设备: %1 个 (下拉可换)</source>
        <translation>Urządzenia wyjścia odsłuchu: %1 (wybierz inne z listy)</translation>
    </message>
    <message>
        <source>录音设备: %1 个可选 (当前: %2)</source>
        <translation>Urządzenia nagrywające: dostępne %1 (bieżące: %2)</translation>
    </message>
    <message>
        <source>(空=默认)</source>
        <translation>(puste = domyślne)</translation>
    </message>
    <message>
        <source>引擎没有给出设备清单</source>
        <translation>silnik nie zwrócił listy urządzeń</translation>
    </message>
    <message>
        <source>%1 个输入设备(已列在日志里)</source>
        <translation>Wejścia: %1 (w dzienniku)</translation>
    </message>
    <message>
        <source>录音后端: 可用 — %1</source>
        <translation>Backend nagrywania: dostępny — %1</translation>
    </message>
    <message>
        <source>录音后端: 不可用 — %1</source>
        <translation>Backend nagrywania: niedostępny — %1</translation>
    </message>
    <message>
        <source>录音模式: 独占(直通) —— 设备必须支持独占采集</source>
        <translation>Tryb nagrywania: wyłączny (passthrough) — urządzenie musi obsługiwać przechwytywanie wyłączne</translation>
    </message>
    <message>
        <source>录音模式: 共享(系统混音)</source>
        <translation>Tryb nagrywania: współdzielony (mikser systemowy)</translation>
    </message>
    <message>
        <source>录音设备清单: %1 个 (模式=%2)</source>
        <translation>Lista urządzeń nagrywających: %1 (tryb=%2)</translation>
    </message>
    <message>
        <source>独占</source>
        <translation>wyłączny</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>współdzielony</translation>
    </message>
    <message>
        <source>录音中不要做设备检测 — 先停止录音</source>
        <translation>Nie testuj urządzeń podczas nagrywania — najpierw zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>检测还在进行中(1 秒)</source>
        <translation>Test nadal trwa (1 s)</translation>
    </message>
    <message>
        <source>检测不可用: 找不到引擎</source>
        <translation>Test niedostępny: nie znaleziono silnika</translation>
    </message>
    <message>
        <source>检测: 向 &apos;%1&apos; 放 1 秒 1 kHz%2</source>
        <translation>Test: odtwarzanie 1 s tonu 1 kHz na &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source>(默认输出)</source>
        <translation>(wyjście domyślne)</translation>
    </message>
    <message>
        <source>(带效果)</source>
        <translation>(z efektami)</translation>
    </message>
    <message>
        <source>检测起不来: %1</source>
        <translation>Nie udało się uruchomić testu: %1</translation>
    </message>
    <message>
        <source>检测结束: 1 kHz 已送到 &apos;%1&apos; — 听到说明这台设备/这条线是通的</source>
        <translation>Test zakończony: ton 1 kHz wysłano do &apos;%1&apos; — jeśli go słychać, to urządzenie/tor działa</translation>
    </message>
    <message>
        <source>检测失败 (rc=%1): &apos;%2&apos; 打不开或不出声 — 换一台再试</source>
        <translation>Test nieudany (rc=%1): nie można otworzyć &apos;%2&apos; albo nie wydaje dźwięku — spróbuj innego urządzenia</translation>
    </message>
    <message>
        <source>播放正在进行中, 请先停止当前播放</source>
        <translation>Odtwarzanie już trwa, najpierw je zatrzymaj</translation>
    </message>
    <message>
        <source>错误: 播放文件不存在或无法读取: %1</source>
        <translation>Błąd: plik nie istnieje lub jest nieczytelny: %1</translation>
    </message>
    <message>
        <source>(未设置输出文件)</source>
        <translation>(nie ustawiono pliku wyjściowego)</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnPlayer — 请放在程序同目录或加入 PATH (或设 QARN_PLAYER_BIN)</source>
        <translation>Błąd: nie znaleziono QarnPlayer — umieść go obok tego programu lub dodaj do PATH (albo ustaw QARN_PLAYER_BIN)</translation>
    </message>
    <message>
        <source>启动播放器: %1 %2</source>
        <translation>Uruchamianie odtwarzacza: %1 %2</translation>
    </message>
    <message>
        <source>开始播放: %1</source>
        <translation>Odtwarzanie: %1</translation>
    </message>
    <message>
        <source>试听会话: %1</source>
        <translation>Sesja odsłuchu: %1</translation>
    </message>
    <message>
        <source>进程内(直接调库)</source>
        <translation>w procesie (bezpośrednie wywołanie biblioteki)</translation>
    </message>
    <message>
        <source>子进程</source>
        <translation>podproces</translation>
    </message>
    <message>
        <source>错误: 无法启动播放器 — %1</source>
        <translation>Błąd: nie udało się uruchomić odtwarzacza — %1</translation>
    </message>
    <message>
        <source>当前没有播放任务</source>
        <translation>Żadne odtwarzanie nie trwa</translation>
    </message>
    <message>
        <source>正在停止播放器…</source>
        <translation>Zatrzymywanie odtwarzacza…</translation>
    </message>
    <message>
        <source>[控制] %1</source>
        <translation>[sterowanie] %1</translation>
    </message>
    <message>
        <source>[控制] %1 未送达: %2</source>
        <translation>[sterowanie] nie dostarczono %1: %2</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾 (本次在进程内运行, 无法强制结束)</source>
        <translation>Odtwarzacz nie zakończył pracy w ciągu %1 s (tym razem działa w procesie, więc nie można go wymusić)</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾, 强制结束</source>
        <translation>Odtwarzacz nie zakończył pracy w ciągu %1 s; wymuszanie zakończenia</translation>
    </message>
    <message>
        <source>仍无响应, 强制结束播放器</source>
        <translation>Nadal brak odpowiedzi; odtwarzacz zostaje zabity</translation>
    </message>
    <message>
        <source>播放完成</source>
        <translation>Odtwarzanie zakończone</translation>
    </message>
    <message>
        <source>播放已停止</source>
        <translation>Odtwarzanie zatrzymane</translation>
    </message>
    <message>
        <source>播放器异常退出, 代码: %1</source>
        <translation>Odtwarzacz zakończył się nieprawidłowo, kod: %1</translation>
    </message>
    <message>
        <source>本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音</source>
        <translation>Silnik tej kompilacji nie ma backendu nagrywania (zobacz wiersz stanu na karcie Nagrywanie): nie można rozpocząć nagrywania</translation>
    </message>
    <message>
        <source>录音正在进行中</source>
        <translation>Nagrywanie już trwa</translation>
    </message>
    <message>
        <source>请先在上方「输出文件」设置录音保存路径</source>
        <translation>Najpierw ustaw ścieżkę nagrania w polu „Plik wyjściowy” powyżej</translation>
    </message>
    <message>
        <source>录音输出文件必须是 .dsf 格式</source>
        <translation>Plik wyjściowy nagrania musi być w formacie .dsf</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnEngine (录音需要引擎录音支持)</source>
        <translation>Błąd: nie znaleziono QarnEngine (nagrywanie wymaga obsługi nagrywania w silniku)</translation>
    </message>
    <message>
        <source>[DLL 进程内] 录音参数: %1</source>
        <translation>[DLL w procesie] argumenty nagrywania: %1</translation>
    </message>
    <message>
        <source>录音命令: %1 %2</source>
        <translation>Polecenie nagrywania: %1 %2</translation>
    </message>
    <message>
        <source>开始录音 → %1</source>
        <translation>Rozpoczęto nagrywanie → %1</translation>
    </message>
    <message>
        <source>提示: 停止时发送 &apos;q&apos; 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)</source>
        <translation>Uwaga: zatrzymanie wysyła &apos;q&apos; w celu łagodnego domknięcia (silnik kończy przetwarzanie PCM, potem zapisuje DSF)</translation>
    </message>
    <message>
        <source>录音中…</source>
        <translation>Nagrywanie…</translation>
    </message>
    <message>
        <source>录音会话: %1</source>
        <translation>Sesja nagrywania: %1</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 (录音) — %1</source>
        <translation>Błąd: nie udało się uruchomić silnika (nagrywanie) — %1</translation>
    </message>
    <message>
        <source>停止监听…</source>
        <translation>Zatrzymywanie odsłuchu…</translation>
    </message>
    <message>
        <source>当前没有录音任务</source>
        <translation>Żadne nagrywanie nie trwa</translation>
    </message>
    <message>
        <source>录音引擎已不在运行</source>
        <translation>Silnik nagrywania już nie działa</translation>
    </message>
    <message>
        <source>请求停止录音 (进程内控制通道) — 等引擎写完 DSF 头…</source>
        <translation>Prośba o zatrzymanie nagrywania (kanał sterowania w procesie) — czekam, aż silnik zapisze nagłówek DSF…</translation>
    </message>
    <message>
        <source>发送 &apos;q&apos; 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…</source>
        <translation>Wysłano &apos;q&apos; do silnika — czekam na łagodne domknięcie (zapis DSF, potem wyjście)…</translation>
    </message>
    <message>
        <source>正在收尾(写 DSF 头)… 完成后监听继续</source>
        <translation>Domykanie (zapis nagłówka DSF)… po zakończeniu odsłuch będzie kontynuowany</translation>
    </message>
    <message>
        <source>引擎未在 12s 内退出, 强制终止</source>
        <translation>Silnik nie zakończył pracy w ciągu 12s, zabijanie</translation>
    </message>
    <message>
        <source>这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束</source>
        <translation>To nagranie nie zostało jeszcze domknięte (w procesie nie można go zabić) — zakończy się samo po zapisaniu nagłówka DSF</translation>
    </message>
    <message>
        <source>录音进程异常退出 (崩溃/被终止)</source>
        <translation>Proces nagrywania zakończył się nieprawidłowo (awaria/zabity)</translation>
    </message>
    <message>
        <source>录音保存: %1</source>
        <translation>Zapisano nagranie: %1</translation>
    </message>
    <message>
        <source>录音已停止: %1 (按停止时写入的内容, 可直接播放)</source>
        <translation>Nagrywanie zatrzymane: %1 (zawartość zapisana do tej chwili da się odtworzyć od razu)</translation>
    </message>
    <message>
        <source>录音失败, 退出码: %1</source>
        <translation>Nagrywanie nieudane, kod wyjścia: %1</translation>
    </message>
    <message>
        <source>监听已停止</source>
        <translation>Odsłuch zatrzymany</translation>
    </message>
    <message>
        <source>录音中已经在监听 — 先停止录音</source>
        <translation>Odsłuch już działa w trakcie nagrywania — najpierw zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>监听不可用: 找不到引擎</source>
        <translation>Odsłuch niedostępny: nie znaleziono silnika</translation>
    </message>
    <message>
        <source>(默认)</source>
        <translation>(domyślne)</translation>
    </message>
    <message>
        <source>开始监听(不录音): 采集 &apos;%1&apos; → 监听 &apos;%2&apos;%3</source>
        <translation>Rozpoczęto odsłuch (bez nagrywania): wejście &apos;%1&apos; → odsłuch &apos;%2&apos;%3</translation>
    </message>
    <message>
        <source> +伴奏</source>
        <translation> + podkład</translation>
    </message>
    <message>
        <source>监听起不来: %1</source>
        <translation>Nie udało się uruchomić odsłuchu: %1</translation>
    </message>
    <message>
        <source>停止监听</source>
        <translation>Zatrzymaj odsłuch</translation>
    </message>
    <message>
        <source>DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加</source>
        <translation>Bezpośrednie DSD przechwytuje strumień 1-bitowy — nie ma próbek PCM, więc efektów ani podkładu nie ma do czego zastosować</translation>
    </message>
    <message>
        <source>效果参数下发失败: %1</source>
        <translation>Nie przyjęto parametrów efektów: %1</translation>
    </message>
    <message>
        <source>已下发效果参数(立刻生效): %1</source>
        <translation>Wysłano parametry efektów (na żywo): %1</translation>
    </message>
    <message>
        <source>错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径</source>
        <translation>Błąd: QARN_AI_RECTEST wymaga ścieżki wyjściowego pliku .dsf</translation>
    </message>
    <message>
        <source>均衡器: 段表全是 0 dB, 不添加 --eq</source>
        <translation>EQ: wszystkie pasma mają 0 dB, --eq nie zostanie dodane</translation>
    </message>
    <message>
        <source>注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); 需要 %1 Hz 采集请用 PCM 模式</source>
        <translation>Uwaga: nagrywanie DSD zawsze przechwytuje z częstotliwością bazową rodziny 44.1k/48k — %1 Hz zostanie obniżone do %2 Hz (częstotliwość wyjścia DSD bez zmian); jeśli potrzebujesz przechwytywania %1 Hz, użyj trybu PCM</translation>
    </message>
    <message>
        <source>DSD 直录档: 伴奏不参与(录音是 1-bit 直通)</source>
        <translation>Tryb bezpośredniego DSD: podkład nie jest używany (nagranie to 1-bitowy passthrough)</translation>
    </message>
    <message>
        <source>录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关</source>
        <translation>Nagrywanie zatrzymane: %1 (gotowe do odtworzenia) — odsłuch trwa dalej; naciśnij „Zatrzymaj odsłuch”, aby go zakończyć</translation>
    </message>
    <message>
        <source>Hz 带宽</source>
        <translation>Hz szerokości</translation>
    </message>
    <message>
        <source>kHz 带宽</source>
        <translation>kHz szerokości</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>Oktawy</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Nachylenie</translation>
    </message>
    <message>
        <source>最多 %1 段 (引擎 DUDedeveduz 上限)</source>
        <translation>Maksymalnie %1 pasm (limit silnika DUDedeveduz)</translation>
    </message>
    <message>
        <source>转换进行中, 不能预览</source>
        <translation>Podgląd niedostępny podczas konwersji</translation>
    </message>
    <message>
        <source>请先添加文件</source>
        <translation>Najpierw dodaj pliki</translation>
    </message>
    <message>
        <source>没有可预览的文件</source>
        <translation>Brak pliku do podglądu</translation>
    </message>
    <message>
        <source>AUTORUN 参数不完整</source>
        <translation>Niepełny argument AUTORUN</translation>
    </message>
    <message>
        <source>AUTORUN: %1 个输入 → %2</source>
        <translation>AUTORUN: wejścia: %1 → %2</translation>
    </message>
    <message>
        <source>均衡器: %1 行无效 (需中心频率&gt;0) 已被跳过</source>
        <translation>Korektor: pominięto nieprawidłowe wiersze: %1 (częstotliwość środkowa musi być &gt; 0)</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改参数</source>
        <translation>Nie można zmieniać parametrów podczas konwersji</translation>
    </message>
    <message>
        <source>已加载母带预设: %1</source>
        <translation>Wczytano preset masteringu: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改文件列表</source>
        <translation>Nie można zmieniać listy plików podczas konwersji</translation>
    </message>
    <message>
        <source>从光盘/镜像添加音源</source>
        <translation>Dodaj źródła z płyty/obrazu</translation>
    </message>
    <message>
        <source>光驱 /dev/sr0，或镜像 .iso / .bin / .cue</source>
        <translation>Napęd, np. /dev/sr0, albo obraz .iso / .bin / .cue</translation>
    </message>
    <message>
        <source>光驱…</source>
        <translation>Napęd…</translation>
    </message>
    <message>
        <source>镜像…</source>
        <translation>Obraz…</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>勾选要转成 DSD 的项（默认全选），确定后加入队列。</source>
        <translation>Zaznacz pozycje do konwersji na DSD (domyślnie wszystkie); OK dodaje je do kolejki.</translation>
    </message>
    <message>
        <source>列出内容</source>
        <translation>Pokaż zawartość</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>光驱</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <source>设备路径</source>
        <translation>Ścieżka urządzenia</translation>
    </message>
    <message>
        <source>选择镜像/镜像索引</source>
        <translation>Wybierz obraz / plik cue</translation>
    </message>
    <message>
        <source>光盘镜像 (*.iso *.bin *.img *.cue *.udf);;所有文件 (*)</source>
        <translation>Obrazy płyt (*.iso *.bin *.img *.cue *.udf);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 关闭返回码=%1（1=OK、0=Cancel），列表 %2 项</source>
        <translation>Okno płyty/obrazu: kod zamknięcia=%1 (1=OK, 0=Cancel), pozycji na liście: %2</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 勾选 %1 项</source>
        <translation>Okno płyty/obrazu: zaznaczone pozycje: %1</translation>
    </message>
    <message>
        <source>没有选中项</source>
        <translation>Nic nie zaznaczono</translation>
    </message>
    <message>
        <source>一个都没勾选，队列保持不变。</source>
        <translation>Nic nie zaznaczono, kolejka bez zmian.</translation>
    </message>
    <message>
        <source>光盘音源入列: 新增 %1 / 重复 %2 / 收到 %3（列表现有 %4）</source>
        <translation>Dodawanie źródeł z płyty: nowe %1 / duplikaty %2 / otrzymane %3 (teraz na liście %4)</translation>
    </message>
    <message>
        <source>已添加 %1 个光盘音源</source>
        <translation>Dodano źródła z płyty: %1</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复项</source>
        <translation>Pominięto zduplikowane pozycje: %1</translation>
    </message>
    <message>
        <source>已添加 %1 个文件</source>
        <translation>Dodano pliki: %1</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复文件</source>
        <translation>Pominięto zduplikowane pliki: %1</translation>
    </message>
    <message>
        <source>镜像: %1</source>
        <translation>Obraz: %1</translation>
    </message>
    <message>
        <source>CD 第 %1 轨</source>
        <translation>CD, ścieżka %1</translation>
    </message>
    <message>
        <source>CD 整盘</source>
        <translation>CD (cała płyta)</translation>
    </message>
    <message>
        <source>DVD-Audio 第 %1 轨</source>
        <translation>DVD-Audio, ścieżka %1</translation>
    </message>
    <message>
        <source>  ◇ 预设: %1</source>
        <translation>  ◇ preset: %1</translation>
    </message>
    <message>
        <source>选择输入文件</source>
        <translation>Wybierz pliki wejściowe</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;所有文件 (*)</source>
        <translation>Pliki audio (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>目录中没有音频文件</source>
        <translation>Brak plików audio w tym folderze</translation>
    </message>
    <message>
        <source>停止: 剩余 %1 个文件已跳过</source>
        <translation>Zatrzymano: pominięto pozostałe pliki: %1</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>不是 JSON 对象</source>
        <translation>to nie jest obiekt JSON</translation>
    </message>
    <message>
        <source>逐轨预设《%1》</source>
        <translation>Preset ścieżki: %1</translation>
    </message>
    <message>
        <source>  预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>  preset zawiera pola nieobsługiwane w tej wersji (%1) — pominięto je</translation>
    </message>
    <message>
        <source>✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)</source>
        <translation>✗ Nieczytelny preset ścieżki; ten plik użyje bieżących parametrów: %1 (%2)</translation>
    </message>
    <message>
        <source>✗ 输出文件就是输入文件本身, 不转换: %1</source>
        <translation>✗ Plik wyjściowy jest samym plikiem wejściowym, bez konwersji: %1</translation>
    </message>
    <message>
        <source>✗ 无法创建输出目录: %1</source>
        <translation>✗ Nie można utworzyć folderu wyjściowego: %1</translation>
    </message>
    <message>
        <source>━━━ 转换 %1</source>
        <translation>━━━ Konwersja %1</translation>
    </message>
    <message>
        <source>输出会覆盖队列中的输入文件: %1, 改写到 %2</source>
        <translation>Wyjście nadpisałoby plik wejściowy z kolejki: %1, zapisano zamiast tego do %2</translation>
    </message>
    <message>
        <source>输出重名: %1 已被本批次的另一个文件占用, 改写到 %2</source>
        <translation>Powtórzona nazwa wyjścia: %1 jest już zajęta przez inny plik z tej partii, zapisano zamiast tego do %2</translation>
    </message>
    <message>
        <source>[DLL 进程内] 参数: %1</source>
        <translation>[DLL w procesie] argumenty: %1</translation>
    </message>
    <message>
        <source>执行: %1 %2</source>
        <translation>Uruchomienie: %1 %2</translation>
    </message>
    <message>
        <source>转换会话: %1</source>
        <translation>Sesja konwersji: %1</translation>
    </message>
    <message>
        <source>子进程(起 CLI)</source>
        <translation>podproces (uruchamia CLI)</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 — %1</source>
        <translation>Błąd: nie udało się uruchomić silnika — %1</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (未完成的文件已删除)</source>
        <translation>■ Zatrzymano (wymuszone zakończenie procesu): %1 (niedokończony plik usunięto)</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)</source>
        <translation>■ Zatrzymano (wymuszone zakończenie procesu): %1 (plik zachowano, może być niekompletny)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (未完成的文件已删除)</source>
        <translation>■ Zatrzymano: %1 (niedokończony plik usunięto)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (文件保留, 可能不完整)</source>
        <translation>■ Zatrzymano: %1 (plik zachowano, może być niekompletny)</translation>
    </message>
    <message>
        <source>✓ %1 完成</source>
        <translation>✓ %1 gotowe</translation>
    </message>
    <message>
        <source>✗ 退出码: %1</source>
        <translation>✗ kod wyjścia: %1</translation>
    </message>
    <message>
        <source>✗ %1 异常退出 (崩溃/被终止)</source>
        <translation>✗ %1 zakończył się nieprawidłowo (awaria/zabity)</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败</source>
        <translation>
Gotowe: %1 OK, %2 nieudanych</translation>
    </message>
    <message>
        <source>
全部完成: %1 OK</source>
        <translation>
Wszystko gotowe: %1 OK</translation>
    </message>
    <message>
        <source>转换已停止</source>
        <translation>Konwersja zatrzymana</translation>
    </message>
    <message>
        <source>转换 %1 个文件</source>
        <translation>Przekonwertowano pliki: %1</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败</source>
        <translation>Przekonwertowano pliki: %1, nieudane: %2</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>Konwersja zakończona</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Otwórz folder wyjściowy</translation>
    </message>
    <message>
        <source>转换中</source>
        <translation>Trwa konwersja</translation>
    </message>
    <message>
        <source>已有转换任务正在进行中, 请等待完成。</source>
        <translation>Konwersja już trwa, poczekaj na jej zakończenie.</translation>
    </message>
    <message>
        <source>需要外部解码库</source>
        <translation>Wymagana zewnętrzna biblioteka dekodera</translation>
    </message>
    <message>
        <source>这些文件本端不解码，需要外部解码库才能转换：
  %1

请先在上面「外部解码库」选择用户自备的动态库（%2）。
没有它，引擎会以「本端不支持该容器」退出（退出码 -55），不会产生输出。</source>
        <translation>Tych plików nie dekoduje się tutaj; do konwersji potrzebna jest zewnętrzna biblioteka dekodera:
  %1

Najpierw wybierz własną bibliotekę współdzieloną (%2) w polu „Zewn. biblioteka dekodera” powyżej.
Bez niej silnik kończy pracę z błędem „kontener nieobsługiwany tutaj” (kod wyjścia -55) i nie tworzy wyjścia.</translation>
    </message>
    <message>
        <source>外部解码库的路径不存在：
  %1

请重新选择。</source>
        <translation>Ścieżka zewnętrznej biblioteki dekodera nie istnieje:
  %1

Wybierz ją ponownie.</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Format wyjściowy</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM) 的输出必须是 .wav 或 .flac</source>
        <translation>Wyjście trybu odwrotnego (PDM2PCM) musi być .wav lub .flac</translation>
    </message>
    <message>
        <source>DXD 输出只支持 .wav / .w64 / .flac (引擎按扩展名认容器)</source>
        <translation>Wyjście DXD obsługuje tylko .wav / .w64 / .flac (silnik rozpoznaje kontener po rozszerzeniu)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>错误: DST 压缩仅支持 DFF 格式输出
请把输出格式/扩展名改为 .dff 或禁用 DST 压缩</source>
        <translation>Błąd: kompresja DST obsługuje tylko wyjście DFF
Zmień format/rozszerzenie wyjścia na .dff albo wyłącz kompresję DST</translation>
    </message>
    <message>
        <source>输出文件必须是 .dsf 或 .dff 格式</source>
        <translation>Plik wyjściowy musi być w formacie .dsf lub .dff</translation>
    </message>
    <message>
        <source>元数据</source>
        <translation>Metadane</translation>
    </message>
    <message>
        <source>输出 .dff 必须填「艺术家」和「标题」两个值
(它们是 DFF 的 COMT 标签; 必填项, 不填不开始转换)</source>
        <translation>Wyjście .dff wymaga pól „Wykonawca” i „Tytuł”
(to tagi COMT pliku DFF; są obowiązkowe, bez nich konwersja się nie zacznie)</translation>
    </message>
    <message>
        <source>Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)</source>
        <translation>Taps musi być liczbą parzystą nie mniejszą niż 512 (0 = domyślne silnika)</translation>
    </message>
    <message>
        <source>过渡带</source>
        <translation>Pasmo przejściowe</translation>
    </message>
    <message>
        <source>阻带截止必须大于通带截止 (否则过渡带为零/负, 引擎会拒绝)</source>
        <translation>Granica pasma zaporowego musi być wyższa niż granica pasma przepustowego (inaczej pasmo przejściowe jest zerowe lub ujemne i silnik odmówi)</translation>
    </message>
    <message>
        <source>输入文件</source>
        <translation>Pliki wejściowe</translation>
    </message>
    <message>
        <source>请选择输入文件</source>
        <translation>Wybierz pliki wejściowe</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Folder wyjściowy</translation>
    </message>
    <message>
        <source>无法创建输出目录:
%1</source>
        <translation>Nie można utworzyć folderu wyjściowego:
%1</translation>
    </message>
    <message>
        <source>输出文件</source>
        <translation>Plik wyjściowy</translation>
    </message>
    <message>
        <source>请选择输出文件</source>
        <translation>Wybierz plik wyjściowy</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「PDF 报告」开关</source>
        <translation>Analiza szumu tła działa tylko z zaznaczonym raportem PDF
Włącz przełącznik „Raport PDF”</translation>
    </message>
    <message>
        <source>启用了均衡器但没有有效频段
请添加至少一个频段 (中心频率 &gt; 0), 或禁用均衡器</source>
        <translation>Korektor jest włączony, ale nie ma prawidłowego pasma
Dodaj co najmniej jedno pasmo (częstotliwość środkowa &gt; 0) albo wyłącz korektor</translation>
    </message>
    <message>
        <source>引擎缺失</source>
        <translation>Brak silnika</translation>
    </message>
    <message>
        <source>未找到 QarnEngine。请将其放在程序同目录、或加入 PATH,
也可设置环境变量 QARN_ENGINE_BIN 指向其完整路径。</source>
        <translation>Nie znaleziono QarnEngine. Umieść go obok tego programu lub dodaj do PATH,
albo ustaw zmienną środowiskową QARN_ENGINE_BIN na jego pełną ścieżkę.</translation>
    </message>
    <message>
        <source>引擎日志: %1</source>
        <translation>Dziennik silnika: %1</translation>
    </message>
    <message>
        <source>(交给引擎默认)</source>
        <translation>(pozostawione domyślnym ustawieniom silnika)</translation>
    </message>
    <message>
        <source>待转换文件: %1 个</source>
        <translation>Pliki do konwersji: %1</translation>
    </message>
    <message>
        <source>输出目录: %1 (命名模板: %2, 格式: %3)</source>
        <translation>Folder wyjściowy: %1 (szablon nazw: %2, format: %3)</translation>
    </message>
    <message>
        <source>当前没有运行的进程</source>
        <translation>Żaden proces nie działa</translation>
    </message>
    <message>
        <source>正在停止转换进程…</source>
        <translation>Zatrzymywanie procesu konwersji…</translation>
    </message>
    <message>
        <source>终止当前转换进程…</source>
        <translation>Przerywanie bieżącego procesu konwersji…</translation>
    </message>
    <message>
        <source>正在通知引擎停止…</source>
        <translation>Wysyłanie do silnika polecenia zatrzymania...</translation>
    </message>
    <message>
        <source>引擎 2 秒内没有确认停止 —— 仍在收尾(可再点一次, 或关闭程序)。</source>
        <translation>Silnik nie potwierdził zatrzymania w ciągu 2 s — nadal kończy pracę (kliknij ponownie lub zamknij program).</translation>
    </message>
    <message>
        <source>预设管理器</source>
        <translation>Menedżer presetów</translation>
    </message>
    <message>
        <source>预设为 JSON 文件 (与 GTK 版同目录同键名, 可互读)
写入目录: %1</source>
        <translation>Presety to pliki JSON (ten sam folder i nazwy kluczy co wersja GTK, wzajemnie czytelne)
Folder zapisu: %1</translation>
    </message>
    <message>
        <source>加载选中</source>
        <translation>Wczytaj zaznaczony</translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation>Usuń zaznaczony</translation>
    </message>
    <message>
        <source>保存当前为…</source>
        <translation>Zapisz bieżące jako…</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>Nie można odczytać: %1</translation>
    </message>
    <message>
        <source>预设文件解析失败: %1</source>
        <translation>Błąd analizy pliku presetu: %1</translation>
    </message>
    <message>
        <source>已加载预设: %1</source>
        <translation>Wczytano preset: %1</translation>
    </message>
    <message>
        <source>预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>Preset zawiera pola nieobsługiwane w tej wersji (%1), pominięto je</translation>
    </message>
    <message>
        <source>删除预设</source>
        <translation>Usuń preset</translation>
    </message>
    <message>
        <source>确定删除预设 %1 ?</source>
        <translation>Usunąć preset %1 ?</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>Usuwanie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>预设名称:</source>
        <translation>Nazwa presetu:</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Zapis nie powiódł się: %1</translation>
    </message>
    <message>
        <source>预设 %1 已存在, 覆盖?</source>
        <translation>Preset %1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>已保存预设: %1</source>
        <translation>Zapisano preset: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改预设</source>
        <translation>Nie można zmieniać presetów podczas konwersji</translation>
    </message>
    <message>
        <source>转换进行中, 不能改逐轨预设。</source>
        <translation>Trwa konwersja — nie można teraz zmienić presetów ścieżek.</translation>
    </message>
    <message>
        <source>请先添加输入文件</source>
        <translation>Najpierw dodaj pliki wejściowe</translation>
    </message>
    <message>
        <source>逐轨预设 (每个文件可各用一套)</source>
        <translation>Presety ścieżek (osobny dla każdego pliku)</translation>
    </message>
    <message>
        <source>每行给一个文件挑一套预设; 「(用当前参数)」= 跟随主面板。
预设只换编码/DSP 参数 —— 输出目录/输出格式与标签仍按主面板。</source>
        <translation>Każdy wiersz przypisuje preset jednemu plikowi; „(bieżące parametry)” = jak w panelu głównym.
Preset zmienia tylko parametry kodowania/DSP — folder i format wyjściowy oraz tagi nadal pochodzą z panelu głównego.</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>(用当前参数)</source>
        <translation>(bieżące parametry)</translation>
    </message>
    <message>
        <source>(预设目录里没有预设 —— 先在上面「母带预设」里保存一套)</source>
        <translation>(brak presetów w folderze — najpierw zapisz jeden w „Mastering” powyżej)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>逐轨预设: 已全部改回「用当前参数」</source>
        <translation>Presety ścieżek: wszystkie przywrócono do „bieżące parametry”</translation>
    </message>
    <message>
        <source>逐轨预设: %1 个文件各用一套</source>
        <translation>Presety ścieżek: własny preset ma %1 plik(ów)</translation>
    </message>
    <message>
        <source>名称不能包含 / 或 \</source>
        <translation>nazwa nie może zawierać / ani \</translation>
    </message>
    <message>
        <source>名称不能是 . 或 ..</source>
        <translation>nazwa nie może być . ani ..</translation>
    </message>
    <message>
        <source> …(此行过长, 已截去 %1 个字符)</source>
        <translation> … (wiersz za długi, obcięto %1 znaków)</translation>
    </message>
    <message>
        <source>预设有 %1 个均衡频段, 只取前 %2 个 (引擎上限)</source>
        <translation>Preset ma %1 pasm korektora; użyto tylko pierwszych %2 (limit silnika)</translation>
    </message>
    <message>
        <source>不读取预设: %1
%2</source>
        <translation>Nie wczytano presetu: %1
%2</translation>
    </message>
    <message>
        <source>文件过大 (%1 MiB, 上限 %2 MiB)</source>
        <translation>plik za duży (%1 MiB, limit %2 MiB)</translation>
    </message>
    <message>
        <source>切换界面语言会重启程序，正在进行的转换、播放或录音会被停止。
现在切换并重启吗？</source>
        <translation>Zmiana języka interfejsu uruchamia program ponownie; trwająca konwersja, odtwarzanie lub nagrywanie zostanie zatrzymane.
Zmienić i uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>停止并重启</source>
        <translation>Zatrzymaj i uruchom ponownie</translation>
    </message>
    <message>
        <source>程序关闭: 停止正在进行的转换</source>
        <translation>Zamykanie: zatrzymywanie trwającej konwersji</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但没有写出输出文件: %1</source>
        <translation>✗ Silnik zgłosił powodzenie, ale nie zapisał pliku wyjściowego: %1</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但输出文件是空的: %1</source>
        <translation>✗ Silnik zgłosił powodzenie, ale plik wyjściowy jest pusty: %1</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败, %3 已停止</source>
        <translation>
Gotowe: %1 OK, nieudane: %2, zatrzymane: %3</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 已停止</source>
        <translation>
Gotowe: %1 OK, zatrzymane: %2</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败, %3 个已停止</source>
        <translation>Przekonwertowano pliki: %1, nieudane: %2, zatrzymane: %3</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个已停止</source>
        <translation>Przekonwertowano pliki: %1, zatrzymane: %2</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>预览: %1</source>
        <translation>Podgląd: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 — %2 Hz / %3 ch, 预览 %4 s (上限 30 s)</source>
        <translation>%1 — %2 Hz / %3 ch, podgląd %4 s (maks. 30 s)</translation>
    </message>
    <message>
        <source>该格式 (%1) 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)</source>
        <translation>Podgląd tego formatu (%1) pojawi się później — na razie tylko WAV (dekodowanie DSD to późniejszy etap)</translation>
    </message>
    <message>
        <source>解码失败: %1</source>
        <translation>Dekodowanie nieudane: %1</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Widmo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>光盘/镜像的内容列表过长</source>
        <translation>Lista zawartości płyty/obrazu jest za długa</translation>
    </message>
    <message>
        <source>这张盘/镜像里没有可转的音频</source>
        <translation>Na tej płycie/w tym obrazie nie ma dźwięku do konwersji</translation>
    </message>
</context>
<context>
    <name>ReferencesGui</name>
    <message>
        <source>参考标准</source>
        <translation>Normy odniesienia</translation>
    </message>
    <message>
        <source>参考标准…</source>
        <translation>Normy…</translation>
    </message>
    <message>
        <source>产品参照的公开标准与文献</source>
        <translation>Publiczne normy i literatura, na których opiera się ten produkt</translation>
    </message>
</context>
<context>
    <name>ThirdPartyGui</name>
    <message>
        <source>源码许可</source>
        <translation>Licencje źródeł</translation>
    </message>
</context>
<context>
    <name>UiLangRow</name>
    <message>
        <source>语言</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>界面语言。切换后程序会重启一次以便整套界面换语言。</source>
        <translation>Język interfejsu. Po zmianie program uruchomi się ponownie raz, aby cały interfejs zmienił język.</translation>
    </message>
    <message>
        <source>界面语言已切换，程序将自动重启一次以生效。</source>
        <translation>Zmieniono język interfejsu; program uruchomi się ponownie raz, aby go zastosować.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>无法获取更新清单: %1</source>
        <translation>Nie udało się pobrać manifestu aktualizacji: %1</translation>
    </message>
    <message>
        <source>更新清单格式不对 (%1)</source>
        <translation>Manifest aktualizacji jest uszkodzony (%1)</translation>
    </message>
    <message>
        <source>更新清单里没有版本号</source>
        <translation>Manifest aktualizacji nie zawiera numeru wersji</translation>
    </message>
    <message>
        <source>清单里没有适用于本机 (%1) 的更新载荷</source>
        <translation>Manifest nie zawiera pakietu aktualizacji dla tego komputera (%1)</translation>
    </message>
    <message>
        <source>清单里既没有覆盖载荷也没有安装包</source>
        <translation>Manifest nie zawiera ani pakietu nakładki, ani instalatora</translation>
    </message>
    <message>
        <source>下载失败: %1</source>
        <translation>Pobieranie nieudane: %1</translation>
    </message>
    <message>
        <source>无法写入临时文件: %1</source>
        <translation>Nie można zapisać pliku tymczasowego: %1</translation>
    </message>
    <message>
        <source>无法读取下载的文件: %1</source>
        <translation>Nie można odczytać pobranego pliku: %1</translation>
    </message>
    <message>
        <source>计算校验和失败: %1</source>
        <translation>Obliczanie sumy kontrolnej nieudane: %1</translation>
    </message>
    <message>
        <source>校验和不匹配, 已丢弃 (期望 %1, 实际 %2)</source>
        <translation>Suma kontrolna się nie zgadza, odrzucono (oczekiwano %1, otrzymano %2)</translation>
    </message>
    <message>
        <source>下载文件大小不符 (期望 %1 字节, 实际 %2)</source>
        <translation>Pobrany plik ma zły rozmiar (oczekiwano %1 bajtów, otrzymano %2)</translation>
    </message>
    <message>
        <source>覆盖载荷不可用 (%1)，改用安装包</source>
        <translation>Pakiet nakładki jest nieużyteczny (%1); zamiast niego użyty zostanie instalator</translation>
    </message>
    <message>
        <source>没有可用的更新载荷</source>
        <translation>Brak użytecznego pakietu aktualizacji</translation>
    </message>
    <message>
        <source>无法写更新脚本: %1</source>
        <translation>Nie można zapisać skryptu aktualizacji: %1</translation>
    </message>
    <message>
        <source>提权启动更新失败 (错误码 %1)。载荷已下载并校验通过, 可手动更新:</source>
        <translation>Nie udało się uruchomić aktualizacji z podwyższonymi uprawnieniami (kod błędu %1). Pakiet jest pobrany i zweryfikowany; możesz zaktualizować ręcznie:</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。</source>
        <translation>Aktualizacja jest pobrana i zweryfikowana. Program zakończy działanie i uruchomi się ponownie sam, gdy system dokończy aktualizację.</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。

更新需要管理员权限：如果系统弹出&quot;用户账户控制&quot;窗口，请点&quot;是&quot;。
程序现在退出，更新完成后会自动重新启动。</source>
        <translation>Aktualizacja jest pobrana i zweryfikowana.

Aktualizacja wymaga uprawnień administratora: jeśli system pokaże okno &quot;Kontrola konta użytkownika&quot;, kliknij &quot;Tak&quot;.
Program teraz zakończy działanie i uruchomi się ponownie sam po zakończeniu aktualizacji.</translation>
    </message>
    <message>
        <source>没有配置更新地址</source>
        <translation>Nie skonfigurowano adresu aktualizacji</translation>
    </message>
    <message>
        <source>只接受 HTTPS 地址</source>
        <translation>Akceptowane są tylko adresy HTTPS</translation>
    </message>
    <message>
        <source>重定向到不安全的地址, 已拒绝</source>
        <translation>Odrzucono przekierowanie na niezabezpieczony adres</translation>
    </message>
    <message>
        <source>更新清单太大 (超过 %1 字节)</source>
        <translation>Manifest aktualizacji jest za duży (ponad %1 bajtów)</translation>
    </message>
    <message>
        <source>找不到更新脚本需要的程序: %1。载荷已下载并校验通过, 可手动更新:</source>
        <translation>Skrypt aktualizacji potrzebuje programów, których nie ma: %1. Pakiet jest pobrany i sprawdzony; możesz zaktualizować ręcznie:</translation>
    </message>
    <message>
        <source>服务器在 %1 秒内没有响应</source>
        <translation>serwer nie odpowiedział w ciągu %1 s</translation>
    </message>
</context>
<context>
    <name>UpdateUi</name>
    <message>
        <source>检查更新</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>已是最新版本 (%1)。服务器上的最新版本为 %2。</source>
        <translation>Masz najnowszą wersję (%1). Najnowsza wersja na serwerze to %2.</translation>
    </message>
    <message>
        <source>检查更新失败：</source>
        <translation>Sprawdzanie aktualizacji nieudane:</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Pobieranie aktualizacji…</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>程序现在退出。</source>
        <translation>Program teraz zakończy działanie.</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Aktualizacja nieudana</translation>
    </message>
    <message>
        <source>发现新版本 %1（当前 %2）。</source>
        <translation>Znaleziono nową wersję %1 (bieżąca %2).</translation>
    </message>
    <message>
        <source>发布日期：%1</source>
        <translation>Data wydania: %1</translation>
    </message>
    <message>
        <source>更新说明：%1</source>
        <translation>Informacje o wydaniu: %1</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Dostępna nowa wersja</translation>
    </message>
    <message>
        <source>下载并更新</source>
        <translation>Pobierz i zaktualizuj</translation>
    </message>
    <message>
        <source>打开下载页</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
</context>
</TS>
