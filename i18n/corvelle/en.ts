<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>基本参数</source>
        <translation>Basic</translation>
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
        <translation>Spatial &amp;&amp; Tone</translation>
    </message>
    <message>
        <source>声道</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Start Conversion</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Check for updates…</translation>
    </message>
</context>
<context>
    <name>UiLangRow</name>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Follow system</translation>
    </message>
    <message>
        <source>界面语言。切换后程序会重启一次以便整套界面换语言。</source>
        <translation>Interface language. The program restarts once after a change so that the whole interface switches.</translation>
    </message>
    <message>
        <source>界面语言已切换，程序将自动重启一次以生效。</source>
        <translation>The interface language has been changed; the program will restart once to apply it.</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>预览: %1</source>
        <translation>Preview: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 — %2 Hz / %3 ch, 预览 %4 s (上限 30 s)</source>
        <translation>%1 — %2 Hz / %3 ch, preview %4 s (max 30 s)</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>Waveform</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>该格式 (%1) 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)</source>
        <translation>Preview for this format (%1) comes later — WAV only for now (DSD decoding is a later milestone)</translation>
    </message>
    <message>
        <source>解码失败: %1</source>
        <translation>Decode failed: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>波形/频谱预览…</source>
        <translation>Waveform/Spectrogram Preview…</translation>
    </message>
    <message>
        <source>转换进行中, 不能预览</source>
        <translation>Cannot preview while converting</translation>
    </message>
    <message>
        <source>请先添加文件</source>
        <translation>Add files first</translation>
    </message>
    <message>
        <source>没有可预览的文件</source>
        <translation>No file to preview</translation>
    </message>
</context>
<context>
    <name>UpdateUi</name>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
</context>
</TS>
