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
<context>
    <name>MainWindow</name>
    <message>
        <source>预设管理器…</source>
        <translation>Preset Manager…</translation>
    </message>
    <message>
        <source>预设管理器</source>
        <translation>Preset Manager</translation>
    </message>
    <message>
        <source>预设为 JSON 文件 (与 GTK 版同目录同键名, 可互读)
写入目录: %1</source>
        <translation>Presets are JSON files (same folder &amp; key names as the GTK version, interchangeable)
Write folder: %1</translation>
    </message>
    <message>
        <source>加载选中</source>
        <translation>Load Selected</translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation>Delete Selected</translation>
    </message>
    <message>
        <source>保存当前为…</source>
        <translation>Save Current As…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>Cannot read: %1</translation>
    </message>
    <message>
        <source>预设文件解析失败: %1</source>
        <translation>Failed to parse preset file: %1</translation>
    </message>
    <message>
        <source>不是 JSON 对象</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>已加载预设: %1</source>
        <translation>Preset loaded: %1</translation>
    </message>
    <message>
        <source>预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>Preset has %1 field(s) not supported by this build, ignored</translation>
    </message>
    <message>
        <source>删除预设</source>
        <translation>Delete Preset</translation>
    </message>
    <message>
        <source>确定删除预设 %1 ?</source>
        <translation>Delete preset %1 ?</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>Delete failed: %1</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>预设名称:</source>
        <translation>Preset name:</translation>
    </message>
    <message>
        <source>预设 %1 已存在, 覆盖?</source>
        <translation>Preset %1 already exists, overwrite?</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Save failed: %1</translation>
    </message>
    <message>
        <source>已保存预设: %1</source>
        <translation>Preset saved: %1</translation>
    </message>
    <message>
        <source>名称不能包含 / 或 \</source>
        <translation>a name cannot contain / or \</translation>
    </message>
    <message>
        <source>名称不能是 . 或 ..</source>
        <translation>a name cannot be . or ..</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改预设</source>
        <translation>Cannot modify presets while converting</translation>
    </message>
    <message>
        <source>逐轨预设…</source>
        <translation>Per-track Presets…</translation>
    </message>
    <message>
        <source>转换中</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>转换进行中, 不能改逐轨预设。</source>
        <translation>Conversion in progress — per-track presets cannot be changed now.</translation>
    </message>
    <message>
        <source>输入文件</source>
        <translation>Input Files</translation>
    </message>
    <message>
        <source>请先添加输入文件</source>
        <translation>Add input files first</translation>
    </message>
    <message>
        <source>逐轨预设 (每个文件可各用一套)</source>
        <translation>Per-track presets (one preset per file)</translation>
    </message>
    <message>
        <source>每行给一个文件挑一套预设; 「(用当前参数)」= 跟随主面板。
预设只换编码/DSP 参数 —— 输出目录/输出格式与标签仍按主面板。</source>
        <translation>Each row picks a preset for one file; &quot;(use current parameters)&quot; = follow the main panel.
A preset only changes encoding/DSP parameters — output folder/format and tags still come from the main panel.</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>(用当前参数)</source>
        <translation>(use current parameters)</translation>
    </message>
    <message>
        <source>(预设目录里没有预设 —— 先在上面「母带预设」里保存一套)</source>
        <translation>(no presets found — save one first under 「Mastering presets」 above)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>逐轨预设: %1 个文件各用一套</source>
        <translation>Per-track presets: %1 file(s) have their own preset</translation>
    </message>
    <message>
        <source>逐轨预设: 已全部改回「用当前参数」</source>
        <translation>Per-track presets: all reverted to 「use current parameters」</translation>
    </message>
    <message>
        <source>逐轨预设《%1》</source>
        <translation>Per-track preset: %1</translation>
    </message>
    <message>
        <source>  预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>  preset has %1 field(s) not supported by this build — ignored</translation>
    </message>
    <message>
        <source>✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)</source>
        <translation>✗ Unreadable per-track preset; this file uses the current parameters instead: %1 (%2)</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>cannot read file</translation>
    </message>
    <message>
        <source>参数保存位置: %1</source>
        <translation>Settings file: %1</translation>
    </message>
</context>
</TS>
