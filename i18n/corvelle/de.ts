<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EngineSession</name>
    <message>
        <source>已有进程内任务在运行, 本任务改用子进程: %1</source>
        <translation>Es läuft bereits ein prozessinterner Auftrag; dieser Auftrag nutzt stattdessen einen Kindprozess: %1</translation>
    </message>
    <message>
        <source>已有进程内任务在运行, 且找不到可用的子进程程序</source>
        <translation>Es läuft bereits ein prozessinterner Auftrag, und kein Programm für einen Kindprozess wurde gefunden</translation>
    </message>
    <message>
        <source>进程内会话起不来 (rc=%1)</source>
        <translation>die prozessinterne Sitzung ist nicht gestartet (rc=%1)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(引擎没有返回内容)</source>
        <translation>(die Engine lieferte nichts)</translation>
    </message>
    <message>
        <source>正在取值… (库内直调, 不启动外部程序)
</source>
        <translation>Wird abgefragt… (direkt in der Bibliothek, kein externes Programm)
</translation>
    </message>
    <message>
        <source>关于 / 诊断</source>
        <translation>Info / Diagnose</translation>
    </message>
    <message>
        <source>进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>Prozessintern (ruft qarn_engine_core direkt auf, startet QarnEngine.exe nicht)</translation>
    </message>
    <message>
        <source>独立进程 (启动 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)</source>
        <translation>Eigener Prozess (startet QarnEngine.exe; gewählt durch QARN_GUI_INPROC=0)</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具
运行方式: %1
下面的查询都直接在库内完成, 不启动任何外部程序; 结果是异步回来的, 点完可以继续操作界面。</source>
        <translation>Corvelle — Audio-Konverter
Betriebsart: %1
Die Abfragen unten laufen direkt in der Bibliothek, ohne externes Programm; die Ergebnisse kommen asynchron, die Oberfläche bleibt bedienbar.</translation>
    </message>
    <message>
        <source>点下面任一按钮看引擎的回答</source>
        <translation>Auf eine der Schaltflächen unten klicken, um die Antwort der Engine zu sehen</translation>
    </message>
    <message>
        <source>引擎版本 (--version)</source>
        <translation>Engine-Version (--version)</translation>
    </message>
    <message>
        <source>列出音频设备 (--list-devices)</source>
        <translation>Audiogeräte auflisten (--list-devices)</translation>
    </message>
    <message>
        <source>命令行帮助 (在线文档)</source>
        <translation>Kommandozeilenhilfe (Online-Doku)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Konvertierung starten</translation>
    </message>
    <message>
        <source>── 引擎日志 (末尾 %1 行): %2 ──</source>
        <translation>── Engine-Protokoll (letzte %1 Zeilen): %2 ──</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具</source>
        <translation>Corvelle — Audio-Konverter</translation>
    </message>
    <message>
        <source>参数保存位置: %1</source>
        <translation>Einstellungsdatei: %1</translation>
    </message>
    <message>
        <source>引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>Engine-Kern: prozessintern (ruft qarn_engine_core direkt auf, startet QarnEngine.exe nicht)</translation>
    </message>
    <message>
        <source>找到 QarnEngine (音频转换引擎): %1</source>
        <translation>QarnEngine (Audio-Konvertierungs-Engine) gefunden: %1</translation>
    </message>
    <message>
        <source>警告: 未找到 QarnEngine — 转换功能不可用。请将其放在程序同目录、或加入 PATH。</source>
        <translation>Warnung: QarnEngine nicht gefunden – Konvertierung nicht verfügbar. Legen Sie sie in den Programmordner oder nehmen Sie sie in den PATH auf.</translation>
    </message>
    <message>
        <source>未找到 QarnEngine</source>
        <translation>QarnEngine nicht gefunden</translation>
    </message>
    <message>
        <source>基本参数</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>均衡器</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>空间与音调</source>
        <translation>Raum &amp;&amp; Klang</translation>
    </message>
    <message>
        <source>声道</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>添加文件…</source>
        <translation>+ Dateien…</translation>
    </message>
    <message>
        <source>添加目录…</source>
        <translation>+ Ordner…</translation>
    </message>
    <message>
        <source>添加光盘/镜像…</source>
        <translation>+ Disc/Abbild…</translation>
    </message>
    <message>
        <source>从音频 CD（光驱，或 .bin/.cue 镜像）或数据盘镜像（含 WAV/AIFF/FLAC 的 .iso）取音频
DSD 通路与普通文件完全相同（引擎用同样的读取器）</source>
        <translation>Audio von einer Audio-CD (Laufwerk oder .bin/.cue-Abbild) oder einem Datendisc-Abbild (.iso mit WAV/AIFF/FLAC) übernehmen
Der DSD-Pfad ist derselbe wie bei normalen Dateien (die Engine nutzt dieselben Leser)</translation>
    </message>
    <message>
        <source>移除选中</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>波形/频谱预览…</source>
        <translation>Wellenform/Spektrum…</translation>
    </message>
    <message>
        <source>逐轨预设…</source>
        <translation>Titel-Presets…</translation>
    </message>
    <message>
        <source>给队列里的每个文件单独指定预设
预设只改编码/DSP 参数；输出目录/格式和标签仍取自面板</source>
        <translation>Jeder Datei in der Warteschlange ein eigenes Preset zuweisen
Ein Preset ändert nur Kodier-/DSP-Parameter; Ausgabeordner/-format und Tags kommen weiter aus dem Hauptfenster</translation>
    </message>
    <message>
        <source>0 个文件</source>
        <translation>0 Datei(en)</translation>
    </message>
    <message>
        <source>支持拖入音频文件或文件夹</source>
        <translation>Audiodateien oder Ordner hierher ziehen</translation>
    </message>
    <message>
        <source>输出文件:</source>
        <translation>Ausgabedatei:</translation>
    </message>
    <message>
        <source>输出 .dsf / .dff 文件</source>
        <translation>.dsf- / .dff-Ausgabedatei</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>外部解码库:</source>
        <translation>Externer Decoder:</translation>
    </message>
    <message>
        <source>未设置（m4a/AAC/MP3/DTS/APE 需要它才能转换；%1）</source>
        <translation>Nicht gesetzt (m4a/AAC/MP3/DTS/APE lassen sich nur damit konvertieren; %1)</translation>
    </message>
    <message>
        <source>由你自行提供的解码库（插件 ABI 或裸 ffmpeg）。本程序不捆绑、也不链接任何第三方解码器；
选定后，每次转换都带 -ext-decoder &lt;路径&gt; 运行。</source>
        <translation>Eine von Ihnen bereitgestellte Decoder-Bibliothek (Plugin-ABI oder reines ffmpeg). Dieses Programm enthält und bindet keinen Decoder von Drittanbietern;
ist sie gewählt, läuft jede Konvertierung mit -ext-decoder &lt;Pfad&gt;.</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>输出目录:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>留空 = 用上面的输出文件; 填了就按命名模板给每个输入算输出文件名</source>
        <translation>Leer = obige Ausgabedatei verwenden; gesetzt = jede Eingabe erhält ihren Namen aus der Namensvorlage</translation>
    </message>
    <message>
        <source>批量输出: 所有输入写进这个目录, 文件名由下面的命名模板算</source>
        <translation>Stapelausgabe: alle Eingaben werden in diesen Ordner geschrieben, die Namen ergeben sich aus der Vorlage unten</translation>
    </message>
    <message>
        <source>浏览目录…</source>
        <translation>Ordner wählen…</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>输出目录模式下每个文件的扩展名 (引擎按扩展名认格式)</source>
        <translation>Dateiendung jeder Datei im Ausgabeordner-Modus (die Engine erkennt das Format an der Endung)</translation>
    </message>
    <message>
        <source>命名模板:</source>
        <translation>Namensvorlage:</translation>
    </message>
    <message>
        <source>变量: {input} 输入文件名  {ext} 输出格式  {track} / {track:02} 队列序号  {artist} {title} 界面字段
留空 = {input}; 没有值的变量退回输入文件名; 模板里可以带子目录</source>
        <translation>Variablen: {input} Eingabedateiname  {ext} Ausgabeformat  {track} / {track:02} Position in der Warteschlange  {artist} {title} Felder der Oberfläche
Leer = {input}; eine Variable ohne Wert fällt auf den Eingabedateinamen zurück; die Vorlage darf Unterordner enthalten</translation>
    </message>
    <message>
        <source>艺术家:</source>
        <translation>Interpret:</translation>
    </message>
    <message>
        <source>标签: DFF→COMT, DSF→ID3</source>
        <translation>Tags: DFF→COMT, DSF→ID3</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>专辑:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>流派:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>年份:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>0 = 不写曲目号 (引擎只接受 1..998)</source>
        <translation>0 = keine Titelnummer (die Engine akzeptiert nur 1..998)</translation>
    </message>
    <message>
        <source>曲目号:</source>
        <translation>Titelnr.:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>写入标签的说明文字</source>
        <translation>Text, der in das Tag geschrieben wird</translation>
    </message>
    <message>
        <source>从输入文件读取标签</source>
        <translation>Tags aus der Eingabedatei lesen</translation>
    </message>
    <message>
        <source>传 --metadata-from-input: 输入文件自带的标签填补上面留空的字段
(上面填了的值优先, 绝不会被覆盖)</source>
        <translation>Übergibt --metadata-from-input: die Tags der Eingabedatei füllen die oben leer gelassenen Felder
(oben eingetragene Werte haben Vorrang und werden nie überschrieben)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>详细日志 (--verbose)</source>
        <translation>Ausführlich (--verbose)</translation>
    </message>
    <message>
        <source>给引擎加 --verbose: 日志从约 81 行增加到约 163 行 (实测)
(--quiet 实测只少 1 行, 所以不提供)</source>
        <translation>Übergibt der Engine --verbose: das Protokoll wächst von etwa 81 auf etwa 163 Zeilen (gemessen)
(--quiet spart gemessen nur 1 Zeile und wird deshalb nicht angeboten)</translation>
    </message>
    <message>
        <source>保留引擎日志（退出不删）</source>
        <translation>Engine-Protokoll behalten</translation>
    </message>
    <message>
        <source>关（默认）：引擎日志写在系统临时目录里的一次性目录中，退出即清；
开：写到 %1 下并保留，便于把日志发给厂商排障。</source>
        <translation>Aus (Standard): das Engine-Protokoll liegt in einem Einmalordner im temporären Systemordner und wird beim Beenden gelöscht;
Ein: es wird unter %1 geschrieben und behalten, damit es zur Fehlersuche an den Hersteller geschickt werden kann.</translation>
    </message>
    <message>
        <source>关于/诊断…</source>
        <translation>Info/Diagnose…</translation>
    </message>
    <message>
        <source>看引擎版本 / 列音频设备 / 显示引擎帮助</source>
        <translation>Engine-Version anzeigen / Audiogeräte auflisten / Engine-Hilfe anzeigen</translation>
    </message>
    <message>
        <source>源码许可…</source>
        <translation>Lizenzen…</translation>
    </message>
    <message>
        <source>第三方组件与开源许可清单</source>
        <translation>Komponenten von Drittanbietern und Open-Source-Lizenzen</translation>
    </message>
    <message>
        <source>子进程: QarnEngine</source>
        <translation>Kindprozess: QarnEngine</translation>
    </message>
    <message>
        <source>本界面通过 QProcess 调用同目录/环境变量指定的 QarnEngine</source>
        <translation>Diese Oberfläche ruft über QProcess die QarnEngine aus dem Programmordner bzw. aus der Umgebungsvariable auf</translation>
    </message>
    <message>
        <source>选择外部解码库</source>
        <translation>Externe Decoder-Bibliothek wählen</translation>
    </message>
    <message>
        <source>动态库 (%1);;所有文件 (*)</source>
        <translation>Dynamische Bibliothek (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>四声道模式: 重置声道数已自动设为 4</source>
        <translation>Quad-Modus: „Kanalzahl ändern“ automatisch auf 4 gesetzt</translation>
    </message>
    <message>
        <source>噪声本底分析</source>
        <translation>Grundrauschanalyse</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「添加 PDF 报告」</source>
        <translation>Die Grundrauschanalyse wirkt nur mit PDF-Bericht
Bitte „PDF-Bericht hinzufügen“ aktivieren</translation>
    </message>
    <message>
        <source>启用均衡器 (--eq 频段 f,g,bw{单位})</source>
        <translation>Equalizer aktiviert (--eq Band f,g,bw{Einheit})</translation>
    </message>
    <message>
        <source>禁用均衡器</source>
        <translation>Equalizer deaktiviert</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf &lt;mono|ms|stereo&gt;)</source>
        <translation>HRTF-Raumklang aktiviert (--hrtf &lt;mono|ms|stereo&gt;)</translation>
    </message>
    <message>
        <source>禁用 HRTF 空间音频</source>
        <translation>HRTF-Raumklang deaktiviert</translation>
    </message>
    <message>
        <source>启用环绕 (--surround delayMs mix side balance)</source>
        <translation>Surround aktiviert (--surround delayMs mix side balance)</translation>
    </message>
    <message>
        <source>禁用环绕</source>
        <translation>Surround deaktiviert</translation>
    </message>
    <message>
        <source>启用 DSRE (--dsre mix)</source>
        <translation>DSRE aktiviert (--dsre mix)</translation>
    </message>
    <message>
        <source>禁用 DSRE</source>
        <translation>DSRE deaktiviert</translation>
    </message>
    <message>
        <source>启用混响 (--reverb 潮湿,过滤,淡入淡出,预延时,预延时混合,大小,混合比)</source>
        <translation>Hall aktiviert (--reverb Nass,Filter,Blende,Pre-Delay,Pre-Delay-Mix,Größe,Mischung)</translation>
    </message>
    <message>
        <source>禁用混响</source>
        <translation>Hall deaktiviert</translation>
    </message>
    <message>
        <source>%1 个文件</source>
        <translation>%1 Datei(en)</translation>
    </message>
    <message>
        <source>DST 压缩</source>
        <translation>DST-Kompression</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出格式将自动更改为 DFF</source>
        <translation>DST-Kompression unterstützt nur das DFF-Format
Das Ausgabeformat wird automatisch auf DFF umgestellt</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出文件将自动更改为 DFF 格式</source>
        <translation>DST-Kompression unterstützt nur das DFF-Format
Die Ausgabedatei wird automatisch auf das DFF-Format umgestellt</translation>
    </message>
    <message>
        <source>启用 DST 压缩模式</source>
        <translation>DST-Kompression aktiviert</translation>
    </message>
    <message>
        <source>禁用 DST 压缩模式</source>
        <translation>DST-Kompression deaktiviert</translation>
    </message>
    <message>
        <source>PCM 音频 (*.wav *.w64 *.flac);;所有文件 (*)</source>
        <translation>PCM-Audio (*.wav *.w64 *.flac);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>DSDIFF (*.dff);;DSD Stream (*.dsf);;所有文件 (*)</source>
        <translation>DSDIFF (*.dff);;DSD Stream (*.dsf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>选择输出文件</source>
        <translation>Ausgabedatei wählen</translation>
    </message>
    <message>
        <source>设置输出文件: %1</source>
        <translation>Ausgabedatei gesetzt: %1</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>选择伴奏文件</source>
        <translation>Begleitspur wählen</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有文件 (*)</source>
        <translation>Audiodateien (*.wav *.flac *.aiff *.aif *.tta *.wv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>DSD 采样率:</source>
        <translation>DSD-Abtastrate:</translation>
    </message>
    <message>
        <source>输出基频</source>
        <translation>Ausgabe-Basisrate</translation>
    </message>
    <message>
        <source>自动 (跟随输入)</source>
        <translation>Auto (wie Eingabe)</translation>
    </message>
    <message>
        <source>44.1 kHz 族</source>
        <translation>44,1-kHz-Familie</translation>
    </message>
    <message>
        <source>48 kHz 族</source>
        <translation>48-kHz-Familie</translation>
    </message>
    <message>
        <source>目标 DSD 族 = 基频 × 过采样倍数。44.1k 族 → 2.8224 / 5.6448 / 11.2896 MHz;
48k 族 → 3.072 / 6.144 / 12.288 MHz。多数 DAC 只接受 44.1k 族 —— 选 48k 前先确认设备。
自动 = 不转换 (44.1k 的输入仍留在 44.1k 族)。</source>
        <translation>Ziel-DSD-Familie = Basisrate × Oversampling. 44,1k-Familie → 2,8224 / 5,6448 / 11,2896 MHz;
48k-Familie → 3,072 / 6,144 / 12,288 MHz. Die meisten DACs akzeptieren nur die 44,1k-Familie – vor der Wahl von 48k das Gerät prüfen.
Auto = keine Umrechnung (eine 44,1k-Eingabe bleibt in der 44,1k-Familie).</translation>
    </message>
    <message>
        <source>Taps 数 (0=引擎默认):</source>
        <translation>Taps (0 = Standard):</translation>
    </message>
    <message>
        <source>0=自动</source>
        <translation>0=Auto</translation>
    </message>
    <message>
        <source>0 = 自动: Remez 时引擎在 512-2048 之间选 (收敛包络以内); 窗口法时按采样率取 2 的幂 (DSD64=8192)。给 Remez 显式指定很大的 taps (如 8192) 会不收敛, 错误会如实报告。</source>
        <translation>0 = Auto: bei Remez wählt die Engine 512–2048 (innerhalb der Konvergenzgrenze); bei der Fenstermethode eine Zweierpotenz nach der Abtastrate (DSD64=8192). Eine große explizite Taps-Zahl für Remez (z. B. 8192) konvergiert nicht; der Fehler wird ehrlich gemeldet.</translation>
    </message>
    <message>
        <source>调制器:</source>
        <translation>Modulator:</translation>
    </message>
    <message>
        <source>单环 (NS, --order 9)</source>
        <translation>Einfachschleife (NS, --order 9)</translation>
    </message>
    <message>
        <source>单环: 传 --order 9 (旧默认); 实测带内比 SOS-EF NS15 高 11.4 dB</source>
        <translation>Einfachschleife: übergibt --order 9 (früherer Standard); Inband-Rauschen gemessen 11,4 dB höher als SOS-EF NS15</translation>
    </message>
    <message>
        <source>SOS cascade + error feedback, NS15 profile (引擎默认): 实测带内噪声比单环 NS9 低 11.4 dB</source>
        <translation>SOS-Kaskade + Fehlerrückführung, NS15-Profil (Engine-Standard): Inband-Rauschen gemessen 11,4 dB niedriger als Einfachschleife NS9</translation>
    </message>
    <message>
        <source>CIFB 单环 9 阶: 探针 −162.7 dBFS, 但拓扑脆弱 —— 到 −6 dBFS 会退化到约 −31; 满幅素材请用 CRFB 或默认的 SOS-EF</source>
        <translation>CIFB-Einfachschleife, 9. Ordnung: Messung −162,7 dBFS, aber die Topologie ist empfindlich – bei −6 dBFS fällt sie auf etwa −31 zurück; für Vollaussteuerung CRFB oder das Standard-SOS-EF verwenden</translation>
    </message>
    <message>
        <source>CRFB (9 阶)</source>
        <translation>CRFB (9. Ordnung)</translation>
    </message>
    <message>
        <source>CRFB 单环 9 阶: 探针 −162.9 dBFS, −6 dBFS 时仍有 −161.8 (不像 CIFB 那样崩溃); 满幅素材的首选。命令行还可用 5/7/9/11 阶</source>
        <translation>CRFB-Einfachschleife, 9. Ordnung: Messung −162,9 dBFS, bei −6 dBFS noch −161,8 (bricht nicht ein wie CIFB); erste Wahl für Vollaussteuerung. Auf der Kommandozeile sind auch 5./7./9./11. Ordnung verfügbar</translation>
    </message>
    <message>
        <source>Chebyshev 多项式压缩 (可与 MASH 叠加)</source>
        <translation>Chebyshev-Polynomkompression (mit MASH kombinierbar)</translation>
    </message>
    <message>
        <source>母带预设:</source>
        <translation>Mastering:</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>Klassik</translation>
    </message>
    <message>
        <source>古典: DSD-256, 131072 taps, 高带宽</source>
        <translation>Klassik: DSD-256, 131072 Taps, hohe Bandbreite</translation>
    </message>
    <message>
        <source>流行</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>流行: DSD-128, 65536 taps</source>
        <translation>Pop: DSD-128, 65536 Taps</translation>
    </message>
    <message>
        <source>爵士</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>爵士: DSD-128, 65536 taps</source>
        <translation>Jazz: DSD-128, 65536 Taps</translation>
    </message>
    <message>
        <source>预设管理器…</source>
        <translation>Preset-Verwaltung…</translation>
    </message>
    <message>
        <source>DST 压缩 (仅 .dff 输出)</source>
        <translation>DST-Kompression (nur .dff)</translation>
    </message>
    <message>
        <source>DXD 输出 (高解析 PCM)</source>
        <translation>DXD-Ausgabe (Hi-Res-PCM)</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM)</source>
        <translation>Umkehrmodus (PDM2PCM)</translation>
    </message>
    <message>
        <source>输入 DSD(DSF/DFF), 输出 PCM/WAV —— 与 PCM→PDM 无关</source>
        <translation>Eingabe DSD (DSF/DFF), Ausgabe PCM/WAV – hat mit PCM→PDM nichts zu tun</translation>
    </message>
    <message>
        <source>DST 压缩等级 (0=关闭):</source>
        <translation>DST-Stufe (0 = aus):</translation>
    </message>
    <message>
        <source>高带宽模式</source>
        <translation>Hohe Bandbreite</translation>
    </message>
    <message>
        <source>OpenCL 加速 (GPU)</source>
        <translation>OpenCL-Beschleunigung (GPU)</translation>
    </message>
    <message>
        <source>CUDA 加速 (GPU, NVIDIA)</source>
        <translation>CUDA-Beschleunigung (GPU, NVIDIA)</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 CUDA 支持</source>
        <translation>Dieser Engine-Build wurde ohne CUDA-Unterstützung kompiliert</translation>
    </message>
    <message>
        <source>添加 PDF 报告</source>
        <translation>PDF-Bericht hinzufügen</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 PDF 报告 (需要 rsvg+cairo)</source>
        <translation>Dieser Engine-Build enthält keinen PDF-Bericht (benötigt rsvg+cairo)</translation>
    </message>
    <message>
        <source>分析报告 (--report)</source>
        <translation>Analysebericht (--report)</translation>
    </message>
    <message>
        <source>噪声本底分析 (需 PDF 报告)</source>
        <translation>Grundrauschanalyse (PDF-Bericht nötig)</translation>
    </message>
    <message>
        <source>降噪: 关</source>
        <translation>Entrauschen: Aus</translation>
    </message>
    <message>
        <source>降噪: 轻 (-12dB 地板, 最保真)</source>
        <translation>Entrauschen: Leicht (-12dB-Boden, am originalgetreuesten)</translation>
    </message>
    <message>
        <source>降噪: 标准 (-18dB 地板)</source>
        <translation>Entrauschen: Standard (-18dB-Boden)</translation>
    </message>
    <message>
        <source>降噪: 强 (感知加权地板, 最深)</source>
        <translation>Entrauschen: Stark (wahrnehmungsgewichteter Boden, am tiefsten)</translation>
    </message>
    <message>
        <source>保留乐器泛音 (降噪时保住泛音与泛音列)</source>
        <translation>Obertöne von Instrumenten erhalten (beim Entrauschen Obertöne und Obertonreihe schützen)</translation>
    </message>
    <message>
        <source>与播放器同一个开关。开: 双层保护 (谱峰 + 基频), 峰与峰之间的嘶声照样降; 关 (默认) = 旧行为, 泛音和嘶声一起被削掉。</source>
        <translation>Derselbe Schalter wie im Player. Ein: zweistufiger Schutz (Spektralspitzen + Grundton), Rauschen zwischen den Spitzen wird trotzdem gemindert; Aus (Standard) = altes Verhalten, Obertöne werden mit dem Rauschen abgeschnitten.</translation>
    </message>
    <message>
        <source>只改 PDF 报告, 音频码流不动 (实测: 开不开 dsf 逐字节相同); 另在 PDF 旁写一份机器可读的 JSON (轮廓 / 驱动余量 / 文件指纹)</source>
        <translation>Ändert nur den PDF-Bericht, der Audio-Bitstrom bleibt unberührt (gemessen: die dsf ist in beiden Fällen bytegleich); zusätzlich entsteht neben der PDF eine maschinenlesbare JSON (Profil / Aussteuerungsreserve / Dateifingerabdruck)</translation>
    </message>
    <message>
        <source>报告里加峰值 (--peak)</source>
        <translation>Spitzenpegel in den Bericht (--peak)</translation>
    </message>
    <message>
        <source>报告里加 RMS (--rms)</source>
        <translation>RMS-Pegel in den Bericht (--rms)</translation>
    </message>
    <message>
        <source>报告里不要动态范围一节 (--no-dynamic-range)</source>
        <translation>Abschnitt Dynamikumfang im Bericht weglassen (--no-dynamic-range)</translation>
    </message>
    <message>
        <source>预计 %1 MHz（DSD%2 · %3k 族）</source>
        <translation>Voraussichtlich %1 MHz (DSD%2 · %3k-Familie)</translation>
    </message>
    <message>
        <source>预计 %1 / %2 MHz（44.1k / 48k 源）</source>
        <translation>Voraussichtlich %1 / %2 MHz (44,1k- / 48k-Quellen)</translation>
    </message>
    <message>
        <source>强制原始声道数</source>
        <translation>Ursprüngliche Kanalzahl erzwingen</translation>
    </message>
    <message>
        <source>重置声道数 (0=不动):</source>
        <translation>Kanalzahl ändern (0 = belassen):</translation>
    </message>
    <message>
        <source>四声道模式 (需重置声道数=4)</source>
        <translation>Quad-Modus (Kanalzahl = 4 nötig)</translation>
    </message>
    <message>
        <source>添加环绕声道</source>
        <translation>Surround-Kanäle hinzufügen</translation>
    </message>
    <message>
        <source>声道交换</source>
        <translation>Kanäle tauschen</translation>
    </message>
    <message>
        <source>启用均衡器 (EQ)</source>
        <translation>Equalizer aktivieren (EQ)</translation>
    </message>
    <message>
        <source>添加频段</source>
        <translation>Band hinzufügen</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>中心频率 (Hz)</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>增益 (dB)</source>
        <translation>Gain (dB)</translation>
    </message>
    <message>
        <source>带宽</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>预览按 44.1 kHz 估算 — 引擎槽位: 首段低架, 满 10 段时末段高架</source>
        <translation>Vorschau bei 44,1 kHz geschätzt – Engine-Slots: erstes Band Low-Shelf, letztes Band High-Shelf nur bei 10 Bändern</translation>
    </message>
    <message>
        <source>算法:</source>
        <translation>Algorithmus:</translation>
    </message>
    <message>
        <source>窗口法 (Window Method)</source>
        <translation>Fenstermethode (Window Method)</translation>
    </message>
    <message>
        <source>最小相位 (Min-Phase)</source>
        <translation>Minimalphasig (Min-Phase)</translation>
    </message>
    <message>
        <source>滤波类型:</source>
        <translation>Filtertyp:</translation>
    </message>
    <message>
        <source>应用预失真处理</source>
        <translation>Vorverzerrung anwenden</translation>
    </message>
    <message>
        <source>窗口法参数</source>
        <translation>Parameter der Fenstermethode</translation>
    </message>
    <message>
        <source>窗口类型:</source>
        <translation>Fenstertyp:</translation>
    </message>
    <message>
        <source>Remez 算法参数</source>
        <translation>Parameter des Remez-Algorithmus</translation>
    </message>
    <message>
        <source>最大迭代次数:</source>
        <translation>Max. Iterationen:</translation>
    </message>
    <message>
        <source>网格密度:</source>
        <translation>Gitterdichte:</translation>
    </message>
    <message>
        <source>停止带衰减 (A_stop)</source>
        <translation>Sperrdämpfung (A_stop)</translation>
    </message>
    <message>
        <source>停止带衰减 (dB):</source>
        <translation>Sperrdämpfung (dB):</translation>
    </message>
    <message>
        <source>0=不发</source>
        <translation>0=aus</translation>
    </message>
    <message>
        <source>发送 --stopgain-alpha (dB): 窗口法 (Kaiser/taps 估算) 与 Remez 模式 (权重与 taps 估算) 共用; 权重上限 180 dB。
0 = 不发: 引擎按采样率/位深自己选。</source>
        <translation>Übergibt --stopgain-alpha (dB): gemeinsam für die Fenstermethode (Kaiser/Taps-Schätzung) und den Remez-Modus (Gewichte und Taps-Schätzung); Gewichte höchstens 180 dB.
0 = nicht übergeben: die Engine wählt selbst nach Abtastrate/Bittiefe.</translation>
    </message>
    <message>
        <source>过渡带 (截止频率)</source>
        <translation>Übergangsband (Grenzfrequenzen)</translation>
    </message>
    <message>
        <source>通带截止 (Hz):</source>
        <translation>Durchlassgrenze (Hz):</translation>
    </message>
    <message>
        <source>发送 --passband-cutoff (Hz): 通带上沿。0 = 自动 (窗口法: 22050 Hz)。过渡带越窄需要的 taps 越多; 不够时引擎会如实报告。</source>
        <translation>Übergibt --passband-cutoff (Hz): obere Kante des Durchlassbands. 0 = Auto (Fenstermethode: 22050 Hz). Je schmaler das Übergangsband, desto mehr Taps sind nötig; reichen sie nicht, meldet die Engine das ehrlich.</translation>
    </message>
    <message>
        <source>阻带截止 (Hz):</source>
        <translation>Sperrgrenze (Hz):</translation>
    </message>
    <message>
        <source>发送 --stopband-cutoff (Hz): 阻带下沿 (必须高于通带截止)。0 = 自动 (窗口法: 通带+100 Hz; Remez: 通带+4096 Hz)。</source>
        <translation>Übergibt --stopband-cutoff (Hz): untere Kante des Sperrbands (muss über der Durchlassgrenze liegen). 0 = Auto (Fenstermethode: Durchlass+100 Hz; Remez: Durchlass+4096 Hz).</translation>
    </message>
    <message>
        <source>增益 (ABS)</source>
        <translation>Gain (ABS)</translation>
    </message>
    <message>
        <source>绝对值增益:</source>
        <translation>Absoluter Gain:</translation>
    </message>
    <message>
        <source>输入绝对增益: 乘在整条 DSD 链上。0 = 自动 (−5.585 dB: 把 PCM 0 dBFS 校准到 SACD 0 dB 参考 = 一半调制深度)。推到 −5.5 dB 以上先碰到链首的限幅器 (上限 0.58 = −4.73 dBFS, 11 阶调制器的线性极限), 日志会打印 </source>
        <translation>Absoluter Eingangs-Gain: wirkt auf die ganze DSD-Kette. 0 = Auto (−5,585 dB: kalibriert PCM 0 dBFS auf die SACD-0-dB-Referenz = halbe Modulationstiefe). Über −5,5 dB greift zuerst der Begrenzer am Kettenanfang (Obergrenze 0,58 = −4,73 dBFS, die Linearitätsgrenze des Modulators 11. Ordnung), und das Protokoll zeigt </translation>
    </message>
    <message>
        <source>; 再往上就进入调制器的饱和区 (谐波崩塌 / 底噪抬升)。右边的单位: x = 发送 --abs, dB = 发送 --absdb。</source>
        <translation>; darüber beginnt der Sättigungsbereich des Modulators (Obertöne brechen ein / Grundrauschen steigt). Einheit rechts: x = übergibt --abs, dB = übergibt --absdb.</translation>
    </message>
    <message>
        <source>单位: x = 线性倍数 (--abs), dB = 分贝 (--absdb)。</source>
        <translation>Einheit: x = linearer Faktor (--abs), dB = Dezibel (--absdb).</translation>
    </message>
    <message>
        <source>DAC 设备:</source>
        <translation>DAC-Gerät:</translation>
    </message>
    <message>
        <source>设备名直接传给 QarnPlayer -dev</source>
        <translation>Gerätename wird direkt als -dev an QarnPlayer übergeben</translation>
    </message>
    <message>
        <source>流式播放模式 (-stream)</source>
        <translation>Streaming-Wiedergabe (-stream)</translation>
    </message>
    <message>
        <source>播放源 = 上方「输出文件」 (镜像 GTK: 播放刚转换的 DSF/DFF)</source>
        <translation>Wiedergabequelle = obige „Ausgabedatei“ (wie in GTK: spielt die gerade konvertierte DSF/DFF)</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Wiedergabe stoppen</translation>
    </message>
    <message>
        <source>录音后端: 未检测</source>
        <translation>Aufnahme-Backend: nicht geprüft</translation>
    </message>
    <message>
        <source>检测录音支持 / 列出输入设备</source>
        <translation>Aufnahme prüfen / Geräte auflisten</translation>
    </message>
    <message>
        <source>在库内列出可用输入/输出设备(不启动外部程序), 并判断本构建有没有录音后端</source>
        <translation>Verfügbare Ein-/Ausgabegeräte in der Bibliothek auflisten (kein externes Programm) und feststellen, ob dieser Build ein Aufnahme-Backend hat</translation>
    </message>
    <message>
        <source>采集设备(留空=default)。别选系统输出环回/立体声混音 —— 那里没有人声</source>
        <translation>Aufnahmegerät (leer = default). Keinen Loopback/Stereomix der Systemausgabe wählen – dort ist keine Stimme</translation>
    </message>
    <message>
        <source>录音设备 (空=默认):</source>
        <translation>Aufnahmegerät (leer = Standard):</translation>
    </message>
    <message>
        <source>录音后端: WASAPI —— 默认共享；勾选「直通模式」= PCM 独占；DSD 直录 = DoP 独占（设备须支持）</source>
        <translation>Aufnahme-Backend: WASAPI – standardmäßig freigegeben; „Direktmodus“ angehakt = PCM exklusiv; DSD-Direktaufnahme = DoP exklusiv (Gerät muss es unterstützen)</translation>
    </message>
    <message>
        <source>声道数 (0=自动):</source>
        <translation>Kanäle (0 = Auto):</translation>
    </message>
    <message>
        <source>软件增益, 监听与录音都吃。设备没有硬件旋钮就用它(推高会抬底噪)</source>
        <translation>Software-Gain, wirkt auf Monitoring und Aufnahme. Nutzen, wenn das Gerät keinen Hardware-Regler hat (hohe Werte heben das Grundrauschen)</translation>
    </message>
    <message>
        <source>麦克风输入增益 (dB):</source>
        <translation>Mikrofon-Gain (dB):</translation>
    </message>
    <message>
        <source>采样率 Hz (0=自动):</source>
        <translation>Abtastrate Hz (0 = Auto):</translation>
    </message>
    <message>
        <source>时长秒 (0=手动):</source>
        <translation>Dauer s (0 = manuell):</translation>
    </message>
    <message>
        <source>头空间 dB:</source>
        <translation>Headroom dB:</translation>
    </message>
    <message>
        <source>缓冲帧:</source>
        <translation>Puffer-Frames:</translation>
    </message>
    <message>
        <source>直通模式 (--record-exclusive)</source>
        <translation>Direktmodus (--record-exclusive)</translation>
    </message>
    <message>
        <source>独占采集: 绕过系统混音, 位完美; 设备不支持独占时引擎会如实失败</source>
        <translation>Exklusive Aufnahme: umgeht den Systemmixer, bitgenau; kann das Gerät keinen Exklusivmodus, schlägt die Engine ehrlich fehl</translation>
    </message>
    <message>
        <source>DSD 直录 (否则 PCM2PDM)</source>
        <translation>DSD-Direktaufnahme (sonst PCM2PDM)</translation>
    </message>
    <message>
        <source>PCM2PDM 录音: 按这个倍数调制 (64/128/256/512)。DSD 直录: 采集载波率由它推出 (DoP = DSD/16, Native = DSD/32); 太高时设备会拒绝, 引擎把原因写进日志。48k 族的输入按同样的倍数得到 3.072 MHz 系列。</source>
        <translation>PCM2PDM-Aufnahme: mit diesem Faktor modulieren (64/128/256/512). DSD-Direktaufnahme: die Trägerrate der Aufnahme ergibt sich daraus (DoP = DSD/16, Native = DSD/32); ist sie zu hoch, lehnt das Gerät ab und die Engine schreibt den Grund ins Protokoll. Eingaben der 48k-Familie ergeben mit denselben Faktoren die 3,072-MHz-Reihe.</translation>
    </message>
    <message>
        <source>DSD 输出率:</source>
        <translation>DSD-Ausgaberate:</translation>
    </message>
    <message>
        <source>启用效果 (降噪→EQ→宽度→混响)</source>
        <translation>Effekte aktivieren (Entrauschen→EQ→Breite→Hall)</translation>
    </message>
    <message>
        <source>顺序由引擎固定: 降噪 → EQ → 宽度 → 混响; 全关时与不启用逐字节相同</source>
        <translation>Reihenfolge von der Engine festgelegt: Entrauschen → EQ → Breite → Hall; alles aus = bytegleich mit deaktiviert</translation>
    </message>
    <message>
        <source>录音效果:</source>
        <translation>Aufnahmeeffekte:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>轻 (-12dB 地板, 最保真)</source>
        <translation>Leicht (-12dB-Boden, am originalgetreuesten)</translation>
    </message>
    <message>
        <source>标准 (-18dB 地板)</source>
        <translation>Standard (-18dB-Boden)</translation>
    </message>
    <message>
        <source>强 (感知加权, 最深)</source>
        <translation>Stark (wahrnehmungsgewichtet, am tiefsten)</translation>
    </message>
    <message>
        <source>流式降噪: 开头 1.5 s 学噪声, 之后冻结(学噪期先不降噪)</source>
        <translation>Streaming-Entrauschen: lernt in den ersten 1,5 s das Rauschen, dann eingefroren (während des Lernens kein Entrauschen)</translation>
    </message>
    <message>
        <source>降噪:</source>
        <translation>Entrauschen:</translation>
    </message>
    <message>
        <source>应用「均衡器」页的频段</source>
        <translation>Bänder der Seite „Equalizer“ anwenden</translation>
    </message>
    <message>
        <source>直接把均衡器页当前的频段表传给录音链(与转换同一套段表)</source>
        <translation>Die aktuelle Bandtabelle der Equalizer-Seite direkt an die Aufnahmekette geben (dieselbe Tabelle wie bei der Konvertierung)</translation>
    </message>
    <message>
        <source>宽度 (1.00=原样):</source>
        <translation>Breite (1,00 = unverändert):</translation>
    </message>
    <message>
        <source>混响</source>
        <translation>Hall</translation>
    </message>
    <message>
        <source>潮湿</source>
        <translation>Nass</translation>
    </message>
    <message>
        <source>湿声电平 0..200; 100 = 标称, 还能往上推</source>
        <translation>Nasspegel 0..200; 100 = nominal, höher möglich</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>混响回路的一阶低通 = 高频衰减(阻尼) 0..100</source>
        <translation>Tiefpass 1. Ordnung in der Hallschleife = Höhendämpfung 0..100</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>湿声进入/离开的过渡 0..100 (映射 0..2000 ms)</source>
        <translation>Ein-/Ausblenden des Nasssignals 0..100 (entspricht 0..2000 ms)</translation>
    </message>
    <message>
        <source>预延时</source>
        <translation>Pre-Delay</translation>
    </message>
    <message>
        <source>干声先走多久再进混响 0..100 (映射 0..120 ms)</source>
        <translation>Wie lange das Trockensignal vor dem Hall läuft, 0..100 (entspricht 0..120 ms)</translation>
    </message>
    <message>
        <source>预延时混合</source>
        <translation>Pre-Delay-Mix</translation>
    </message>
    <message>
        <source>进混响的输入里预延时那份的占比 0..100 (50 = 一半, 100 = 纯预延时)</source>
        <translation>Anteil des verzögerten Signals am Halleingang 0..100 (50 = Hälfte, 100 = nur Pre-Delay)</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>房间大小/反馈量 0..100</source>
        <translation>Raumgröße / Rückkopplung 0..100</translation>
    </message>
    <message>
        <source>混合比</source>
        <translation>Mischung</translation>
    </message>
    <message>
        <source>干湿比 0..100 (0 = 全干 = 原样)</source>
        <translation>Trocken/Nass 0..100 (0 = ganz trocken = unverändert)</translation>
    </message>
    <message>
        <source>WAV 文件; 播放给监听, 默认不进录音</source>
        <translation>Audiodatei; wird auf dem Monitor gespielt, standardmäßig nicht aufgenommen</translation>
    </message>
    <message>
        <source>伴奏 (只听不录):</source>
        <translation>Begleitspur (nur Monitor):</translation>
    </message>
    <message>
        <source>伴奏电平 dB:</source>
        <translation>Begleitpegel dB:</translation>
    </message>
    <message>
        <source>伴奏也进录音</source>
        <translation>Begleitspur mit aufnehmen</translation>
    </message>
    <message>
        <source>勾选(默认): 录音里有人声+伴奏; 取消: 录音里只有人声, 伴奏仅监听。伴奏进录音后无法事后分离</source>
        <translation>Angehakt (Standard): die Aufnahme enthält Stimme + Begleitung; nicht angehakt: nur Stimme, Begleitung nur auf dem Monitor. Einmal mit aufgenommen, lässt sich die Begleitung nicht mehr trennen</translation>
    </message>
    <message>
        <source>监听输入</source>
        <translation>Eingang abhören</translation>
    </message>
    <message>
        <source>只改**监听**这一路的音量, 录音文件不受影响; 运行中拖动立刻生效</source>
        <translation>Ändert nur die Lautstärke des **Monitor**-Wegs, die Aufnahmedatei bleibt unberührt; Ziehen während des Laufs wirkt sofort</translation>
    </message>
    <message>
        <source>监听音量 (dB):</source>
        <translation>Monitor-Lautstärke (dB):</translation>
    </message>
    <message>
        <source>监听输出缓冲。0 = 自动 (经系统混音约 20 ms / 独占 120 ms)。
要低延迟, 就和录音缓冲一起调小 (例如 128 / 10 ms ⇒ 总共约 30 ms);
开降噪时再加一个 FFT 块 (44.1k 下约 46 ms)。
缓冲太小会让 USB DAC 间歇地喷白噪声。</source>
        <translation>Monitor-Ausgabepuffer. 0 = Auto (ca. 20 ms über den Systemmixer / 120 ms exklusiv).
Für geringe Latenz zusammen mit dem Aufnahmepuffer verkleinern (z. B. 128 / 10 ms ⇒ insgesamt ca. 30 ms);
mit Entrauschen kommt ein FFT-Block hinzu (ca. 46 ms bei 44,1k).
Zu kleine Puffer lassen USB-DACs zeitweise weißes Rauschen ausgeben.</translation>
    </message>
    <message>
        <source>监听缓冲 ms (0=自动):</source>
        <translation>Monitor-Puffer ms (0 = Auto):</translation>
    </message>
    <message>
        <source>点 &quot;刷新&quot; 从引擎拉取输出设备列表; 也可以手动输入设备名 (引擎按名字精确匹配)</source>
        <translation>„Aktualisieren“ holt die Liste der Ausgabegeräte von der Engine; der Gerätename kann auch von Hand eingegeben werden (die Engine sucht den exakten Namen)</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检测: 只放 1 秒 1 kHz, 用来确认这台监听设备能不能出声(不是听音乐)</source>
        <translation>Test: spielt nur 1 s 1 kHz, um zu prüfen, ob dieses Monitorgerät Ton ausgibt (nicht zum Musikhören)</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Abhören</translation>
    </message>
    <message>
        <source>不录音, 只把麦克风+伴奏送到监听设备(排练/试音/测麦克风通不通)</source>
        <translation>Keine Aufnahme – schickt nur Mikrofon + Begleitung an das Monitorgerät (Probe / Soundcheck / Mikrofontest)</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>重新枚举音频设备 (调引擎 list-devices)</source>
        <translation>Audiogeräte neu auflisten (ruft list-devices der Engine auf)</translation>
    </message>
    <message>
        <source>监听输出设备:</source>
        <translation>Monitor-Ausgabegerät:</translation>
    </message>
    <message>
        <source>监听后端: WASAPI 共享 (系统混音) 或 ASIO (低延迟, 需要装好 ASIO 驱动)。录音本身仍走 WASAPI; ASIO 只用于**监听输出** (多数 DAC 的 ASIO 驱动只提供输出)。</source>
        <translation>Monitor-Backend: WASAPI freigegeben (Systemmixer) oder ASIO (geringe Latenz, benötigt installierten ASIO-Treiber). Die Aufnahme selbst läuft weiter über WASAPI; ASIO dient nur der **Monitor-Ausgabe** (die ASIO-Treiber der meisten DACs bieten nur Ausgänge).</translation>
    </message>
    <message>
        <source>WASAPI 共享（默认，系统混音）</source>
        <translation>WASAPI freigegeben (Standard, Systemmixer)</translation>
    </message>
    <message>
        <source>ASIO（低延迟，需 ASIO 驱动）</source>
        <translation>ASIO (geringe Latenz, Treiber nötig)</translation>
    </message>
    <message>
        <source>ASIO 只切换**监听输出**这一侧; 录音仍走 WASAPI。
选 ASIO 时由引擎打开驱动; 打不开就退回 WASAPI 并在日志里说明原因 —— 绝不悄无声息。</source>
        <translation>ASIO schaltet nur die Seite der **Monitor-Ausgabe** um; die Aufnahme läuft weiter über WASAPI.
Bei ASIO öffnet die Engine den Treiber; gelingt das nicht, fällt sie auf WASAPI zurück und nennt den Grund im Protokoll – nie stillschweigend.</translation>
    </message>
    <message>
        <source>留空 = 第一个可用的 ASIO 驱动（见 --list-devices）</source>
        <translation>Leer = erster verfügbarer ASIO-Treiber (siehe --list-devices)</translation>
    </message>
    <message>
        <source>监听后端:</source>
        <translation>Monitor-Backend:</translation>
    </message>
    <message>
        <source>ASIO 驱动:</source>
        <translation>ASIO-Treiber:</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>录音输出 = 上方「输出文件」(必须 .dsf); 停止时进程内发 stop、子进程发 &apos;q&apos; 优雅收尾</source>
        <translation>Aufnahmeziel = obige „Ausgabedatei“ (muss .dsf sein); beim Stoppen erhält die prozessinterne Engine „stop“ und ein Kindprozess &apos;q&apos;, damit die Datei sauber abgeschlossen wird</translation>
    </message>
    <message>
        <source>DSD 直录: 采样率由上面的「DSD 输出率」决定(设备给的是载波帧)</source>
        <translation>DSD-Direktaufnahme: die Rate ergibt sich aus der „DSD-Ausgaberate“ oben (das Gerät liefert Träger-Frames)</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf)</source>
        <translation>HRTF-Raumklang aktivieren (--hrtf)</translation>
    </message>
    <message>
        <source>实测: 三种模式各自产生不同的输出; 省略模式词或传数字 → 引擎 rc=255
</source>
        <translation>Gemessen: die drei Modi erzeugen jeweils verschiedene Ausgaben; ohne Moduswort oder mit einer Zahl → Engine rc=255
</translation>
    </message>
    <message>
        <source> (模式词区分大小写)。</source>
        <translation> (das Moduswort unterscheidet Groß-/Kleinschreibung).</translation>
    </message>
    <message>
        <source>HRTF 空间音频</source>
        <translation>HRTF-Raumklang</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>mono = 单声道→双耳 (正前方 HRIR)
ms   = M/S + HRTF (中→前方, 侧→扩散)
stereo = 独立立体声 + 空间扩展</source>
        <translation>mono = Mono→binaural (HRIR von vorn)
ms   = M/S + HRTF (Mitte→vorn, Seite→diffus)
stereo = unabhängiges Stereo + räumliche Weitung</translation>
    </message>
    <message>
        <source>干湿比 (dry/wet):</source>
        <translation>Trocken/Nass:</translation>
    </message>
    <message>
        <source>--hrtf-mix [0,1]: 实测 0.4 与默认 1.0 不同。</source>
        <translation>--hrtf-mix [0,1]: gemessen, 0.4 unterscheidet sich vom Standardwert 1.0.</translation>
    </message>
    <message>
        <source>侧向扩散比:</source>
        <translation>Seitenanteil:</translation>
    </message>
    <message>
        <source>--hrtf-side-mix [0,1]: 实测 0.3 与默认不同。</source>
        <translation>--hrtf-side-mix [0,1]: gemessen, 0.3 unterscheidet sich vom Standardwert.</translation>
    </message>
    <message>
        <source>深度 (+1前 / 0耳位 / -1后):</source>
        <translation>Tiefe (+1 vorn / 0 Ohrhöhe / -1 hinten):</translation>
    </message>
    <message>
        <source>--hrtf-depth [-1,1]: 实测在 mono/ms 下会改变输出;
stereo 模式下测不出差别 (那里请改用模式/扩散)。</source>
        <translation>--hrtf-depth [-1,1]: ändert gemessen die Ausgabe bei mono/ms;
im Modus stereo kein messbarer Unterschied (dort stattdessen Modus/Weitung nutzen).</translation>
    </message>
    <message>
        <source>注: 没有提供自定义 .sofa HRIR (--hrtf-load) —— Windows 构建没有 libmysofa
(0 个符号), 选了也不起作用; 一套一致的说法胜过两套不同的。</source>
        <translation>Hinweis: eigene .sofa-HRIR (--hrtf-load) wird nicht angeboten – der Windows-Build hat kein libmysofa
(0 Symbole), eine Auswahl bliebe wirkungslos; lieber eine stimmige Aussage als zwei verschiedene.</translation>
    </message>
    <message>
        <source>启用环绕 (--surround)</source>
        <translation>Surround aktivieren (--surround)</translation>
    </message>
    <message>
        <source>注意: 需要配套的引擎版本才生效 —— 旧引擎里整个 --surround 选项是死的
(输出与基线逐字节相同); 配套的引擎修复在同一批提交里。</source>
        <translation>Hinweis: wirkt nur mit der passenden Engine-Version – in älteren Engines war die ganze Option --surround wirkungslos
(Ausgabe bytegleich mit der Basislinie); die passende Engine-Korrektur steckt in derselben Commit-Serie.</translation>
    </message>
    <message>
        <source>环绕</source>
        <translation>Surround</translation>
    </message>
    <message>
        <source>延迟 (ms):</source>
        <translation>Verzögerung (ms):</translation>
    </message>
    <message>
        <source>--surround 的第一个参数 delayMs (帮助里的例子用 15)。</source>
        <translation>Erstes Argument von --surround, delayMs (das Beispiel in der Hilfe nutzt 15).</translation>
    </message>
    <message>
        <source>混合 (%):</source>
        <translation>Mischung (%):</translation>
    </message>
    <message>
        <source>侧向 (side)</source>
        <translation>Seite (side)</translation>
    </message>
    <message>
        <source>平衡 (-100~100, 0=不发):</source>
        <translation>Balance (-100..100, 0 = aus):</translation>
    </message>
    <message>
        <source>0 = 不发送这个参数。
引擎那边它是**可选的位置参数**, 会吞掉紧跟其后的第一个非选项词 ——
本界面把整组参数放在输出文件之后发送, 所以是安全的。</source>
        <translation>0 = dieses Argument wird nicht übergeben.
In der Engine ist es ein **optionales Positionsargument** und schluckt das erste Nicht-Options-Wort danach –
diese Oberfläche übergibt die ganze Gruppe nach der Ausgabedatei, daher ist das sicher.</translation>
    </message>
    <message>
        <source>音调 (shelving)</source>
        <translation>Klang (Shelving)</translation>
    </message>
    <message>
        <source>低音 (dB):</source>
        <translation>Bass (dB):</translation>
    </message>
    <message>
        <source>--bass: 实测 +6 / -6 确实改变输出; 0 与基线逐字节相同。
引擎帮助写的是 -24 ~ +24 dB。</source>
        <translation>--bass: gemessen ändern +6 / -6 die Ausgabe tatsächlich; 0 ist bytegleich mit der Basislinie.
Laut Engine-Hilfe -24 ~ +24 dB.</translation>
    </message>
    <message>
        <source>高音 (dB):</source>
        <translation>Höhen (dB):</translation>
    </message>
    <message>
        <source>--treble: 实测 +6 确实改变输出 (0 = 不发这个参数)。</source>
        <translation>--treble: gemessen ändert +6 die Ausgabe tatsächlich (0 = Parameter wird nicht übergeben).</translation>
    </message>
    <message>
        <source>EQ 前置衰减 (dB):</source>
        <translation>EQ-Vorabsenkung (dB):</translation>
    </message>
    <message>
        <source>--eq-precut: 实测**单独使用时不起作用** (与基线逐字节相同);
只有均衡器开着时才生效 ⇒ 本界面只在勾选 EQ 时才发送它。</source>
        <translation>--eq-precut: gemessen **allein wirkungslos** (bytegleich mit der Basislinie);
wirkt nur bei eingeschaltetem Equalizer ⇒ diese Oberfläche übergibt es nur, wenn EQ angehakt ist.</translation>
    </message>
    <message>
        <source>丢掉 DSD 尾部填充 (--trim-tail-padding)</source>
        <translation>DSD-Endauffüllung verwerfen (--trim-tail-padding)</translation>
    </message>
    <message>
        <source>SACD 抽取工具按整块写入并把它们计进 sampleCount, 所以文件结尾常有几百字节全是 0x00/0xFF
不处理的话, 这段填充会在输出末尾留下约 0.6 ms 的直流台阶 (有实测样例为证)
开启后, 播放前先预扫最后一个 DSD 块, 这一段 (连同滤波器的前导瞬态) 不输出。
默认关: 它会让输出短几十到几百帧。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>SACD-Extraktoren schreiben ganze Blöcke und zählen sie in sampleCount mit, daher enden Dateien oft mit einigen hundert Bytes aus lauter 0x00/0xFF
Unbehandelt hinterlässt diese Auffüllung am Ende der Ausgabe eine DC-Stufe von etwa 0,6 ms (durch ein gemessenes Beispiel belegt)
Wenn ein, wird vor der Wiedergabe der letzte DSD-Block vorab gescannt und dieser Teil (samt dem Einschwingen des Filters) nicht ausgegeben.
Standardmäßig aus: die Ausgabe wird um einige zehn bis hundert Frames kürzer. Nur für die PDM2PCM-Umkehrdekodierung sinnvoll.</translation>
    </message>
    <message>
        <source>头空间: 解码后不硬削 (--headroom)</source>
        <translation>Headroom: nach dem Dekodieren nicht hart begrenzen (--headroom)</translation>
    </message>
    <message>
        <source>解码增益之后样本不再被钳在 ±1.0; 只留一道 ±4.0 的护栏, 过冲留在浮点输出里
交给下游的真峰值限幅器 (−1.00 dBTP)。
整数容器 (WAV 16/24/32) 仍在满幅处钳位, 整数不会溢出。
默认关: 不勾选时命令行与以前的构建逐字节相同。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>Nach dem Dekodier-Gain werden Samples nicht mehr auf ±1,0 begrenzt; nur eine Schranke bei ±4,0 bleibt, Übersteuerungen bleiben in der Gleitkomma-Ausgabe
und gehen an den nachfolgenden True-Peak-Limiter (−1,00 dBTP).
Ganzzahl-Container (WAV 16/24/32) werden weiter bei Vollaussteuerung begrenzt, Ganzzahlen laufen nicht über.
Standardmäßig aus: nicht angehakt ist die Kommandozeile bytegleich mit früheren Builds. Nur für die PDM2PCM-Umkehrdekodierung sinnvoll.</translation>
    </message>
    <message>
        <source>启用混响 (--reverb)</source>
        <translation>Hall aktivieren (--reverb)</translation>
    </message>
    <message>
        <source>PCM2DSD 转换和 PDM2PCM 逆向解码都适用; 七个旋钮与录音机/播放器一致。
关, 或混合比为 0 ⇒ 不发送任何参数, 输出与不带混响播放逐字节相同。
DSD 直通/原生输出从不经过 PCM 效果链 —— 这里只影响 PCM 域。</source>
        <translation>Gilt für PCM2DSD-Konvertierung und PDM2PCM-Umkehrdekodierung; die sieben Regler entsprechen Recorder/Player.
Aus oder Mischung 0 ⇒ es werden keine Parameter übergeben, die Ausgabe ist bytegleich mit Wiedergabe ohne Hall.
DSD-Durchleitung/native Ausgabe durchläuft nie die PCM-Effektkette – dies betrifft nur den PCM-Bereich.</translation>
    </message>
    <message>
        <source>混响 (七件)</source>
        <translation>Hall (7 Regler)</translation>
    </message>
    <message>
        <source>潮湿 (0-200, 100=标称):</source>
        <translation>Nass (0-200, 100 = nominal):</translation>
    </message>
    <message>
        <source>过滤 (0-100, 高频衰减):</source>
        <translation>Filter (0-100, Höhendämpfung):</translation>
    </message>
    <message>
        <source>淡入淡出 (0-100):</source>
        <translation>Blende (0-100):</translation>
    </message>
    <message>
        <source>预延时 (0-100):</source>
        <translation>Pre-Delay (0-100):</translation>
    </message>
    <message>
        <source>预延时混合 (0-100):</source>
        <translation>Pre-Delay-Mix (0-100):</translation>
    </message>
    <message>
        <source>大小 (0-100):</source>
        <translation>Größe (0-100):</translation>
    </message>
    <message>
        <source>混合比 (0-100, 0=全干):</source>
        <translation>Mischung (0-100, 0 = trocken):</translation>
    </message>
    <message>
        <source>启用 DSRE 数字频谱共振增强 (--dsre)</source>
        <translation>DSRE Spektralresonanz-Anhebung aktivieren (--dsre)</translation>
    </message>
    <message>
        <source>干湿比 (0=dry, 1=全效果):</source>
        <translation>Trocken/Nass (0=dry, 1=voller Effekt):</translation>
    </message>
    <message>
        <source>--dsre [mix]: 实测 --dsre 0.3 与 --dsre-mix 0.3 结果相同
(在引擎里走同一个分支), 且与关闭 DSRE 不同。</source>
        <translation>--dsre [mix]: gemessen ergeben --dsre 0.3 und --dsre-mix 0.3 dasselbe
(derselbe Zweig in der Engine) und unterscheiden sich von DSRE aus.</translation>
    </message>
    <message>
        <source>错误: QARN_AI_PLAYTEST 指定的文件不存在: %1</source>
        <translation>Fehler: die in QARN_AI_PLAYTEST angegebene Datei existiert nicht: %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>  ⟨独占✓⟩</source>
        <translation>  ⟨exklusiv✓⟩</translation>
    </message>
    <message>
        <source>  ⟨仅共享⟩</source>
        <translation>  ⟨nur freigegeben⟩</translation>
    </message>
    <message>
        <source>  ⟨独占?⟩</source>
        <translation>  ⟨exklusiv?⟩</translation>
    </message>
    <message>
        <source>监听输出设备: %1 个 (下拉可换)</source>
        <translation>Monitor-Ausgabegeräte: %1 (in der Liste wechselbar)</translation>
    </message>
    <message>
        <source>录音设备: %1 个可选 (当前: %2)</source>
        <translation>Aufnahmegeräte: %1 verfügbar (aktuell: %2)</translation>
    </message>
    <message>
        <source>(空=默认)</source>
        <translation>(leer = Standard)</translation>
    </message>
    <message>
        <source>引擎没有给出设备清单</source>
        <translation>die Engine lieferte keine Geräteliste</translation>
    </message>
    <message>
        <source>%1 个输入设备(已列在日志里)</source>
        <translation>%1 Eingabegerät(e), im Protokoll aufgeführt</translation>
    </message>
    <message>
        <source>录音后端: 可用 — %1</source>
        <translation>Aufnahme-Backend: verfügbar – %1</translation>
    </message>
    <message>
        <source>录音后端: 不可用 — %1</source>
        <translation>Aufnahme-Backend: nicht verfügbar – %1</translation>
    </message>
    <message>
        <source>录音模式: 独占(直通) —— 设备必须支持独占采集</source>
        <translation>Aufnahmemodus: exklusiv (direkt) – das Gerät muss exklusive Aufnahme unterstützen</translation>
    </message>
    <message>
        <source>录音模式: 共享(系统混音)</source>
        <translation>Aufnahmemodus: freigegeben (Systemmixer)</translation>
    </message>
    <message>
        <source>录音设备清单: %1 个 (模式=%2)</source>
        <translation>Aufnahmegeräte: %1 (Modus=%2)</translation>
    </message>
    <message>
        <source>独占</source>
        <translation>exklusiv</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>freigegeben</translation>
    </message>
    <message>
        <source>录音中不要做设备检测 — 先停止录音</source>
        <translation>Während der Aufnahme keinen Gerätetest – zuerst die Aufnahme stoppen</translation>
    </message>
    <message>
        <source>检测还在进行中(1 秒)</source>
        <translation>Ein Test läuft noch (1 s)</translation>
    </message>
    <message>
        <source>检测不可用: 找不到引擎</source>
        <translation>Test nicht verfügbar: Engine nicht gefunden</translation>
    </message>
    <message>
        <source>检测: 向 &apos;%1&apos; 放 1 秒 1 kHz%2</source>
        <translation>Test: 1 s mit 1 kHz auf &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source>(默认输出)</source>
        <translation>(Standardausgabe)</translation>
    </message>
    <message>
        <source>(带效果)</source>
        <translation>(mit Effekten)</translation>
    </message>
    <message>
        <source>检测起不来: %1</source>
        <translation>Test konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>检测结束: 1 kHz 已送到 &apos;%1&apos; — 听到说明这台设备/这条线是通的</source>
        <translation>Test beendet: 1 kHz wurde an &apos;%1&apos; gesendet – ist es zu hören, funktioniert dieses Gerät / dieser Weg</translation>
    </message>
    <message>
        <source>检测失败 (rc=%1): &apos;%2&apos; 打不开或不出声 — 换一台再试</source>
        <translation>Test fehlgeschlagen (rc=%1): &apos;%2&apos; lässt sich nicht öffnen oder bleibt stumm – ein anderes Gerät versuchen</translation>
    </message>
    <message>
        <source>播放正在进行中, 请先停止当前播放</source>
        <translation>Wiedergabe läuft bereits, bitte zuerst stoppen</translation>
    </message>
    <message>
        <source>错误: 播放文件不存在或无法读取: %1</source>
        <translation>Fehler: Wiedergabedatei fehlt oder ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>(未设置输出文件)</source>
        <translation>(keine Ausgabedatei gesetzt)</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnPlayer — 请放在程序同目录或加入 PATH (或设 QARN_PLAYER_BIN)</source>
        <translation>Fehler: QarnPlayer nicht gefunden – in den Programmordner legen oder in den PATH aufnehmen (oder QARN_PLAYER_BIN setzen)</translation>
    </message>
    <message>
        <source>启动播放器: %1 %2</source>
        <translation>Player wird gestartet: %1 %2</translation>
    </message>
    <message>
        <source>开始播放: %1</source>
        <translation>Wiedergabe: %1</translation>
    </message>
    <message>
        <source>试听会话: %1</source>
        <translation>Vorhörsitzung: %1</translation>
    </message>
    <message>
        <source>进程内(直接调库)</source>
        <translation>prozessintern (direkter Bibliotheksaufruf)</translation>
    </message>
    <message>
        <source>子进程</source>
        <translation>Kindprozess</translation>
    </message>
    <message>
        <source>错误: 无法启动播放器 — %1</source>
        <translation>Fehler: Player konnte nicht gestartet werden – %1</translation>
    </message>
    <message>
        <source>当前没有播放任务</source>
        <translation>Keine Wiedergabe aktiv</translation>
    </message>
    <message>
        <source>正在停止播放器…</source>
        <translation>Player wird gestoppt…</translation>
    </message>
    <message>
        <source>[控制] %1</source>
        <translation>[Steuerung] %1</translation>
    </message>
    <message>
        <source>[控制] %1 未送达: %2</source>
        <translation>[Steuerung] %1 nicht zugestellt: %2</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾 (本次在进程内运行, 无法强制结束)</source>
        <translation>Der Player hat nicht innerhalb von %1 s abgeschlossen (läuft diesmal prozessintern, kann nicht erzwungen beendet werden)</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾, 强制结束</source>
        <translation>Der Player hat nicht innerhalb von %1 s abgeschlossen; wird erzwungen beendet</translation>
    </message>
    <message>
        <source>仍无响应, 强制结束播放器</source>
        <translation>Reagiert weiterhin nicht; Player wird beendet</translation>
    </message>
    <message>
        <source>播放完成</source>
        <translation>Wiedergabe beendet</translation>
    </message>
    <message>
        <source>播放已停止</source>
        <translation>Wiedergabe gestoppt</translation>
    </message>
    <message>
        <source>播放器异常退出, 代码: %1</source>
        <translation>Player unerwartet beendet, Code: %1</translation>
    </message>
    <message>
        <source>本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音</source>
        <translation>Die Engine dieses Builds hat kein Aufnahme-Backend (siehe Statuszeile der Seite „Aufnahme“): Aufnahme nicht möglich</translation>
    </message>
    <message>
        <source>录音正在进行中</source>
        <translation>Aufnahme läuft bereits</translation>
    </message>
    <message>
        <source>请先在上方「输出文件」设置录音保存路径</source>
        <translation>Bitte zuerst oben unter „Ausgabedatei“ den Speicherort der Aufnahme festlegen</translation>
    </message>
    <message>
        <source>录音输出文件必须是 .dsf 格式</source>
        <translation>Die Aufnahmedatei muss .dsf sein</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnEngine (录音需要引擎录音支持)</source>
        <translation>Fehler: QarnEngine nicht gefunden (die Aufnahme braucht die Aufnahmefunktion der Engine)</translation>
    </message>
    <message>
        <source>[DLL 进程内] 录音参数: %1</source>
        <translation>[DLL prozessintern] Aufnahme-Argumente: %1</translation>
    </message>
    <message>
        <source>录音命令: %1 %2</source>
        <translation>Aufnahmebefehl: %1 %2</translation>
    </message>
    <message>
        <source>开始录音 → %1</source>
        <translation>Aufnahme gestartet → %1</translation>
    </message>
    <message>
        <source>提示: 停止时发送 &apos;q&apos; 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)</source>
        <translation>Hinweis: Stoppen sendet &apos;q&apos;, damit die Engine sauber abschließt (erst PCM-Verarbeitung beenden, dann DSF schreiben)</translation>
    </message>
    <message>
        <source>录音中…</source>
        <translation>Aufnahme läuft…</translation>
    </message>
    <message>
        <source>录音会话: %1</source>
        <translation>Aufnahmesitzung: %1</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 (录音) — %1</source>
        <translation>Fehler: Engine konnte nicht gestartet werden (Aufnahme) – %1</translation>
    </message>
    <message>
        <source>停止监听…</source>
        <translation>Abhören wird gestoppt…</translation>
    </message>
    <message>
        <source>当前没有录音任务</source>
        <translation>Keine Aufnahme aktiv</translation>
    </message>
    <message>
        <source>录音引擎已不在运行</source>
        <translation>Die Aufnahme-Engine läuft nicht mehr</translation>
    </message>
    <message>
        <source>请求停止录音 (进程内控制通道) — 等引擎写完 DSF 头…</source>
        <translation>Aufnahme-Stopp angefordert (prozessinterner Steuerkanal) – warte, bis die Engine den DSF-Header geschrieben hat…</translation>
    </message>
    <message>
        <source>发送 &apos;q&apos; 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…</source>
        <translation>&apos;q&apos; an die Engine gesendet – warte auf sauberen Abschluss (DSF schreiben, dann beenden)…</translation>
    </message>
    <message>
        <source>正在收尾(写 DSF 头)… 完成后监听继续</source>
        <translation>Schließe ab (schreibe DSF-Header)… danach läuft das Abhören weiter</translation>
    </message>
    <message>
        <source>引擎未在 12s 内退出, 强制终止</source>
        <translation>Engine hat sich nicht innerhalb von 12 s beendet, wird erzwungen beendet</translation>
    </message>
    <message>
        <source>这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束</source>
        <translation>Diese Aufnahme ist noch nicht abgeschlossen (prozessintern nicht abbrechbar) – sie endet von selbst, sobald der DSF-Header geschrieben ist</translation>
    </message>
    <message>
        <source>录音进程异常退出 (崩溃/被终止)</source>
        <translation>Aufnahmeprozess unerwartet beendet (Absturz/abgebrochen)</translation>
    </message>
    <message>
        <source>录音保存: %1</source>
        <translation>Aufnahme gespeichert: %1</translation>
    </message>
    <message>
        <source>录音已停止: %1 (按停止时写入的内容, 可直接播放)</source>
        <translation>Aufnahme gestoppt: %1 (der bis dahin geschriebene Inhalt ist direkt abspielbar)</translation>
    </message>
    <message>
        <source>录音失败, 退出码: %1</source>
        <translation>Aufnahme fehlgeschlagen, Exit-Code: %1</translation>
    </message>
    <message>
        <source>监听已停止</source>
        <translation>Abhören gestoppt</translation>
    </message>
    <message>
        <source>录音中已经在监听 — 先停止录音</source>
        <translation>Während der Aufnahme wird bereits abgehört – zuerst die Aufnahme stoppen</translation>
    </message>
    <message>
        <source>监听不可用: 找不到引擎</source>
        <translation>Abhören nicht verfügbar: Engine nicht gefunden</translation>
    </message>
    <message>
        <source>(默认)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>开始监听(不录音): 采集 &apos;%1&apos; → 监听 &apos;%2&apos;%3</source>
        <translation>Abhören gestartet (keine Aufnahme): Eingang &apos;%1&apos; → Monitor &apos;%2&apos;%3</translation>
    </message>
    <message>
        <source> +伴奏</source>
        <translation> + Begleitung</translation>
    </message>
    <message>
        <source>监听起不来: %1</source>
        <translation>Abhören konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>停止监听</source>
        <translation>Abhören stoppen</translation>
    </message>
    <message>
        <source>DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加</source>
        <translation>Die DSD-Direktaufnahme liefert einen 1-Bit-Strom ohne PCM-Samples ⇒ Effekte und Begleitspur lassen sich nirgends anwenden</translation>
    </message>
    <message>
        <source>效果参数下发失败: %1</source>
        <translation>Effektparameter nicht übernommen: %1</translation>
    </message>
    <message>
        <source>已下发效果参数(立刻生效): %1</source>
        <translation>Effektparameter übergeben (sofort wirksam): %1</translation>
    </message>
    <message>
        <source>错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径</source>
        <translation>Fehler: QARN_AI_RECTEST braucht einen .dsf-Ausgabepfad</translation>
    </message>
    <message>
        <source>均衡器: 段表全是 0 dB, 不添加 --eq</source>
        <translation>EQ: alle Bänder 0 dB, --eq wird nicht hinzugefügt</translation>
    </message>
    <message>
        <source>注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); 需要 %1 Hz 采集请用 PCM 模式</source>
        <translation>Hinweis: die DSD-Aufnahme nutzt immer die Basisrate der 44,1k/48k-Familie ⇒ %1 Hz wird auf %2 Hz gesenkt (die DSD-Ausgaberate bleibt gleich); für eine Aufnahme mit %1 Hz den PCM-Modus verwenden</translation>
    </message>
    <message>
        <source>DSD 直录档: 伴奏不参与(录音是 1-bit 直通)</source>
        <translation>DSD-Direktaufnahme: die Begleitspur wird nicht verwendet (die Aufnahme ist eine 1-Bit-Durchleitung)</translation>
    </message>
    <message>
        <source>录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关</source>
        <translation>Aufnahme gestoppt: %1 (direkt abspielbar) – das Abhören läuft weiter, mit „Abhören stoppen“ beenden</translation>
    </message>
    <message>
        <source>Hz 带宽</source>
        <translation>Hz Bandbreite</translation>
    </message>
    <message>
        <source>kHz 带宽</source>
        <translation>kHz Bandbreite</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>Oktaven</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Steilheit</translation>
    </message>
    <message>
        <source>最多 %1 段 (引擎 DUDedeveduz 上限)</source>
        <translation>Höchstens %1 Bänder (Grenze der Engine DUDedeveduz)</translation>
    </message>
    <message>
        <source>转换进行中, 不能预览</source>
        <translation>Während der Konvertierung keine Vorschau möglich</translation>
    </message>
    <message>
        <source>请先添加文件</source>
        <translation>Bitte zuerst Dateien hinzufügen</translation>
    </message>
    <message>
        <source>没有可预览的文件</source>
        <translation>Keine Datei für die Vorschau</translation>
    </message>
    <message>
        <source>AUTORUN 参数不完整</source>
        <translation>AUTORUN-Argument unvollständig</translation>
    </message>
    <message>
        <source>AUTORUN: %1 个输入 → %2</source>
        <translation>AUTORUN: %1 Eingabe(n) → %2</translation>
    </message>
    <message>
        <source>均衡器: %1 行无效 (需中心频率&gt;0) 已被跳过</source>
        <translation>Equalizer: %1 ungültige Zeile(n) übersprungen (Mittenfrequenz muss &gt; 0 sein)</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改参数</source>
        <translation>Während der Konvertierung können Parameter nicht geändert werden</translation>
    </message>
    <message>
        <source>已加载母带预设: %1</source>
        <translation>Mastering-Preset geladen: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改文件列表</source>
        <translation>Während der Konvertierung kann die Dateiliste nicht geändert werden</translation>
    </message>
    <message>
        <source>从光盘/镜像添加音源</source>
        <translation>Quellen von Disc/Abbild hinzufügen</translation>
    </message>
    <message>
        <source>光驱 /dev/sr0，或镜像 .iso / .bin / .cue</source>
        <translation>Laufwerk wie /dev/sr0 oder Abbild .iso / .bin / .cue</translation>
    </message>
    <message>
        <source>光驱…</source>
        <translation>Laufwerk…</translation>
    </message>
    <message>
        <source>镜像…</source>
        <translation>Abbild…</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>勾选要转成 DSD 的项（默认全选），确定后加入队列。</source>
        <translation>Die nach DSD zu konvertierenden Einträge anhaken (standardmäßig alle); OK fügt sie der Warteschlange hinzu.</translation>
    </message>
    <message>
        <source>列出内容</source>
        <translation>Inhalt auflisten</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Keine wählen</translation>
    </message>
    <message>
        <source>光驱</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>设备路径</source>
        <translation>Gerätepfad</translation>
    </message>
    <message>
        <source>选择镜像/镜像索引</source>
        <translation>Abbild / Cue-Sheet wählen</translation>
    </message>
    <message>
        <source>光盘镜像 (*.iso *.bin *.img *.cue *.udf);;所有文件 (*)</source>
        <translation>Disc-Abbilder (*.iso *.bin *.img *.cue *.udf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 关闭返回码=%1（1=OK、0=Cancel），列表 %2 项</source>
        <translation>Disc/Abbild-Dialog: Rückgabecode=%1 (1=OK, 0=Cancel), Liste %2 Einträge</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 勾选 %1 项</source>
        <translation>Disc/Abbild-Dialog: %1 angehakt</translation>
    </message>
    <message>
        <source>没有选中项</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>一个都没勾选，队列保持不变。</source>
        <translation>Nichts angehakt, die Warteschlange bleibt unverändert.</translation>
    </message>
    <message>
        <source>光盘音源入列: 新增 %1 / 重复 %2 / 收到 %3（列表现有 %4）</source>
        <translation>Disc-Quellen eingereiht: neu %1 / doppelt %2 / erhalten %3 (Liste jetzt %4)</translation>
    </message>
    <message>
        <source>已添加 %1 个光盘音源</source>
        <translation>%1 Disc-Quelle(n) hinzugefügt</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复项</source>
        <translation>Doppelte Einträge übersprungen: %1</translation>
    </message>
    <message>
        <source>已添加 %1 个文件</source>
        <translation>%1 Datei(en) hinzugefügt</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复文件</source>
        <translation>%1 doppelte Datei(en) übersprungen</translation>
    </message>
    <message>
        <source>镜像: %1</source>
        <translation>Abbild: %1</translation>
    </message>
    <message>
        <source>CD 第 %1 轨</source>
        <translation>CD-Titel %1</translation>
    </message>
    <message>
        <source>CD 整盘</source>
        <translation>CD (ganze Disc)</translation>
    </message>
    <message>
        <source>DVD-Audio 第 %1 轨</source>
        <translation>DVD-Audio-Titel %1</translation>
    </message>
    <message>
        <source>  ◇ 预设: %1</source>
        <translation>  ◇ Preset: %1</translation>
    </message>
    <message>
        <source>选择输入文件</source>
        <translation>Eingabedateien wählen</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;所有文件 (*)</source>
        <translation>Audiodateien (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>目录中没有音频文件</source>
        <translation>Keine Audiodateien in diesem Ordner</translation>
    </message>
    <message>
        <source>停止: 剩余 %1 个文件已跳过</source>
        <translation>Gestoppt: restliche %1 Datei(en) übersprungen</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Datei nicht lesbar</translation>
    </message>
    <message>
        <source>不是 JSON 对象</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>逐轨预设《%1》</source>
        <translation>Preset pro Titel: %1</translation>
    </message>
    <message>
        <source>  预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>  Preset enthält %1 Feld(er), die diese Version nicht unterstützt – ignoriert</translation>
    </message>
    <message>
        <source>✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)</source>
        <translation>✗ Preset pro Titel nicht lesbar; diese Datei nutzt die aktuellen Parameter: %1 (%2)</translation>
    </message>
    <message>
        <source>✗ 输出文件就是输入文件本身, 不转换: %1</source>
        <translation>✗ Ausgabedatei ist die Eingabedatei selbst, nicht konvertiert: %1</translation>
    </message>
    <message>
        <source>✗ 无法创建输出目录: %1</source>
        <translation>✗ Ausgabeordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>━━━ 转换 %1</source>
        <translation>━━━ Konvertiere %1</translation>
    </message>
    <message>
        <source>输出会覆盖队列中的输入文件: %1, 改写到 %2</source>
        <translation>Die Ausgabe würde eine Eingabedatei der Warteschlange überschreiben: %1, stattdessen nach %2 geschrieben</translation>
    </message>
    <message>
        <source>输出重名: %1 已被本批次的另一个文件占用, 改写到 %2</source>
        <translation>Doppelter Ausgabename: %1 ist bereits von einer anderen Datei dieses Stapels belegt, stattdessen nach %2 geschrieben</translation>
    </message>
    <message>
        <source>[DLL 进程内] 参数: %1</source>
        <translation>[DLL prozessintern] Argumente: %1</translation>
    </message>
    <message>
        <source>执行: %1 %2</source>
        <translation>Ausführen: %1 %2</translation>
    </message>
    <message>
        <source>转换会话: %1</source>
        <translation>Konvertierungssitzung: %1</translation>
    </message>
    <message>
        <source>子进程(起 CLI)</source>
        <translation>Kindprozess (startet die CLI)</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 — %1</source>
        <translation>Fehler: Engine konnte nicht gestartet werden – %1</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (未完成的文件已删除)</source>
        <translation>■ Gestoppt (Prozess erzwungen beendet): %1 (unvollständige Datei gelöscht)</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)</source>
        <translation>■ Gestoppt (Prozess erzwungen beendet): %1 (Datei behalten, evtl. unvollständig)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (未完成的文件已删除)</source>
        <translation>■ Gestoppt: %1 (unvollständige Datei gelöscht)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (文件保留, 可能不完整)</source>
        <translation>■ Gestoppt: %1 (Datei behalten, evtl. unvollständig)</translation>
    </message>
    <message>
        <source>✓ %1 完成</source>
        <translation>✓ %1 fertig</translation>
    </message>
    <message>
        <source>✗ 退出码: %1</source>
        <translation>✗ Exit-Code: %1</translation>
    </message>
    <message>
        <source>✗ %1 异常退出 (崩溃/被终止)</source>
        <translation>✗ %1 unerwartet beendet (Absturz/abgebrochen)</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败</source>
        <translation>
Fertig: %1 OK, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>
全部完成: %1 OK</source>
        <translation>
Alles fertig: %1 OK</translation>
    </message>
    <message>
        <source>转换已停止</source>
        <translation>Konvertierung gestoppt</translation>
    </message>
    <message>
        <source>转换 %1 个文件</source>
        <translation>%1 Datei(en) konvertiert</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败</source>
        <translation>%1 Datei(en) konvertiert, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>Konvertierung abgeschlossen</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
        <source>转换中</source>
        <translation>Konvertierung läuft</translation>
    </message>
    <message>
        <source>已有转换任务正在进行中, 请等待完成。</source>
        <translation>Es läuft bereits eine Konvertierung, bitte warten, bis sie fertig ist.</translation>
    </message>
    <message>
        <source>需要外部解码库</source>
        <translation>Externer Decoder nötig</translation>
    </message>
    <message>
        <source>这些文件本端不解码，需要外部解码库才能转换：
  %1

请先在上面「外部解码库」选择用户自备的动态库（%2）。
没有它，引擎会以「本端不支持该容器」退出（退出码 -55），不会产生输出。</source>
        <translation>Diese Dateien werden hier nicht dekodiert und brauchen zur Konvertierung eine externe Decoder-Bibliothek:
  %1

Bitte zuerst oben unter „Externer Decoder“ Ihre eigene dynamische Bibliothek (%2) wählen.
Ohne sie beendet sich die Engine mit „Container hier nicht unterstützt“ (Exit-Code -55) und erzeugt keine Ausgabe.</translation>
    </message>
    <message>
        <source>外部解码库的路径不存在：
  %1

请重新选择。</source>
        <translation>Der Pfad der externen Decoder-Bibliothek existiert nicht:
  %1

Bitte neu wählen.</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM) 的输出必须是 .wav 或 .flac</source>
        <translation>Die Ausgabe des Umkehrmodus (PDM2PCM) muss .wav oder .flac sein</translation>
    </message>
    <message>
        <source>DXD 输出只支持 .wav / .w64 / .flac (引擎按扩展名认容器)</source>
        <translation>DXD-Ausgabe unterstützt nur .wav / .w64 / .flac (die Engine erkennt den Container an der Endung)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>错误: DST 压缩仅支持 DFF 格式输出
请把输出格式/扩展名改为 .dff 或禁用 DST 压缩</source>
        <translation>Fehler: DST-Kompression unterstützt nur DFF-Ausgabe
Bitte Ausgabeformat/Endung auf .dff ändern oder DST-Kompression deaktivieren</translation>
    </message>
    <message>
        <source>输出文件必须是 .dsf 或 .dff 格式</source>
        <translation>Die Ausgabedatei muss .dsf oder .dff sein</translation>
    </message>
    <message>
        <source>元数据</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>输出 .dff 必须填「艺术家」和「标题」两个值
(它们是 DFF 的 COMT 标签; 必填项, 不填不开始转换)</source>
        <translation>Eine .dff-Ausgabe braucht „Interpret“ und „Titel“
(das sind die COMT-Tags von DFF; Pflichtfelder, ohne sie startet die Konvertierung nicht)</translation>
    </message>
    <message>
        <source>Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)</source>
        <translation>Taps müssen gerade und mindestens 512 sein (0 = Engine-Standard)</translation>
    </message>
    <message>
        <source>过渡带</source>
        <translation>Übergangsband</translation>
    </message>
    <message>
        <source>阻带截止必须大于通带截止 (否则过渡带为零/负, 引擎会拒绝)</source>
        <translation>Die Sperrgrenze muss über der Durchlassgrenze liegen (sonst ist das Übergangsband null oder negativ und die Engine lehnt ab)</translation>
    </message>
    <message>
        <source>输入文件</source>
        <translation>Eingabedateien</translation>
    </message>
    <message>
        <source>请选择输入文件</source>
        <translation>Bitte Eingabedateien wählen</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>无法创建输出目录:
%1</source>
        <translation>Ausgabeordner kann nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <source>输出文件</source>
        <translation>Ausgabedatei</translation>
    </message>
    <message>
        <source>请选择输出文件</source>
        <translation>Bitte eine Ausgabedatei wählen</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「PDF 报告」开关</source>
        <translation>Die Grundrauschanalyse wirkt nur mit PDF-Bericht
Bitte den Schalter „PDF-Bericht“ einschalten</translation>
    </message>
    <message>
        <source>启用了均衡器但没有有效频段
请添加至少一个频段 (中心频率 &gt; 0), 或禁用均衡器</source>
        <translation>Der Equalizer ist aktiviert, hat aber kein gültiges Band
Mindestens ein Band hinzufügen (Mittenfrequenz &gt; 0) oder den Equalizer deaktivieren</translation>
    </message>
    <message>
        <source>引擎缺失</source>
        <translation>Engine fehlt</translation>
    </message>
    <message>
        <source>未找到 QarnEngine。请将其放在程序同目录、或加入 PATH,
也可设置环境变量 QARN_ENGINE_BIN 指向其完整路径。</source>
        <translation>QarnEngine nicht gefunden. Legen Sie sie in den Programmordner, nehmen Sie sie in den PATH auf
oder setzen Sie die Umgebungsvariable QARN_ENGINE_BIN auf ihren vollständigen Pfad.</translation>
    </message>
    <message>
        <source>引擎日志: %1</source>
        <translation>Engine-Protokoll: %1</translation>
    </message>
    <message>
        <source>(交给引擎默认)</source>
        <translation>(Engine-Standard)</translation>
    </message>
    <message>
        <source>待转换文件: %1 个</source>
        <translation>Zu konvertierende Dateien: %1</translation>
    </message>
    <message>
        <source>输出目录: %1 (命名模板: %2, 格式: %3)</source>
        <translation>Ausgabeordner: %1 (Namensvorlage: %2, Format: %3)</translation>
    </message>
    <message>
        <source>当前没有运行的进程</source>
        <translation>Kein Prozess aktiv</translation>
    </message>
    <message>
        <source>正在停止转换进程…</source>
        <translation>Konvertierungsprozess wird gestoppt…</translation>
    </message>
    <message>
        <source>终止当前转换进程…</source>
        <translation>Aktueller Konvertierungsprozess wird beendet…</translation>
    </message>
    <message>
        <source>正在通知引擎停止…</source>
        <translation>Engine wird zum Stoppen aufgefordert…</translation>
    </message>
    <message>
        <source>引擎 2 秒内没有确认停止 —— 仍在收尾(可再点一次, 或关闭程序)。</source>
        <translation>Die Engine hat das Stoppen nicht innerhalb von 2 s bestätigt – schließt noch ab (erneut klicken oder das Programm schließen).</translation>
    </message>
    <message>
        <source>预设管理器</source>
        <translation>Preset-Verwaltung</translation>
    </message>
    <message>
        <source>预设为 JSON 文件 (与 GTK 版同目录同键名, 可互读)
写入目录: %1</source>
        <translation>Presets sind JSON-Dateien (gleicher Ordner und gleiche Schlüssel wie die GTK-Version, gegenseitig lesbar)
Schreibordner: %1</translation>
    </message>
    <message>
        <source>加载选中</source>
        <translation>Auswahl laden</translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>保存当前为…</source>
        <translation>Aktuelle speichern unter…</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>预设文件解析失败: %1</source>
        <translation>Preset-Datei konnte nicht ausgewertet werden: %1</translation>
    </message>
    <message>
        <source>已加载预设: %1</source>
        <translation>Preset geladen: %1</translation>
    </message>
    <message>
        <source>预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>Preset enthält %1 Feld(er), die diese Version nicht unterstützt – ignoriert</translation>
    </message>
    <message>
        <source>删除预设</source>
        <translation>Preset löschen</translation>
    </message>
    <message>
        <source>确定删除预设 %1 ?</source>
        <translation>Preset %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>Löschen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>预设名称:</source>
        <translation>Preset-Name:</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>预设 %1 已存在, 覆盖?</source>
        <translation>Preset %1 existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>已保存预设: %1</source>
        <translation>Preset gespeichert: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改预设</source>
        <translation>Während der Konvertierung können Presets nicht geändert werden</translation>
    </message>
    <message>
        <source>转换进行中, 不能改逐轨预设。</source>
        <translation>Konvertierung läuft – Presets pro Titel können jetzt nicht geändert werden.</translation>
    </message>
    <message>
        <source>请先添加输入文件</source>
        <translation>Bitte zuerst Eingabedateien hinzufügen</translation>
    </message>
    <message>
        <source>逐轨预设 (每个文件可各用一套)</source>
        <translation>Presets pro Titel (jede Datei kann ein eigenes nutzen)</translation>
    </message>
    <message>
        <source>每行给一个文件挑一套预设; 「(用当前参数)」= 跟随主面板。
预设只换编码/DSP 参数 —— 输出目录/输出格式与标签仍按主面板。</source>
        <translation>Jede Zeile wählt ein Preset für eine Datei; „(aktuelle Parameter)“ = folgt dem Hauptfenster.
Ein Preset ändert nur Kodier-/DSP-Parameter – Ausgabeordner/-format und Tags kommen weiter aus dem Hauptfenster.</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>(用当前参数)</source>
        <translation>(aktuelle Parameter)</translation>
    </message>
    <message>
        <source>(预设目录里没有预设 —— 先在上面「母带预设」里保存一套)</source>
        <translation>(keine Presets im Preset-Ordner – zuerst oben unter „Mastering-Presets“ eines speichern)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>逐轨预设: 已全部改回「用当前参数」</source>
        <translation>Presets pro Titel: alle wieder auf „aktuelle Parameter“ gesetzt</translation>
    </message>
    <message>
        <source>逐轨预设: %1 个文件各用一套</source>
        <translation>Presets pro Titel: %1 Datei(en) mit eigenem Preset</translation>
    </message>
    <message>
        <source>名称不能包含 / 或 \</source>
        <translation>ein Name darf weder „/“ noch „\“ enthalten</translation>
    </message>
    <message>
        <source>名称不能是 . 或 ..</source>
        <translation>ein Name darf nicht „.“ oder „..“ sein</translation>
    </message>
    <message>
        <source> …(此行过长, 已截去 %1 个字符)</source>
        <translation> … (Zeile zu lang, %1 Zeichen abgeschnitten)</translation>
    </message>
    <message>
        <source>预设有 %1 个均衡频段, 只取前 %2 个 (引擎上限)</source>
        <translation>Das Preset hat %1 Equalizer-Bänder; nur die ersten %2 werden übernommen (Grenze der Engine)</translation>
    </message>
    <message>
        <source>不读取预设: %1
%2</source>
        <translation>Preset nicht gelesen: %1
%2</translation>
    </message>
    <message>
        <source>文件过大 (%1 MiB, 上限 %2 MiB)</source>
        <translation>Datei zu groß (%1 MiB, Grenze %2 MiB)</translation>
    </message>
    <message>
        <source>切换界面语言会重启程序，正在进行的转换、播放或录音会被停止。
现在切换并重启吗？</source>
        <translation>Beim Wechsel der Oberflächensprache startet das Programm neu; eine laufende Konvertierung, Wiedergabe oder Aufnahme wird gestoppt.
Jetzt wechseln und neu starten?</translation>
    </message>
    <message>
        <source>停止并重启</source>
        <translation>Stoppen und neu starten</translation>
    </message>
    <message>
        <source>程序关闭: 停止正在进行的转换</source>
        <translation>Programm wird beendet: laufende Konvertierung wird gestoppt</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但没有写出输出文件: %1</source>
        <translation>✗ Die Engine meldete Erfolg, hat aber keine Ausgabedatei geschrieben: %1</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但输出文件是空的: %1</source>
        <translation>✗ Die Engine meldete Erfolg, aber die Ausgabedatei ist leer: %1</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败, %3 已停止</source>
        <translation>
Fertig: %1 OK, %2 fehlgeschlagen, %3 gestoppt</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 已停止</source>
        <translation>
Fertig: %1 OK, %2 gestoppt</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败, %3 个已停止</source>
        <translation>%1 Datei(en) konvertiert, %2 fehlgeschlagen, %3 gestoppt</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个已停止</source>
        <translation>%1 Datei(en) konvertiert, %2 gestoppt</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>预览: %1</source>
        <translation>Vorschau: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 — %2 Hz / %3 ch, 预览 %4 s (上限 30 s)</source>
        <translation>%1 — %2 Hz / %3 Kan., Vorschau %4 s (max. 30 s)</translation>
    </message>
    <message>
        <source>该格式 (%1) 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)</source>
        <translation>Vorschau für dieses Format (%1) folgt später – derzeit nur WAV (DSD-Dekodierung ist ein späterer Meilenstein)</translation>
    </message>
    <message>
        <source>解码失败: %1</source>
        <translation>Dekodieren fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Spektrum</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>光盘/镜像的内容列表过长</source>
        <translation>Die Inhaltsliste der Disc/des Abbilds ist zu lang</translation>
    </message>
    <message>
        <source>这张盘/镜像里没有可转的音频</source>
        <translation>Auf dieser Disc / in diesem Abbild ist kein konvertierbares Audio</translation>
    </message>
</context>
<context>
    <name>ReferencesGui</name>
    <message>
        <source>参考标准</source>
        <translation>Referenzstandards</translation>
    </message>
    <message>
        <source>参考标准…</source>
        <translation>Referenzstandards…</translation>
    </message>
    <message>
        <source>产品参照的公开标准与文献</source>
        <translation>Öffentliche Standards und Literatur, auf die sich das Produkt stützt</translation>
    </message>
</context>
<context>
    <name>ThirdPartyGui</name>
    <message>
        <source>源码许可</source>
        <translation>Quelllizenzen</translation>
    </message>
</context>
<context>
    <name>UiLangRow</name>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>界面语言。切换后程序会重启一次以便整套界面换语言。</source>
        <translation>Oberflächensprache. Nach einem Wechsel startet das Programm einmal neu, damit die ganze Oberfläche umschaltet.</translation>
    </message>
    <message>
        <source>界面语言已切换，程序将自动重启一次以生效。</source>
        <translation>Die Oberflächensprache wurde gewechselt; das Programm startet einmal automatisch neu, damit sie wirksam wird.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>无法获取更新清单: %1</source>
        <translation>Update-Manifest konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>更新清单格式不对 (%1)</source>
        <translation>Update-Manifest ist fehlerhaft (%1)</translation>
    </message>
    <message>
        <source>更新清单里没有版本号</source>
        <translation>Update-Manifest enthält keine Versionsnummer</translation>
    </message>
    <message>
        <source>清单里没有适用于本机 (%1) 的更新载荷</source>
        <translation>Das Manifest enthält kein Update-Paket für diesen Rechner (%1)</translation>
    </message>
    <message>
        <source>清单里既没有覆盖载荷也没有安装包</source>
        <translation>Das Manifest enthält weder ein Overlay-Paket noch ein Installationsprogramm</translation>
    </message>
    <message>
        <source>下载失败: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>无法写入临时文件: %1</source>
        <translation>Temporäre Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>无法读取下载的文件: %1</source>
        <translation>Heruntergeladene Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>计算校验和失败: %1</source>
        <translation>Prüfsumme konnte nicht berechnet werden: %1</translation>
    </message>
    <message>
        <source>校验和不匹配, 已丢弃 (期望 %1, 实际 %2)</source>
        <translation>Prüfsumme stimmt nicht, verworfen (erwartet %1, erhalten %2)</translation>
    </message>
    <message>
        <source>下载文件大小不符 (期望 %1 字节, 实际 %2)</source>
        <translation>Heruntergeladene Datei hat die falsche Größe (erwartet %1 Bytes, erhalten %2)</translation>
    </message>
    <message>
        <source>覆盖载荷不可用 (%1)，改用安装包</source>
        <translation>Overlay-Paket nicht verwendbar (%1), nutze stattdessen das Installationsprogramm</translation>
    </message>
    <message>
        <source>没有可用的更新载荷</source>
        <translation>Kein verwendbares Update-Paket</translation>
    </message>
    <message>
        <source>无法写更新脚本: %1</source>
        <translation>Update-Skript kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>提权启动更新失败 (错误码 %1)。载荷已下载并校验通过, 可手动更新:</source>
        <translation>Start des Updates mit erhöhten Rechten fehlgeschlagen (Fehlercode %1). Das Paket ist heruntergeladen und geprüft; manuelles Update möglich:</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。</source>
        <translation>Das Update ist heruntergeladen und geprüft. Das Programm wird beendet und startet nach Abschluss des Updates durch das System automatisch neu.</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。

更新需要管理员权限：如果系统弹出&quot;用户账户控制&quot;窗口，请点&quot;是&quot;。
程序现在退出，更新完成后会自动重新启动。</source>
        <translation>Das Update ist heruntergeladen und geprüft.

Das Update braucht Administratorrechte: Wenn das System das Fenster „Benutzerkontensteuerung“ zeigt, bitte auf „Ja“ klicken.
Das Programm wird jetzt beendet und startet nach dem Update automatisch neu.</translation>
    </message>
    <message>
        <source>没有配置更新地址</source>
        <translation>Keine Update-Adresse konfiguriert</translation>
    </message>
    <message>
        <source>只接受 HTTPS 地址</source>
        <translation>Nur HTTPS-Adressen werden akzeptiert</translation>
    </message>
    <message>
        <source>重定向到不安全的地址, 已拒绝</source>
        <translation>Umleitung auf eine unsichere Adresse abgelehnt</translation>
    </message>
    <message>
        <source>更新清单太大 (超过 %1 字节)</source>
        <translation>Update-Manifest zu groß (über %1 Bytes)</translation>
    </message>
    <message>
        <source>找不到更新脚本需要的程序: %1。载荷已下载并校验通过, 可手动更新:</source>
        <translation>Dem Update-Skript fehlen benötigte Programme: %1. Die Nutzlast ist heruntergeladen und geprüft; Sie können von Hand aktualisieren:</translation>
    </message>
    <message>
        <source>服务器在 %1 秒内没有响应</source>
        <translation>der Server hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
</context>
<context>
    <name>UpdateUi</name>
    <message>
        <source>检查更新</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>已是最新版本 (%1)。服务器上的最新版本为 %2。</source>
        <translation>Sie haben die neueste Version (%1). Die neueste Version auf dem Server ist %2.</translation>
    </message>
    <message>
        <source>检查更新失败：</source>
        <translation>Suche nach Updates fehlgeschlagen:</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Update wird heruntergeladen…</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Update herunterladen</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>程序现在退出。</source>
        <translation>Das Programm wird jetzt beendet.</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>发现新版本 %1（当前 %2）。</source>
        <translation>Neue Version %1 gefunden (aktuell %2).</translation>
    </message>
    <message>
        <source>发布日期：%1</source>
        <translation>Veröffentlicht: %1</translation>
    </message>
    <message>
        <source>更新说明：%1</source>
        <translation>Versionshinweise: %1</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>下载并更新</source>
        <translation>Herunterladen und aktualisieren</translation>
    </message>
    <message>
        <source>打开下载页</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Suche nach Updates…</translation>
    </message>
</context>
</TS>
