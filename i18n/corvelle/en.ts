<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EngineSession</name>
    <message>
        <source>已有进程内任务在运行, 本任务改用子进程: %1</source>
        <translation>An in-process job is already running; this job uses a child process instead: %1</translation>
    </message>
    <message>
        <source>已有进程内任务在运行, 且找不到可用的子进程程序</source>
        <translation>An in-process job is already running, and no program for a child process was found</translation>
    </message>
    <message>
        <source>进程内会话起不来 (rc=%1)</source>
        <translation>the in-process session did not start (rc=%1)</translation>
    </message>
</context>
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
        <translation>Per-track presets…</translation>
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
    <message>
        <source>── 引擎日志 (末尾 %1 行): %2 ──</source>
        <translation>── Engine log (last %1 lines): %2 ──</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具</source>
        <translation>Corvelle — Audio Conversion Tool</translation>
    </message>
    <message>
        <source>引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>Engine core: in-process (calls qarn_engine_core directly, does not launch QarnEngine.exe)</translation>
    </message>
    <message>
        <source>找到 QarnEngine (音频转换引擎): %1</source>
        <translation>Found QarnEngine (audio conversion engine): %1</translation>
    </message>
    <message>
        <source>警告: 未找到 QarnEngine — 转换功能不可用。请将其放在程序同目录、或加入 PATH。</source>
        <translation>Warning: QarnEngine not found — conversion unavailable. Place it next to this program or add it to PATH.</translation>
    </message>
    <message>
        <source>未找到 QarnEngine</source>
        <translation>QarnEngine not found</translation>
    </message>
    <message>
        <source>添加文件…</source>
        <translation>Add Files…</translation>
    </message>
    <message>
        <source>添加目录…</source>
        <translation>Add Folder…</translation>
    </message>
    <message>
        <source>添加光盘/镜像…</source>
        <translation>Add disc/image…</translation>
    </message>
    <message>
        <source>从音频 CD（光驱，或 .bin/.cue 镜像）或数据盘镜像（含 WAV/AIFF/FLAC 的 .iso）取音频
DSD 通路与普通文件完全相同（引擎用同样的读取器）</source>
        <translation>Take audio from an audio CD (drive, or .bin/.cue image) or a data-disc image (.iso containing WAV/AIFF/FLAC)
the DSD path is identical to normal files (the engine uses the same readers)</translation>
    </message>
    <message>
        <source>移除选中</source>
        <translation>Remove Selected</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>给队列里的每个文件单独指定预设
预设只改编码/DSP 参数；输出目录/格式和标签仍取自面板</source>
        <translation>Give each file in the queue its own preset
A preset only changes encoding/DSP parameters; output folder/format and tags still come from the panel</translation>
    </message>
    <message>
        <source>0 个文件</source>
        <translation>0 file(s)</translation>
    </message>
    <message>
        <source>支持拖入音频文件或文件夹</source>
        <translation>Drag audio files or folders here</translation>
    </message>
    <message>
        <source>输出文件:</source>
        <translation>Output file:</translation>
    </message>
    <message>
        <source>输出 .dsf / .dff 文件</source>
        <translation>Output .dsf / .dff file</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>外部解码库:</source>
        <translation>External decoder library:</translation>
    </message>
    <message>
        <source>未设置（m4a/AAC/MP3/DTS/APE 需要它才能转换；%1）</source>
        <translation>Not set (m4a/AAC/MP3/DTS/APE need it before they can be converted; %1)</translation>
    </message>
    <message>
        <source>由你自行提供的解码库（插件 ABI 或裸 ffmpeg）。本程序不捆绑、也不链接任何第三方解码器；
选定后，每次转换都带 -ext-decoder &lt;路径&gt; 运行。</source>
        <translation>A decoder library supplied by you (plugin ABI or a bare ffmpeg). This program bundles and links no third-party decoder;
once chosen, every conversion is run with -ext-decoder &lt;path&gt;.</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>输出目录:</source>
        <translation>Output folder:</translation>
    </message>
    <message>
        <source>留空 = 用上面的输出文件; 填了就按命名模板给每个输入算输出文件名</source>
        <translation>Leave empty to use the output file above; if set, every input gets its name from the naming template</translation>
    </message>
    <message>
        <source>批量输出: 所有输入写进这个目录, 文件名由下面的命名模板算</source>
        <translation>Batch output: all inputs are written into this folder, names come from the template below</translation>
    </message>
    <message>
        <source>浏览目录…</source>
        <translation>Browse folder…</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>Output format:</translation>
    </message>
    <message>
        <source>输出目录模式下每个文件的扩展名 (引擎按扩展名认格式)</source>
        <translation>File extension used in output-folder mode (the engine picks the format by extension)</translation>
    </message>
    <message>
        <source>命名模板:</source>
        <translation>Naming template:</translation>
    </message>
    <message>
        <source>变量: {input} 输入文件名  {ext} 输出格式  {track} / {track:02} 队列序号  {artist} {title} 界面字段
留空 = {input}; 没有值的变量退回输入文件名; 模板里可以带子目录</source>
        <translation>Variables: {input} input file name  {ext} output format  {track} / {track:02} queue index  {artist} {title} UI fields
Blank = {input}; a variable with no value falls back to the input file name; templates may contain subfolders</translation>
    </message>
    <message>
        <source>艺术家:</source>
        <translation>Artist:</translation>
    </message>
    <message>
        <source>标签: DFF→COMT, DSF→ID3</source>
        <translation>Tags: DFF→COMT, DSF→ID3</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>Title:</translation>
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
        <translation>Year:</translation>
    </message>
    <message>
        <source>0 = 不写曲目号 (引擎只接受 1..998)</source>
        <translation>0 = no track number (the engine only accepts 1..998)</translation>
    </message>
    <message>
        <source>曲目号:</source>
        <translation>Track:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>写入标签的说明文字</source>
        <translation>Text written into the tag</translation>
    </message>
    <message>
        <source>从输入文件读取标签</source>
        <translation>Read tags from the input file</translation>
    </message>
    <message>
        <source>传 --metadata-from-input: 输入文件自带的标签填补上面留空的字段
(上面填了的值优先, 绝不会被覆盖)</source>
        <translation>Sends --metadata-from-input: tags carried by the input file fill the fields left blank above
(values filled in above win and are never overwritten)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Clear Log</translation>
    </message>
    <message>
        <source>详细日志 (--verbose)</source>
        <translation>Verbose log (--verbose)</translation>
    </message>
    <message>
        <source>给引擎加 --verbose: 日志从约 81 行增加到约 163 行 (实测)
(--quiet 实测只少 1 行, 所以不提供)</source>
        <translation>Adds --verbose to the engine: the log grows from about 81 lines to about 163 (measured)
(--quiet only removed 1 line in measurement, so it is not offered)</translation>
    </message>
    <message>
        <source>保留引擎日志（退出不删）</source>
        <translation>Keep the engine log (not deleted on exit)</translation>
    </message>
    <message>
        <source>关（默认）：引擎日志写在系统临时目录里的一次性目录中，退出即清；
开：写到 %1 下并保留，便于把日志发给厂商排障。</source>
        <translation>Off (default): the engine log goes to a one-off folder in the system temporary folder and is removed on exit;
On: it is written under %1 and kept, so the log can be sent to the vendor for troubleshooting.</translation>
    </message>
    <message>
        <source>关于/诊断…</source>
        <translation>About / Diagnostics…</translation>
    </message>
    <message>
        <source>看引擎版本 / 列音频设备 / 显示引擎帮助</source>
        <translation>Show engine version / list audio devices / show engine help</translation>
    </message>
    <message>
        <source>源码许可…</source>
        <translation>Source licenses...</translation>
    </message>
    <message>
        <source>第三方组件与开源许可清单</source>
        <translation>Third-party components and open-source licenses</translation>
    </message>
    <message>
        <source>子进程: QarnEngine</source>
        <translation>Child process: QarnEngine</translation>
    </message>
    <message>
        <source>本界面通过 QProcess 调用同目录/环境变量指定的 QarnEngine</source>
        <translation>This window calls QarnEngine (same folder / from the environment variable) via QProcess</translation>
    </message>
    <message>
        <source>选择外部解码库</source>
        <translation>Choose an external decoder library</translation>
    </message>
    <message>
        <source>动态库 (%1);;所有文件 (*)</source>
        <translation>Shared library (%1);;All files (*)</translation>
    </message>
    <message>
        <source>四声道模式: 重置声道数已自动设为 4</source>
        <translation>Quad mode: reset channel count set to 4</translation>
    </message>
    <message>
        <source>噪声本底分析</source>
        <translation>Noise-floor Profiling</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「添加 PDF 报告」</source>
        <translation>Noise-floor profiling only works with the PDF report ticked
Please enable &quot;Add PDF report&quot;</translation>
    </message>
    <message>
        <source>启用均衡器 (--eq 频段 f,g,bw{单位})</source>
        <translation>Equalizer enabled (--eq band f,g,bw{unit})</translation>
    </message>
    <message>
        <source>禁用均衡器</source>
        <translation>Equalizer disabled</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf &lt;mono|ms|stereo&gt;)</source>
        <translation>Enabling HRTF spatial audio (--hrtf &lt;mono|ms|stereo&gt;)</translation>
    </message>
    <message>
        <source>禁用 HRTF 空间音频</source>
        <translation>HRTF spatial audio disabled</translation>
    </message>
    <message>
        <source>启用环绕 (--surround delayMs mix side balance)</source>
        <translation>Enabling surround (--surround delayMs mix side balance)</translation>
    </message>
    <message>
        <source>禁用环绕</source>
        <translation>Surround disabled</translation>
    </message>
    <message>
        <source>启用 DSRE (--dsre mix)</source>
        <translation>Enabling DSRE (--dsre mix)</translation>
    </message>
    <message>
        <source>禁用 DSRE</source>
        <translation>DSRE disabled</translation>
    </message>
    <message>
        <source>启用混响 (--reverb 潮湿,过滤,淡入淡出,预延时,预延时混合,大小,混合比)</source>
        <translation>Reverb on (--reverb wet,filter,fade,predelay,predelaymix,size,mix)</translation>
    </message>
    <message>
        <source>禁用混响</source>
        <translation>Reverb off</translation>
    </message>
    <message>
        <source>%1 个文件</source>
        <translation>%1 file(s)</translation>
    </message>
    <message>
        <source>DST 压缩</source>
        <translation>DST Compression</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出格式将自动更改为 DFF</source>
        <translation>DST compression supports only the DFF format
The output format will be changed to DFF automatically</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出文件将自动更改为 DFF 格式</source>
        <translation>DST compression supports only the DFF format
The output file will be changed to the DFF format automatically</translation>
    </message>
    <message>
        <source>启用 DST 压缩模式</source>
        <translation>DST compression mode enabled</translation>
    </message>
    <message>
        <source>禁用 DST 压缩模式</source>
        <translation>DST compression mode disabled</translation>
    </message>
    <message>
        <source>PCM 音频 (*.wav *.w64 *.flac);;所有文件 (*)</source>
        <translation>PCM audio (*.wav *.w64 *.flac);;All files (*)</translation>
    </message>
    <message>
        <source>DSDIFF (*.dff);;DSD Stream (*.dsf);;所有文件 (*)</source>
        <translation>DSDIFF (*.dff);;DSD Stream (*.dsf);;All files (*)</translation>
    </message>
    <message>
        <source>选择输出文件</source>
        <translation>Select Output File</translation>
    </message>
    <message>
        <source>设置输出文件: %1</source>
        <translation>Output file set: %1</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Choose output folder</translation>
    </message>
    <message>
        <source>选择伴奏文件</source>
        <translation>Choose the backing track</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有文件 (*)</source>
        <translation>Audio files (*.wav *.flac *.aiff *.aif *.tta *.wv);;All files (*)</translation>
    </message>
    <message>
        <source>DSD 采样率:</source>
        <translation>DSD sample rate:</translation>
    </message>
    <message>
        <source>输出基频</source>
        <translation>Output base rate</translation>
    </message>
    <message>
        <source>自动 (跟随输入)</source>
        <translation>Auto (follow the input)</translation>
    </message>
    <message>
        <source>44.1 kHz 族</source>
        <translation>44.1 kHz family</translation>
    </message>
    <message>
        <source>48 kHz 族</source>
        <translation>48 kHz family</translation>
    </message>
    <message>
        <source>目标 DSD 族 = 基频 × 过采样倍数。44.1k 族 → 2.8224 / 5.6448 / 11.2896 MHz;
48k 族 → 3.072 / 6.144 / 12.288 MHz。多数 DAC 只接受 44.1k 族 —— 选 48k 前先确认设备。
自动 = 不转换 (44.1k 的输入仍留在 44.1k 族)。</source>
        <translation>Target DSD family = base rate × oversampling. 44.1k family → 2.8224 / 5.6448 / 11.2896 MHz;
48k family → 3.072 / 6.144 / 12.288 MHz. Most DACs only accept the 44.1k family — check the device before picking 48k.
Auto = no conversion (a 44.1k input stays in the 44.1k family).</translation>
    </message>
    <message>
        <source>Taps 数 (0=引擎默认):</source>
        <translation>Taps (0=engine default):</translation>
    </message>
    <message>
        <source>0=自动</source>
        <translation>0=Auto</translation>
    </message>
    <message>
        <source>0 = 自动: Remez 时引擎在 512-2048 之间选 (收敛包络以内); 窗口法时按采样率取 2 的幂 (DSD64=8192)。给 Remez 显式指定很大的 taps (如 8192) 会不收敛, 错误会如实报告。</source>
        <translation>0 = auto: with Remez the engine picks 512-2048 (inside the convergence envelope); with the window method it takes a power of two from the rate (DSD64=8192). Giving Remez a large explicit tap count (e.g. 8192) fails to converge and errors are reported honestly.</translation>
    </message>
    <message>
        <source>调制器:</source>
        <translation>Modulator:</translation>
    </message>
    <message>
        <source>单环 (NS, --order 9)</source>
        <translation>single loop (NS, --order 9)</translation>
    </message>
    <message>
        <source>单环: 传 --order 9 (旧默认); 实测带内比 SOS-EF NS15 高 11.4 dB</source>
        <translation>Single loop: pass --order 9 (previous default); in-band noise measured 11.4 dB higher than SOS-EF NS15</translation>
    </message>
    <message>
        <source>SOS cascade + error feedback, NS15 profile (引擎默认): 实测带内噪声比单环 NS9 低 11.4 dB</source>
        <translation>SOS cascade + error feedback, NS15 profile (engine default): in-band noise measured 11.4 dB lower than single-loop NS9</translation>
    </message>
    <message>
        <source>CIFB 单环 9 阶: 探针 −162.7 dBFS, 但拓扑脆弱 —— 到 −6 dBFS 会退化到约 −31; 满幅素材请用 CRFB 或默认的 SOS-EF</source>
        <translation>CIFB single loop, 9th order: probe −162.7 dBFS, but the topology is fragile — at −6 dBFS it degrades to about −31; use CRFB or the default SOS-EF for full-scale material</translation>
    </message>
    <message>
        <source>CRFB (9 阶)</source>
        <translation>CRFB (9th order)</translation>
    </message>
    <message>
        <source>CRFB 单环 9 阶: 探针 −162.9 dBFS, −6 dBFS 时仍有 −161.8 (不像 CIFB 那样崩溃); 满幅素材的首选。命令行还可用 5/7/9/11 阶</source>
        <translation>CRFB single loop, 9th order: probe −162.9 dBFS and still −161.8 at −6 dBFS (it does not collapse like CIFB); first choice for full-scale material. 5/7/9/11 orders are available on the command line</translation>
    </message>
    <message>
        <source>Chebyshev 多项式压缩 (可与 MASH 叠加)</source>
        <translation>Chebyshev polynomial compression (stackable with MASH)</translation>
    </message>
    <message>
        <source>母带预设:</source>
        <translation>Mastering:</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>Classical</translation>
    </message>
    <message>
        <source>古典: DSD-256, 131072 taps, 高带宽</source>
        <translation>Classical: DSD-256, 131072 taps, high bandwidth</translation>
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
        <source>DST 压缩 (仅 .dff 输出)</source>
        <translation>DST compression (DFF output only)</translation>
    </message>
    <message>
        <source>DXD 输出 (高解析 PCM)</source>
        <translation>DXD output (hi-res PCM)</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM)</source>
        <translation>Reverse mode (PDM2PCM)</translation>
    </message>
    <message>
        <source>输入 DSD(DSF/DFF), 输出 PCM/WAV —— 与 PCM→PDM 无关</source>
        <translation>Takes DSD (DSF/DFF), outputs PCM/WAV — unrelated to PCM→PDM</translation>
    </message>
    <message>
        <source>DST 压缩等级 (0=关闭):</source>
        <translation>DST compression level (0=off):</translation>
    </message>
    <message>
        <source>高带宽模式</source>
        <translation>High-bandwidth mode</translation>
    </message>
    <message>
        <source>OpenCL 加速 (GPU)</source>
        <translation>OpenCL acceleration (GPU)</translation>
    </message>
    <message>
        <source>CUDA 加速 (GPU, NVIDIA)</source>
        <translation>CUDA acceleration (GPU, NVIDIA)</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 CUDA 支持</source>
        <translation>This engine build was compiled without CUDA support</translation>
    </message>
    <message>
        <source>添加 PDF 报告</source>
        <translation>Add PDF report</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 PDF 报告 (需要 rsvg+cairo)</source>
        <translation>This engine build has no PDF report support (needs rsvg+cairo)</translation>
    </message>
    <message>
        <source>分析报告 (--report)</source>
        <translation>Analysis report (--report)</translation>
    </message>
    <message>
        <source>噪声本底分析 (需 PDF 报告)</source>
        <translation>Noise-floor profiling (requires PDF report)</translation>
    </message>
    <message>
        <source>降噪: 关</source>
        <translation>Denoise: Off</translation>
    </message>
    <message>
        <source>降噪: 轻 (-12dB 地板, 最保真)</source>
        <translation>Denoise: Light (-12dB floor, most faithful)</translation>
    </message>
    <message>
        <source>降噪: 标准 (-18dB 地板)</source>
        <translation>Denoise: Standard (-18dB floor)</translation>
    </message>
    <message>
        <source>降噪: 强 (感知加权地板, 最深)</source>
        <translation>Denoise: Deep (perceptual weighted floor, deepest)</translation>
    </message>
    <message>
        <source>保留乐器泛音 (降噪时保住泛音与泛音列)</source>
        <translation>Keep instrument harmonics (preserve harmonics and the harmonic series while denoising)</translation>
    </message>
    <message>
        <source>与播放器同一个开关。开: 双层保护 (谱峰 + 基频), 峰与峰之间的嘶声照样降; 关 (默认) = 旧行为, 泛音和嘶声一起被削掉。</source>
        <translation>Same switch as the player. On: two-layer protection (spectral peaks + fundamental), hiss between peaks is still reduced; Off (default) = the old behaviour, harmonics get cut together with the hiss.</translation>
    </message>
    <message>
        <source>只改 PDF 报告, 音频码流不动 (实测: 开不开 dsf 逐字节相同); 另在 PDF 旁写一份机器可读的 JSON (轮廓 / 驱动余量 / 文件指纹)</source>
        <translation>Only changes the PDF report; the audio bitstream is untouched (measured: the dsf is byte-identical either way); it also writes a machine-readable JSON beside the PDF (profile / drive headroom / file fingerprint)</translation>
    </message>
    <message>
        <source>报告里加峰值 (--peak)</source>
        <translation>Add peak level to the report (--peak)</translation>
    </message>
    <message>
        <source>报告里加 RMS (--rms)</source>
        <translation>Add RMS level to the report (--rms)</translation>
    </message>
    <message>
        <source>报告里不要动态范围一节 (--no-dynamic-range)</source>
        <translation>Leave the dynamic-range section out of the report (--no-dynamic-range)</translation>
    </message>
    <message>
        <source>预计 %1 MHz（DSD%2 · %3k 族）</source>
        <translation>Estimated %1 MHz (DSD%2, %3k family)</translation>
    </message>
    <message>
        <source>预计 %1 / %2 MHz（44.1k / 48k 源）</source>
        <translation>Estimated %1 / %2 MHz (44.1k / 48k sources)</translation>
    </message>
    <message>
        <source>强制原始声道数</source>
        <translation>Force original channel count</translation>
    </message>
    <message>
        <source>重置声道数 (0=不动):</source>
        <translation>Reset channel count (0=keep):</translation>
    </message>
    <message>
        <source>四声道模式 (需重置声道数=4)</source>
        <translation>Quad mode (requires reset channels = 4)</translation>
    </message>
    <message>
        <source>添加环绕声道</source>
        <translation>Add surround channels</translation>
    </message>
    <message>
        <source>声道交换</source>
        <translation>Swap channels</translation>
    </message>
    <message>
        <source>启用均衡器 (EQ)</source>
        <translation>Enable Equalizer (EQ)</translation>
    </message>
    <message>
        <source>添加频段</source>
        <translation>Add Band</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>中心频率 (Hz)</source>
        <translation>Center Freq (Hz)</translation>
    </message>
    <message>
        <source>增益 (dB)</source>
        <translation>Gain (dB)</translation>
    </message>
    <message>
        <source>带宽</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>预览按 44.1 kHz 估算 — 引擎槽位: 首段低架, 满 10 段时末段高架</source>
        <translation>Preview estimated at 44.1 kHz — engine slots: first band is low-shelf; last band is high-shelf only when 10 bands</translation>
    </message>
    <message>
        <source>算法:</source>
        <translation>Algorithm:</translation>
    </message>
    <message>
        <source>窗口法 (Window Method)</source>
        <translation>Window Method</translation>
    </message>
    <message>
        <source>最小相位 (Min-Phase)</source>
        <translation>Minimum Phase (Min-Phase)</translation>
    </message>
    <message>
        <source>滤波类型:</source>
        <translation>Filter type:</translation>
    </message>
    <message>
        <source>应用预失真处理</source>
        <translation>Apply pre-distortion processing</translation>
    </message>
    <message>
        <source>窗口法参数</source>
        <translation>Window-method parameters</translation>
    </message>
    <message>
        <source>窗口类型:</source>
        <translation>Window type:</translation>
    </message>
    <message>
        <source>Remez 算法参数</source>
        <translation>Remez algorithm parameters</translation>
    </message>
    <message>
        <source>最大迭代次数:</source>
        <translation>Max iterations:</translation>
    </message>
    <message>
        <source>网格密度:</source>
        <translation>Grid density:</translation>
    </message>
    <message>
        <source>停止带衰减 (A_stop)</source>
        <translation>Stopband attenuation (A_stop)</translation>
    </message>
    <message>
        <source>停止带衰减 (dB):</source>
        <translation>Stopband attenuation (dB):</translation>
    </message>
    <message>
        <source>0=不发</source>
        <translation>0=off</translation>
    </message>
    <message>
        <source>发送 --stopgain-alpha (dB): 窗口法 (Kaiser/taps 估算) 与 Remez 模式 (权重与 taps 估算) 共用; 权重上限 180 dB。
0 = 不发: 引擎按采样率/位深自己选。</source>
        <translation>Sends --stopgain-alpha (dB): shared by the window method (Kaiser/tap estimate) and the Remez mode (weights and tap estimate; weights capped at 180 dB).
0 = not sent: the engine picks a value from rate/bit depth.</translation>
    </message>
    <message>
        <source>过渡带 (截止频率)</source>
        <translation>Transition band (cutoff frequencies)</translation>
    </message>
    <message>
        <source>通带截止 (Hz):</source>
        <translation>Passband cutoff (Hz):</translation>
    </message>
    <message>
        <source>发送 --passband-cutoff (Hz): 通带上沿。0 = 自动 (窗口法: 22050 Hz)。过渡带越窄需要的 taps 越多; 不够时引擎会如实报告。</source>
        <translation>Sends --passband-cutoff (Hz): the upper edge of the passband. 0 = auto (window method: 22050 Hz). A narrow transition band needs more taps; when there are too few, the engine reports it honestly.</translation>
    </message>
    <message>
        <source>阻带截止 (Hz):</source>
        <translation>Stopband cutoff (Hz):</translation>
    </message>
    <message>
        <source>发送 --stopband-cutoff (Hz): 阻带下沿 (必须高于通带截止)。0 = 自动 (窗口法: 通带+100 Hz; Remez: 通带+4096 Hz)。</source>
        <translation>Sends --stopband-cutoff (Hz): the lower edge of the stopband (must exceed the passband cutoff). 0 = auto (window: passband+100 Hz; Remez: passband+4096 Hz).</translation>
    </message>
    <message>
        <source>增益 (ABS)</source>
        <translation>Gain (ABS)</translation>
    </message>
    <message>
        <source>绝对值增益:</source>
        <translation>Absolute gain:</translation>
    </message>
    <message>
        <source>输入绝对增益: 乘在整条 DSD 链上。0 = 自动 (−5.585 dB: 把 PCM 0 dBFS 校准到 SACD 0 dB 参考 = 一半调制深度)。推到 −5.5 dB 以上先碰到链首的限幅器 (上限 0.58 = −4.73 dBFS, 11 阶调制器的线性极限), 日志会打印 </source>
        <translation>Input absolute gain: multiplies the whole DSD chain. 0 = auto (−5.585 dB: calibrates PCM 0 dBFS to the SACD 0 dB reference = half the modulation depth). Raising it above −5.5 dB first hits the limiter at the head of the chain (ceiling 0.58 = −4.73 dBFS, the linear limit of the 11th-order modulator) and the log prints </translation>
    </message>
    <message>
        <source>; 再往上就进入调制器的饱和区 (谐波崩塌 / 底噪抬升)。右边的单位: x = 发送 --abs, dB = 发送 --absdb。</source>
        <translation>; beyond that you enter the modulator&apos;s saturation region (harmonics collapse / noise floor rises). Unit on the right: x = sends --abs, dB = sends --absdb.</translation>
    </message>
    <message>
        <source>单位: x = 线性倍数 (--abs), dB = 分贝 (--absdb)。</source>
        <translation>Unit: x = linear multiplier (--abs), dB = decibels (--absdb).</translation>
    </message>
    <message>
        <source>DAC 设备:</source>
        <translation>DAC device:</translation>
    </message>
    <message>
        <source>设备名直接传给 QarnPlayer -dev</source>
        <translation>Device name passed to QarnPlayer as -dev</translation>
    </message>
    <message>
        <source>流式播放模式 (-stream)</source>
        <translation>Streaming playback mode (-stream)</translation>
    </message>
    <message>
        <source>播放源 = 上方「输出文件」 (镜像 GTK: 播放刚转换的 DSF/DFF)</source>
        <translation>Playback source = the «Output file» field above (GTK behavior: plays the just-converted DSF/DFF)</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Stop Playback</translation>
    </message>
    <message>
        <source>录音后端: 未检测</source>
        <translation>Recording backend: not probed</translation>
    </message>
    <message>
        <source>检测录音支持 / 列出输入设备</source>
        <translation>Probe recording support / list input devices</translation>
    </message>
    <message>
        <source>在库内列出可用输入/输出设备(不启动外部程序), 并判断本构建有没有录音后端</source>
        <translation>List the available input/output devices from inside the library (no external program), and tell whether this build has a recording backend</translation>
    </message>
    <message>
        <source>采集设备(留空=default)。别选系统输出环回/立体声混音 —— 那里没有人声</source>
        <translation>Capture device (empty = default). Do not pick a loopback / stereo-mix of the system output — no voice there</translation>
    </message>
    <message>
        <source>录音设备 (空=默认):</source>
        <translation>Record device (blank = default):</translation>
    </message>
    <message>
        <source>录音后端: WASAPI —— 默认共享；勾选「直通模式」= PCM 独占；DSD 直录 = DoP 独占（设备须支持）</source>
        <translation>Recording backend: WASAPI — shared by default; ticking “passthrough mode” = exclusive PCM; DSD direct recording = DoP exclusive (the device must support it)</translation>
    </message>
    <message>
        <source>声道数 (0=自动):</source>
        <translation>Channels (0 = auto):</translation>
    </message>
    <message>
        <source>软件增益, 监听与录音都吃。设备没有硬件旋钮就用它(推高会抬底噪)</source>
        <translation>Software gain; applies to both monitoring and the recording. Use it when the device has no hardware knob (raising it lifts the noise floor)</translation>
    </message>
    <message>
        <source>麦克风输入增益 (dB):</source>
        <translation>Microphone input gain (dB):</translation>
    </message>
    <message>
        <source>采样率 Hz (0=自动):</source>
        <translation>Sample rate Hz (0 = auto):</translation>
    </message>
    <message>
        <source>时长秒 (0=手动):</source>
        <translation>Duration seconds (0 = manual):</translation>
    </message>
    <message>
        <source>头空间 dB:</source>
        <translation>Headroom dB:</translation>
    </message>
    <message>
        <source>缓冲帧:</source>
        <translation>Buffer frames:</translation>
    </message>
    <message>
        <source>直通模式 (--record-exclusive)</source>
        <translation>Exclusive mode (--record-exclusive)</translation>
    </message>
    <message>
        <source>独占采集: 绕过系统混音, 位完美; 设备不支持独占时引擎会如实失败</source>
        <translation>Exclusive capture: bypasses the system mixer, bit-perfect; if the device cannot do exclusive the engine fails honestly</translation>
    </message>
    <message>
        <source>DSD 直录 (否则 PCM2PDM)</source>
        <translation>Direct DSD recording (otherwise PCM2PDM)</translation>
    </message>
    <message>
        <source>PCM2PDM 录音: 按这个倍数调制 (64/128/256/512)。DSD 直录: 采集载波率由它推出 (DoP = DSD/16, Native = DSD/32); 太高时设备会拒绝, 引擎把原因写进日志。48k 族的输入按同样的倍数得到 3.072 MHz 系列。</source>
        <translation>PCM2PDM recording: modulate at this factor (64/128/256/512). Direct DSD: the capture carrier rate is derived from it (DoP = DSD/16, Native = DSD/32); if it is too high the device refuses and the engine writes the reason to the log. 48k-family inputs give the 3.072 MHz series with the same factors.</translation>
    </message>
    <message>
        <source>DSD 输出率:</source>
        <translation>DSD output rate:</translation>
    </message>
    <message>
        <source>启用效果 (降噪→EQ→宽度→混响)</source>
        <translation>Enable effects (denoise → EQ → width → reverb)</translation>
    </message>
    <message>
        <source>顺序由引擎固定: 降噪 → EQ → 宽度 → 混响; 全关时与不启用逐字节相同</source>
        <translation>Order is fixed by the engine: denoise → EQ → width → reverb; with everything off it is byte-identical to leaving it disabled</translation>
    </message>
    <message>
        <source>录音效果:</source>
        <translation>Recording effects:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>轻 (-12dB 地板, 最保真)</source>
        <translation>Light (-12 dB floor, most faithful)</translation>
    </message>
    <message>
        <source>标准 (-18dB 地板)</source>
        <translation>Standard (-18 dB floor)</translation>
    </message>
    <message>
        <source>强 (感知加权, 最深)</source>
        <translation>Strong (perceptually weighted, deepest)</translation>
    </message>
    <message>
        <source>流式降噪: 开头 1.5 s 学噪声, 之后冻结(学噪期先不降噪)</source>
        <translation>Streaming denoise: learns the noise floor for the first 1.5 s, then freezes (no denoise while learning)</translation>
    </message>
    <message>
        <source>降噪:</source>
        <translation>Denoise:</translation>
    </message>
    <message>
        <source>应用「均衡器」页的频段</source>
        <translation>Apply the bands from the Equalizer page</translation>
    </message>
    <message>
        <source>直接把均衡器页当前的频段表传给录音链(与转换同一套段表)</source>
        <translation>Pass the Equalizer page&apos;s current band table straight to the recording chain (same table the converter uses)</translation>
    </message>
    <message>
        <source>宽度 (1.00=原样):</source>
        <translation>Width (1.00 = unchanged):</translation>
    </message>
    <message>
        <source>混响</source>
        <translation>Reverb</translation>
    </message>
    <message>
        <source>潮湿</source>
        <translation>Wet</translation>
    </message>
    <message>
        <source>湿声电平 0..200; 100 = 标称, 还能往上推</source>
        <translation>Wet level 0..200; 100 = nominal, can go higher</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>混响回路的一阶低通 = 高频衰减(阻尼) 0..100</source>
        <translation>First-order low-pass in the reverb loop = high-frequency damping, 0..100</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>湿声进入/离开的过渡 0..100 (映射 0..2000 ms)</source>
        <translation>Wet fade-in/out 0..100 (maps to 0..2000 ms)</translation>
    </message>
    <message>
        <source>预延时</source>
        <translation>Pre-delay</translation>
    </message>
    <message>
        <source>干声先走多久再进混响 0..100 (映射 0..120 ms)</source>
        <translation>Pre-delay before the wet path, 0..100 (maps to 0..120 ms)</translation>
    </message>
    <message>
        <source>预延时混合</source>
        <translation>Pre-delay mix</translation>
    </message>
    <message>
        <source>进混响的输入里预延时那份的占比 0..100 (50 = 一半, 100 = 纯预延时)</source>
        <translation>Share of the pre-delayed signal feeding the reverb, 0..100 (50 = half, 100 = pre-delay only)</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>房间大小/反馈量 0..100</source>
        <translation>Room size / feedback 0..100</translation>
    </message>
    <message>
        <source>混合比</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>干湿比 0..100 (0 = 全干 = 原样)</source>
        <translation>Dry/wet 0..100 (0 = fully dry = unchanged)</translation>
    </message>
    <message>
        <source>WAV 文件; 播放给监听, 默认不进录音</source>
        <translation>Audio file; played to the monitor, not recorded by default</translation>
    </message>
    <message>
        <source>伴奏 (只听不录):</source>
        <translation>Backing track (monitor only):</translation>
    </message>
    <message>
        <source>伴奏电平 dB:</source>
        <translation>Backing level (dB):</translation>
    </message>
    <message>
        <source>伴奏也进录音</source>
        <translation>Record the backing track too</translation>
    </message>
    <message>
        <source>勾选(默认): 录音里有人声+伴奏; 取消: 录音里只有人声, 伴奏仅监听。伴奏进录音后无法事后分离</source>
        <translation>Checked (default): the recording has voice + backing; unchecked: voice only, backing is monitor-only. Once mixed in, the backing cannot be separated afterwards</translation>
    </message>
    <message>
        <source>监听输入</source>
        <translation>Monitor input</translation>
    </message>
    <message>
        <source>只改**监听**这一路的音量, 录音文件不受影响; 运行中拖动立刻生效</source>
        <translation>Affects the MONITOR path only — the recorded file is unchanged; dragging while running applies immediately</translation>
    </message>
    <message>
        <source>监听音量 (dB):</source>
        <translation>Monitor volume (dB):</translation>
    </message>
    <message>
        <source>监听输出缓冲。0 = 自动 (经系统混音约 20 ms / 独占 120 ms)。
要低延迟, 就和录音缓冲一起调小 (例如 128 / 10 ms ⇒ 总共约 30 ms);
开降噪时再加一个 FFT 块 (44.1k 下约 46 ms)。
缓冲太小会让 USB DAC 间歇地喷白噪声。</source>
        <translation>Monitor output buffer. 0 = auto (about 20 ms through the system mixer / 120 ms exclusive).
For low latency, shrink it together with the recording buffer (e.g. 128 / 10 ms ⇒ about 30 ms total);
with denoise add one more FFT block (about 46 ms at 44.1k).
Too small a buffer makes USB DACs spit intermittent white noise.</translation>
    </message>
    <message>
        <source>监听缓冲 ms (0=自动):</source>
        <translation>Monitor buffer ms (0 = auto):</translation>
    </message>
    <message>
        <source>点 &quot;刷新&quot; 从引擎拉取输出设备列表; 也可以手动输入设备名 (引擎按名字精确匹配)</source>
        <translation>Click &quot;Refresh&quot; to pull the output-device list from the engine; you can also type a device name by hand (the engine matches the exact name)</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>检测: 只放 1 秒 1 kHz, 用来确认这台监听设备能不能出声(不是听音乐)</source>
        <translation>Test: plays 1 s of 1 kHz only, to confirm this monitor device makes sound (not for listening to music)</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>不录音, 只把麦克风+伴奏送到监听设备(排练/试音/测麦克风通不通)</source>
        <translation>No recording — only sends mic + backing to the monitor device (rehearsal / soundcheck / mic test)</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>重新枚举音频设备 (调引擎 list-devices)</source>
        <translation>Re-enumerate audio devices (calls the engine&apos;s list-devices)</translation>
    </message>
    <message>
        <source>监听输出设备:</source>
        <translation>Monitor output device:</translation>
    </message>
    <message>
        <source>监听后端: WASAPI 共享 (系统混音) 或 ASIO (低延迟, 需要装好 ASIO 驱动)。录音本身仍走 WASAPI; ASIO 只用于**监听输出** (多数 DAC 的 ASIO 驱动只提供输出)。</source>
        <translation>Monitor backend: WASAPI shared (system mixer) or ASIO (low latency, needs an ASIO driver installed). Recording itself still goes through WASAPI; ASIO is used for the **monitor output** only (most DACs&apos; ASIO drivers expose outputs only).</translation>
    </message>
    <message>
        <source>WASAPI 共享（默认，系统混音）</source>
        <translation>WASAPI shared (default, system mixer)</translation>
    </message>
    <message>
        <source>ASIO（低延迟，需 ASIO 驱动）</source>
        <translation>ASIO (low latency, needs an ASIO driver)</translation>
    </message>
    <message>
        <source>ASIO 只切换**监听输出**这一侧; 录音仍走 WASAPI。
选 ASIO 时由引擎打开驱动; 打不开就退回 WASAPI 并在日志里说明原因 —— 绝不悄无声息。</source>
        <translation>ASIO only switches the **monitor output** side; recording still goes through WASAPI.
With ASIO the engine opens the driver; if it cannot, it falls back to WASAPI and says why in the log — never silent.</translation>
    </message>
    <message>
        <source>留空 = 第一个可用的 ASIO 驱动（见 --list-devices）</source>
        <translation>Leave empty = the first available ASIO driver (see --list-devices)</translation>
    </message>
    <message>
        <source>监听后端:</source>
        <translation>Monitor backend:</translation>
    </message>
    <message>
        <source>ASIO 驱动:</source>
        <translation>ASIO driver:</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>录音输出 = 上方「输出文件」(必须 .dsf); 停止时进程内发 stop、子进程发 &apos;q&apos; 优雅收尾</source>
        <translation>Recording output = the «output file» above (must be .dsf); on stop, the in-process engine gets &quot;stop&quot; and a separate process gets &apos;q&apos;, so the file is finalised cleanly</translation>
    </message>
    <message>
        <source>DSD 直录: 采样率由上面的「DSD 输出率」决定(设备给的是载波帧)</source>
        <translation>Direct DSD: the rate comes from the DSD output rate above (the device delivers carrier frames)</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf)</source>
        <translation>Enable HRTF spatial audio (--hrtf)</translation>
    </message>
    <message>
        <source>实测: 三种模式各自产生不同的输出; 省略模式词或传数字 → 引擎 rc=255
</source>
        <translation>Measured: the three modes each produce different output; omitting the mode word or passing a number → engine rc=255
</translation>
    </message>
    <message>
        <source> (模式词区分大小写)。</source>
        <translation> (the mode word is case-sensitive).</translation>
    </message>
    <message>
        <source>HRTF 空间音频</source>
        <translation>HRTF spatial audio</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>mono = 单声道→双耳 (正前方 HRIR)
ms   = M/S + HRTF (中→前方, 侧→扩散)
stereo = 独立立体声 + 空间扩展</source>
        <translation>mono = mono→binaural (frontal HRIR)
ms   = M/S + HRTF (mid→front, side→diffuse)
stereo = independent stereo + spatial spread</translation>
    </message>
    <message>
        <source>干湿比 (dry/wet):</source>
        <translation>Dry/wet mix:</translation>
    </message>
    <message>
        <source>--hrtf-mix [0,1]: 实测 0.4 与默认 1.0 不同。</source>
        <translation>--hrtf-mix [0,1]: measured, 0.4 differs from the 1.0 default.</translation>
    </message>
    <message>
        <source>侧向扩散比:</source>
        <translation>Side/spread mix:</translation>
    </message>
    <message>
        <source>--hrtf-side-mix [0,1]: 实测 0.3 与默认不同。</source>
        <translation>--hrtf-side-mix [0,1]: measured, 0.3 differs from the default.</translation>
    </message>
    <message>
        <source>深度 (+1前 / 0耳位 / -1后):</source>
        <translation>Depth (+1 front / 0 ear level / -1 rear):</translation>
    </message>
    <message>
        <source>--hrtf-depth [-1,1]: 实测在 mono/ms 下会改变输出;
stereo 模式下测不出差别 (那里请改用模式/扩散)。</source>
        <translation>--hrtf-depth [-1,1]: measured to change the output under mono/ms;
no measurable difference in stereo mode (use mode/spread there instead).</translation>
    </message>
    <message>
        <source>注: 没有提供自定义 .sofa HRIR (--hrtf-load) —— Windows 构建没有 libmysofa
(0 个符号), 选了也不起作用; 一套一致的说法胜过两套不同的。</source>
        <translation>Note: custom .sofa HRIR (--hrtf-load) is not exposed — the Windows build has no libmysofa
(0 symbols), so selecting it would do nothing; better one consistent story than two different ones.</translation>
    </message>
    <message>
        <source>启用环绕 (--surround)</source>
        <translation>Enable surround (--surround)</translation>
    </message>
    <message>
        <source>注意: 需要配套的引擎版本才生效 —— 旧引擎里整个 --surround 选项是死的
(输出与基线逐字节相同); 配套的引擎修复在同一批提交里。</source>
        <translation>Note: needs a matching engine version to take effect — in older engines the whole --surround option was dead
(the output was byte-identical to the baseline); the matching engine fix is in the same batch of commits.</translation>
    </message>
    <message>
        <source>环绕</source>
        <translation>Surround</translation>
    </message>
    <message>
        <source>延迟 (ms):</source>
        <translation>Delay (ms):</translation>
    </message>
    <message>
        <source>--surround 的第一个参数 delayMs (帮助里的例子用 15)。</source>
        <translation>First --surround argument, delayMs (the help example uses 15).</translation>
    </message>
    <message>
        <source>混合 (%):</source>
        <translation>Mix (%):</translation>
    </message>
    <message>
        <source>侧向 (side)</source>
        <translation>Side (side)</translation>
    </message>
    <message>
        <source>平衡 (-100~100, 0=不发):</source>
        <translation>Balance (-100..100, 0=not sent):</translation>
    </message>
    <message>
        <source>0 = 不发送这个参数。
引擎那边它是**可选的位置参数**, 会吞掉紧跟其后的第一个非选项词 ——
本界面把整组参数放在输出文件之后发送, 所以是安全的。</source>
        <translation>0 = the argument is not sent.
On the engine side it is an **optional positional argument** and swallows the first non-option word after it —
this GUI sends the whole group after the output file, so it is safe.</translation>
    </message>
    <message>
        <source>音调 (shelving)</source>
        <translation>Tone (shelving)</translation>
    </message>
    <message>
        <source>低音 (dB):</source>
        <translation>Bass (dB):</translation>
    </message>
    <message>
        <source>--bass: 实测 +6 / -6 确实改变输出; 0 与基线逐字节相同。
引擎帮助写的是 -24 ~ +24 dB。</source>
        <translation>--bass: measured +6 / -6 really change the output; 0 is byte-identical to the baseline.
The engine help says -24 ~ +24 dB.</translation>
    </message>
    <message>
        <source>高音 (dB):</source>
        <translation>Treble (dB):</translation>
    </message>
    <message>
        <source>--treble: 实测 +6 确实改变输出 (0 = 不发这个参数)。</source>
        <translation>--treble: measured +6 really changes the output (0 = flag not sent).</translation>
    </message>
    <message>
        <source>EQ 前置衰减 (dB):</source>
        <translation>EQ pre-cut (dB):</translation>
    </message>
    <message>
        <source>--eq-precut: 实测**单独使用时不起作用** (与基线逐字节相同);
只有均衡器开着时才生效 ⇒ 本界面只在勾选 EQ 时才发送它。</source>
        <translation>--eq-precut: measured to be a **no-op on its own** (byte-identical to the baseline);
it only takes effect when the equaliser is on ⇒ this GUI sends it only when EQ is ticked.</translation>
    </message>
    <message>
        <source>丢掉 DSD 尾部填充 (--trim-tail-padding)</source>
        <translation>Drop DSD tail padding (--trim-tail-padding)</translation>
    </message>
    <message>
        <source>SACD 抽取工具按整块写入并把它们计进 sampleCount, 所以文件结尾常有几百字节全是 0x00/0xFF
不处理的话, 这段填充会在输出末尾留下约 0.6 ms 的直流台阶 (有实测样例为证)
开启后, 播放前先预扫最后一个 DSD 块, 这一段 (连同滤波器的前导瞬态) 不输出。
默认关: 它会让输出短几十到几百帧。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>SACD extractors write whole blocks and count them into sampleCount, so files often end with a few hundred bytes of all 0x00/0xFF
Left alone, this padding leaves a DC step of about 0.6 ms at the end of the output (a measured example shows it)
When on, the last DSD block is pre-scanned before playback and that part (plus the filter&apos;s leading transient) is not emitted.
Off by default: it shortens the output by tens to hundreds of frames. Only meaningful for PDM2PCM reverse decoding.</translation>
    </message>
    <message>
        <source>头空间: 解码后不硬削 (--headroom)</source>
        <translation>Headroom: no hard clamp after decoding (--headroom)</translation>
    </message>
    <message>
        <source>解码增益之后样本不再被钳在 ±1.0; 只留一道 ±4.0 的护栏, 过冲留在浮点输出里
交给下游的真峰值限幅器 (−1.00 dBTP)。
整数容器 (WAV 16/24/32) 仍在满幅处钳位, 整数不会溢出。
默认关: 不勾选时命令行与以前的构建逐字节相同。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>After the decode gain the samples are no longer clamped at ±1.0; only a ±4.0 rail remains, so the overshoot stays in the float output
and is left to the downstream true-peak limiter (−1.00 dBTP).
Integer containers (WAV 16/24/32) are still clamped at full scale, so integers cannot overflow.
Off by default: left unchecked the command line is byte-identical to previous builds. Only meaningful for PDM2PCM reverse decoding.</translation>
    </message>
    <message>
        <source>启用混响 (--reverb)</source>
        <translation>Enable reverb (--reverb)</translation>
    </message>
    <message>
        <source>PCM2DSD 转换和 PDM2PCM 逆向解码都适用; 七个旋钮与录音机/播放器一致。
关, 或混合比为 0 ⇒ 不发送任何参数, 输出与不带混响播放逐字节相同。
DSD 直通/原生输出从不经过 PCM 效果链 —— 这里只影响 PCM 域。</source>
        <translation>Applies to both PCM2DSD conversion and PDM2PCM reverse decoding; the seven knobs match the recorder/player.
Off, or mix 0 ⇒ no parameters are sent, and the output is byte-identical to playing without reverb.
DSD passthrough/native output never goes through the PCM effect chain — this only affects the PCM domain.</translation>
    </message>
    <message>
        <source>混响 (七件)</source>
        <translation>Reverb (7 knobs)</translation>
    </message>
    <message>
        <source>潮湿 (0-200, 100=标称):</source>
        <translation>Wet (0-200, 100 = nominal):</translation>
    </message>
    <message>
        <source>过滤 (0-100, 高频衰减):</source>
        <translation>Filter (0-100, HF damping):</translation>
    </message>
    <message>
        <source>淡入淡出 (0-100):</source>
        <translation>Fade (0-100):</translation>
    </message>
    <message>
        <source>预延时 (0-100):</source>
        <translation>Pre-delay (0-100):</translation>
    </message>
    <message>
        <source>预延时混合 (0-100):</source>
        <translation>Pre-delay mix (0-100):</translation>
    </message>
    <message>
        <source>大小 (0-100):</source>
        <translation>Size (0-100):</translation>
    </message>
    <message>
        <source>混合比 (0-100, 0=全干):</source>
        <translation>Mix (0-100, 0 = dry):</translation>
    </message>
    <message>
        <source>启用 DSRE 数字频谱共振增强 (--dsre)</source>
        <translation>Enable DSRE spectral resonance enhancement (--dsre)</translation>
    </message>
    <message>
        <source>干湿比 (0=dry, 1=全效果):</source>
        <translation>Dry/wet mix (0=dry, 1=full effect):</translation>
    </message>
    <message>
        <source>--dsre [mix]: 实测 --dsre 0.3 与 --dsre-mix 0.3 结果相同
(在引擎里走同一个分支), 且与关闭 DSRE 不同。</source>
        <translation>--dsre [mix]: measured — --dsre 0.3 and --dsre-mix 0.3 give the same result
(both hit the same branch inside the engine), and differ from DSRE off.</translation>
    </message>
    <message>
        <source>错误: QARN_AI_PLAYTEST 指定的文件不存在: %1</source>
        <translation>Error: the file given by QARN_AI_PLAYTEST does not exist: %1</translation>
    </message>
    <message>
        <source>  ⟨独占✓⟩</source>
        <translation>  ⟨exclusive✓⟩</translation>
    </message>
    <message>
        <source>  ⟨仅共享⟩</source>
        <translation>  ⟨shared only⟩</translation>
    </message>
    <message>
        <source>  ⟨独占?⟩</source>
        <translation>  ⟨exclusive?⟩</translation>
    </message>
    <message>
        <source>监听输出设备: %1 个 (下拉可换)</source>
        <translation>Monitor output devices: %1 (pick another from the list)</translation>
    </message>
    <message>
        <source>录音设备: %1 个可选 (当前: %2)</source>
        <translation>Capture devices: %1 available (current: %2)</translation>
    </message>
    <message>
        <source>(空=默认)</source>
        <translation>(empty = default)</translation>
    </message>
    <message>
        <source>引擎没有给出设备清单</source>
        <translation>the engine returned no device list</translation>
    </message>
    <message>
        <source>%1 个输入设备(已列在日志里)</source>
        <translation>%1 input device(s), listed in the log</translation>
    </message>
    <message>
        <source>录音后端: 可用 — %1</source>
        <translation>Recording backend: available -- %1</translation>
    </message>
    <message>
        <source>录音后端: 不可用 — %1</source>
        <translation>Recording backend: unavailable -- %1</translation>
    </message>
    <message>
        <source>录音模式: 独占(直通) —— 设备必须支持独占采集</source>
        <translation>Recording mode: exclusive (passthrough) — the device must support exclusive capture</translation>
    </message>
    <message>
        <source>录音模式: 共享(系统混音)</source>
        <translation>Recording mode: shared (system mixer)</translation>
    </message>
    <message>
        <source>录音设备清单: %1 个 (模式=%2)</source>
        <translation>Recording devices: %1 (mode=%2)</translation>
    </message>
    <message>
        <source>独占</source>
        <translation>exclusive</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>shared</translation>
    </message>
    <message>
        <source>录音中不要做设备检测 — 先停止录音</source>
        <translation>Do not test devices while recording — stop the recording first</translation>
    </message>
    <message>
        <source>检测还在进行中(1 秒)</source>
        <translation>A test is still running (1 s)</translation>
    </message>
    <message>
        <source>检测不可用: 找不到引擎</source>
        <translation>Test unavailable: engine not found</translation>
    </message>
    <message>
        <source>检测: 向 &apos;%1&apos; 放 1 秒 1 kHz%2</source>
        <translation>Test: playing 1 s of 1 kHz to &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source>(默认输出)</source>
        <translation>(default output)</translation>
    </message>
    <message>
        <source>(带效果)</source>
        <translation>(with effects)</translation>
    </message>
    <message>
        <source>检测起不来: %1</source>
        <translation>Test could not start: %1</translation>
    </message>
    <message>
        <source>检测结束: 1 kHz 已送到 &apos;%1&apos; — 听到说明这台设备/这条线是通的</source>
        <translation>Test finished: 1 kHz was sent to &apos;%1&apos; — hearing it means this device/path works</translation>
    </message>
    <message>
        <source>检测失败 (rc=%1): &apos;%2&apos; 打不开或不出声 — 换一台再试</source>
        <translation>Test failed (rc=%1): &apos;%2&apos; cannot be opened or makes no sound — try another device</translation>
    </message>
    <message>
        <source>播放正在进行中, 请先停止当前播放</source>
        <translation>Playback already running, stop it first</translation>
    </message>
    <message>
        <source>错误: 播放文件不存在或无法读取: %1</source>
        <translation>Error: file missing or unreadable: %1</translation>
    </message>
    <message>
        <source>(未设置输出文件)</source>
        <translation>(output file not set)</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnPlayer — 请放在程序同目录或加入 PATH (或设 QARN_PLAYER_BIN)</source>
        <translation>Error: QarnPlayer not found - place it next to this program or add to PATH (or set QARN_PLAYER_BIN)</translation>
    </message>
    <message>
        <source>启动播放器: %1 %2</source>
        <translation>Starting player: %1 %2</translation>
    </message>
    <message>
        <source>开始播放: %1</source>
        <translation>Playing: %1</translation>
    </message>
    <message>
        <source>试听会话: %1</source>
        <translation>Preview session: %1</translation>
    </message>
    <message>
        <source>进程内(直接调库)</source>
        <translation>in-process (direct library call)</translation>
    </message>
    <message>
        <source>子进程</source>
        <translation>sub-process</translation>
    </message>
    <message>
        <source>错误: 无法启动播放器 — %1</source>
        <translation>Error: could not start the player -- %1</translation>
    </message>
    <message>
        <source>当前没有播放任务</source>
        <translation>No playback task is running</translation>
    </message>
    <message>
        <source>正在停止播放器…</source>
        <translation>Stopping player…</translation>
    </message>
    <message>
        <source>[控制] %1</source>
        <translation>[control] %1</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾 (本次在进程内运行, 无法强制结束)</source>
        <translation>The player did not finish within %1 s (running in-process this time, so it cannot be forced to end)</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾, 强制结束</source>
        <translation>Player did not finish teardown within %1 s; forcing exit</translation>
    </message>
    <message>
        <source>仍无响应, 强制结束播放器</source>
        <translation>Still unresponsive; killing the player</translation>
    </message>
    <message>
        <source>播放完成</source>
        <translation>Playback finished</translation>
    </message>
    <message>
        <source>播放已停止</source>
        <translation>Playback stopped</translation>
    </message>
    <message>
        <source>播放器异常退出, 代码: %1</source>
        <translation>Player exited abnormally, code: %1</translation>
    </message>
    <message>
        <source>停止监听</source>
        <translation>Stop monitoring</translation>
    </message>
    <message>
        <source>录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关</source>
        <translation>Recording stopped: %1 (ready to play) — monitoring continues; press &quot;Stop monitoring&quot; to end it</translation>
    </message>
    <message>
        <source>Hz 带宽</source>
        <translation>Hz bandwidth</translation>
    </message>
    <message>
        <source>kHz 带宽</source>
        <translation>kHz bandwidth</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>Octaves</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>最多 %1 段 (引擎 DUDedeveduz 上限)</source>
        <translation>At most %1 bands (engine DUDedeveduz limit)</translation>
    </message>
    <message>
        <source>AUTORUN 参数不完整</source>
        <translation>AUTORUN argument is incomplete</translation>
    </message>
    <message>
        <source>AUTORUN: %1 个输入 → %2</source>
        <translation>AUTORUN: %1 input(s) -&gt; %2</translation>
    </message>
    <message>
        <source>均衡器: %1 行无效 (需中心频率&gt;0) 已被跳过</source>
        <translation>Equalizer: %1 invalid row(s) skipped (center frequency must be &gt; 0)</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改参数</source>
        <translation>Cannot modify parameters while converting</translation>
    </message>
    <message>
        <source>已加载母带预设: %1</source>
        <translation>Mastering preset loaded: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改文件列表</source>
        <translation>Cannot modify the file list while conversion is running</translation>
    </message>
    <message>
        <source>已添加 %1 个文件</source>
        <translation>Added %1 file(s)</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复文件</source>
        <translation>Skipped %1 duplicate file(s)</translation>
    </message>
    <message>
        <source>镜像: %1</source>
        <translation>Image: %1</translation>
    </message>
    <message>
        <source>CD 第 %1 轨</source>
        <translation>CD track %1</translation>
    </message>
    <message>
        <source>CD 整盘</source>
        <translation>CD (whole disc)</translation>
    </message>
    <message>
        <source>DVD-Audio 第 %1 轨</source>
        <translation>DVD-Audio track %1</translation>
    </message>
    <message>
        <source>  ◇ 预设: %1</source>
        <translation>  ◇ preset: %1</translation>
    </message>
    <message>
        <source>选择输入文件</source>
        <translation>Select Input Files</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;所有文件 (*)</source>
        <translation>Audio files (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;All files (*)</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>目录中没有音频文件</source>
        <translation>No audio files in this folder</translation>
    </message>
    <message>
        <source>停止: 剩余 %1 个文件已跳过</source>
        <translation>Stopped: remaining %1 file(s) skipped</translation>
    </message>
    <message>
        <source>✗ 输出文件就是输入文件本身, 不转换: %1</source>
        <translation>✗ The output file is the input file itself, not converted: %1</translation>
    </message>
    <message>
        <source>✗ 无法创建输出目录: %1</source>
        <translation>✗ Cannot create output folder: %1</translation>
    </message>
    <message>
        <source>━━━ 转换 %1</source>
        <translation>━━━ Converting %1</translation>
    </message>
    <message>
        <source>输出会覆盖队列中的输入文件: %1, 改写到 %2</source>
        <translation>The output would overwrite an input file in the queue: %1, written to %2 instead</translation>
    </message>
    <message>
        <source>输出重名: %1 已被本批次的另一个文件占用, 改写到 %2</source>
        <translation>Duplicate output name: %1 is already taken by another file of this batch, written to %2 instead</translation>
    </message>
    <message>
        <source>[DLL 进程内] 参数: %1</source>
        <translation>[DLL in-process] arguments: %1</translation>
    </message>
    <message>
        <source>执行: %1 %2</source>
        <translation>Run: %1 %2</translation>
    </message>
    <message>
        <source>转换会话: %1</source>
        <translation>Conversion session: %1</translation>
    </message>
    <message>
        <source>子进程(起 CLI)</source>
        <translation>sub-process (starts the CLI)</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 — %1</source>
        <translation>Error: failed to start engine — %1</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (未完成的文件已删除)</source>
        <translation>■ Stopped (process forced to end): %1 (the incomplete file was deleted)</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)</source>
        <translation>■ Stopped (process forced to end): %1 (file kept, may be incomplete)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (未完成的文件已删除)</source>
        <translation>■ Stopped: %1 (the incomplete file was deleted)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (文件保留, 可能不完整)</source>
        <translation>■ Stopped: %1 (file kept, may be incomplete)</translation>
    </message>
    <message>
        <source>✓ %1 完成</source>
        <translation>✓ %1 done</translation>
    </message>
    <message>
        <source>✗ 退出码: %1</source>
        <translation>✗ exit code: %1</translation>
    </message>
    <message>
        <source>✗ %1 异常退出 (崩溃/被终止)</source>
        <translation>✗ %1 exited abnormally (crash/killed)</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败</source>
        <translation>
Done: %1 OK, %2 failed</translation>
    </message>
    <message>
        <source>
全部完成: %1 OK</source>
        <translation>
All done: %1 OK</translation>
    </message>
    <message>
        <source>转换已停止</source>
        <translation>Conversion stopped</translation>
    </message>
    <message>
        <source>转换 %1 个文件</source>
        <translation>Converted %1 file(s)</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败</source>
        <translation>Converted %1 file(s), %2 failed</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>Conversion Complete</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Open Output Folder</translation>
    </message>
    <message>
        <source>已有转换任务正在进行中, 请等待完成。</source>
        <translation>A conversion task is already running, please wait.</translation>
    </message>
    <message>
        <source>需要外部解码库</source>
        <translation>External decoder library required</translation>
    </message>
    <message>
        <source>这些文件本端不解码，需要外部解码库才能转换：
  %1

请先在上面「外部解码库」选择用户自备的动态库（%2）。
没有它，引擎会以「本端不支持该容器」退出（退出码 -55），不会产生输出。</source>
        <translation>These files are not decoded here and need an external decoder library to be converted:
  %1

First choose your own shared library (%2) under &quot;External decoder library&quot; above.
Without it the engine exits with &quot;container not supported here&quot; (exit code -55) and produces no output.</translation>
    </message>
    <message>
        <source>外部解码库的路径不存在：
  %1

请重新选择。</source>
        <translation>The path of the external decoder library does not exist:
  %1

Please choose it again.</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Output Format</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM) 的输出必须是 .wav 或 .flac</source>
        <translation>Reverse mode (PDM2PCM) output must be .wav or .flac</translation>
    </message>
    <message>
        <source>DXD 输出只支持 .wav / .w64 / .flac (引擎按扩展名认容器)</source>
        <translation>DXD output supports only .wav / .w64 / .flac (the engine picks the container by extension)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>错误: DST 压缩仅支持 DFF 格式输出
请把输出格式/扩展名改为 .dff 或禁用 DST 压缩</source>
        <translation>Error: DST compression supports only DFF output
Change the output format/extension to .dff or disable DST compression</translation>
    </message>
    <message>
        <source>输出文件必须是 .dsf 或 .dff 格式</source>
        <translation>Output file must be .dsf or .dff</translation>
    </message>
    <message>
        <source>元数据</source>
        <translation>Metadata</translation>
    </message>
    <message>
        <source>输出 .dff 必须填「艺术家」和「标题」两个值
(它们是 DFF 的 COMT 标签; 必填项, 不填不开始转换)</source>
        <translation>A .dff output needs both &quot;Artist&quot; and &quot;Title&quot;
(they are the DFF COMT tags; required, the conversion does not start without them)</translation>
    </message>
    <message>
        <source>Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)</source>
        <translation>Taps must be even and at least 512 (0 = engine default)</translation>
    </message>
    <message>
        <source>过渡带</source>
        <translation>Transition band</translation>
    </message>
    <message>
        <source>阻带截止必须大于通带截止 (否则过渡带为零/负, 引擎会拒绝)</source>
        <translation>The stopband cutoff must be greater than the passband cutoff (otherwise the transition band is zero or negative and the engine will refuse).</translation>
    </message>
    <message>
        <source>请选择输入文件</source>
        <translation>Please select input files</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Output folder</translation>
    </message>
    <message>
        <source>无法创建输出目录:
%1</source>
        <translation>Cannot create the output folder:
%1</translation>
    </message>
    <message>
        <source>输出文件</source>
        <translation>Output File</translation>
    </message>
    <message>
        <source>请选择输出文件</source>
        <translation>Please select an output file</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「PDF 报告」开关</source>
        <translation>Noise-floor profiling only works with the PDF report ticked
Please turn on the &quot;PDF report&quot; switch</translation>
    </message>
    <message>
        <source>启用了均衡器但没有有效频段
请添加至少一个频段 (中心频率 &gt; 0), 或禁用均衡器</source>
        <translation>The equalizer is enabled but has no valid band
Add at least one band (center frequency &gt; 0), or disable the equalizer</translation>
    </message>
    <message>
        <source>引擎缺失</source>
        <translation>Engine Missing</translation>
    </message>
    <message>
        <source>未找到 QarnEngine。请将其放在程序同目录、或加入 PATH,
也可设置环境变量 QARN_ENGINE_BIN 指向其完整路径。</source>
        <translation>QarnEngine not found. Place it next to this program or add it to PATH,
or set the environment variable QARN_ENGINE_BIN to its full path.</translation>
    </message>
    <message>
        <source>引擎日志: %1</source>
        <translation>Engine log: %1</translation>
    </message>
    <message>
        <source>(交给引擎默认)</source>
        <translation>(left to the engine default)</translation>
    </message>
    <message>
        <source>待转换文件: %1 个</source>
        <translation>Files to convert: %1</translation>
    </message>
    <message>
        <source>输出目录: %1 (命名模板: %2, 格式: %3)</source>
        <translation>Output folder: %1 (naming template: %2, format: %3)</translation>
    </message>
    <message>
        <source>当前没有运行的进程</source>
        <translation>No process is running</translation>
    </message>
    <message>
        <source>正在停止转换进程…</source>
        <translation>Stopping conversion process…</translation>
    </message>
    <message>
        <source>终止当前转换进程…</source>
        <translation>Terminating the current conversion process…</translation>
    </message>
    <message>
        <source>正在通知引擎停止…</source>
        <translation>Telling the engine to stop...</translation>
    </message>
    <message>
        <source>引擎 2 秒内没有确认停止 —— 仍在收尾(可再点一次, 或关闭程序)。</source>
        <translation>The engine did not confirm the stop within 2 s -- still finishing (click again, or close the program).</translation>
    </message>
    <message>
        <source>[控制] %1 未送达: %2</source>
        <translation>[control] %1 not delivered: %2</translation>
    </message>
    <message>
        <source>关于 / 诊断</source>
        <translation>About / Diagnostics</translation>
    </message>
    <message>
        <source>进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>In-process (calls qarn_engine_core directly, does not launch QarnEngine.exe)</translation>
    </message>
    <message>
        <source>独立进程 (启动 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)</source>
        <translation>Separate process (launches QarnEngine.exe; selected by QARN_GUI_INPROC=0)</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具
运行方式: %1
下面的查询都直接在库内完成, 不启动任何外部程序; 结果是异步回来的, 点完可以继续操作界面。</source>
        <translation>Corvelle — audio conversion tool
Run mode: %1
The queries below run in-process, no external program is started; results come back asynchronously, so you can keep using the window.</translation>
    </message>
    <message>
        <source>点下面任一按钮看引擎的回答</source>
        <translation>Click any button below to see the engine&apos;s answer</translation>
    </message>
    <message>
        <source>引擎版本 (--version)</source>
        <translation>Engine version (--version)</translation>
    </message>
    <message>
        <source>列出音频设备 (--list-devices)</source>
        <translation>List audio devices (--list-devices)</translation>
    </message>
    <message>
        <source>命令行帮助 (在线文档)</source>
        <translation>Command-line help (online docs)</translation>
    </message>
    <message>
        <source>正在取值… (库内直调, 不启动外部程序)
</source>
        <translation>Reading… (in-process, no external program)
</translation>
    </message>
    <message>
        <source>(引擎没有返回内容)</source>
        <translation>(the engine returned nothing)</translation>
    </message>
    <message>
        <source>从光盘/镜像添加音源</source>
        <translation>Add sources from disc/image</translation>
    </message>
    <message>
        <source>光驱 /dev/sr0，或镜像 .iso / .bin / .cue</source>
        <translation>Drive such as /dev/sr0, or image .iso / .bin / .cue</translation>
    </message>
    <message>
        <source>光驱…</source>
        <translation>Drive…</translation>
    </message>
    <message>
        <source>镜像…</source>
        <translation>Image…</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>勾选要转成 DSD 的项（默认全选），确定后加入队列。</source>
        <translation>Tick the items to convert to DSD (all ticked by default); OK adds them to the queue.</translation>
    </message>
    <message>
        <source>列出内容</source>
        <translation>List contents</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>光驱</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>设备路径</source>
        <translation>Device path</translation>
    </message>
    <message>
        <source>选择镜像/镜像索引</source>
        <translation>Choose image / cue sheet</translation>
    </message>
    <message>
        <source>光盘镜像 (*.iso *.bin *.img *.cue *.udf);;所有文件 (*)</source>
        <translation>Disc images (*.iso *.bin *.img *.cue *.udf);;All files (*)</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 关闭返回码=%1（1=OK、0=Cancel），列表 %2 项</source>
        <translation>Disc/image dialog: close code=%1 (1=OK, 0=Cancel), %2 items</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 勾选 %1 项</source>
        <translation>Disc/image dialog: %1 item(s) checked</translation>
    </message>
    <message>
        <source>没有选中项</source>
        <translation>Nothing selected</translation>
    </message>
    <message>
        <source>一个都没勾选，队列保持不变。</source>
        <translation>Nothing was ticked, the queue is unchanged.</translation>
    </message>
    <message>
        <source>光盘音源入列: 新增 %1 / 重复 %2 / 收到 %3（列表现有 %4）</source>
        <translation>Disc source enqueue: added %1 / duplicate %2 / received %3 (list now %4)</translation>
    </message>
    <message>
        <source>已添加 %1 个光盘音源</source>
        <translation>Added %1 disc source(s)</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复项</source>
        <translation>Skipped %1 duplicate item(s)</translation>
    </message>
    <message>
        <source>本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音</source>
        <translation>This build&apos;s engine has no recording backend (see the status line on the Recording tab): cannot start recording</translation>
    </message>
    <message>
        <source>录音正在进行中</source>
        <translation>Recording already in progress</translation>
    </message>
    <message>
        <source>请先在上方「输出文件」设置录音保存路径</source>
        <translation>Set the recording path in the «Output file» field above first</translation>
    </message>
    <message>
        <source>录音输出文件必须是 .dsf 格式</source>
        <translation>Recording output must be .dsf</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnEngine (录音需要引擎录音支持)</source>
        <translation>Error: QarnEngine not found (recording needs the engine&apos;s recorder support)</translation>
    </message>
    <message>
        <source>[DLL 进程内] 录音参数: %1</source>
        <translation>[DLL in-process] recording arguments: %1</translation>
    </message>
    <message>
        <source>录音命令: %1 %2</source>
        <translation>Record command: %1 %2</translation>
    </message>
    <message>
        <source>开始录音 → %1</source>
        <translation>Recording started → %1</translation>
    </message>
    <message>
        <source>提示: 停止时发送 &apos;q&apos; 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)</source>
        <translation>Note: stop sends &apos;q&apos; for graceful finalization (engine stops PCM processing, then writes the DSF)</translation>
    </message>
    <message>
        <source>录音中…</source>
        <translation>Recording…</translation>
    </message>
    <message>
        <source>录音会话: %1</source>
        <translation>Recording session: %1</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 (录音) — %1</source>
        <translation>Error: failed to start engine (recording) — %1</translation>
    </message>
    <message>
        <source>停止监听…</source>
        <translation>Stopping monitor…</translation>
    </message>
    <message>
        <source>当前没有录音任务</source>
        <translation>No recording task is running</translation>
    </message>
    <message>
        <source>录音引擎已不在运行</source>
        <translation>Recording engine is no longer running</translation>
    </message>
    <message>
        <source>请求停止录音 (进程内控制通道) — 等引擎写完 DSF 头…</source>
        <translation>Asking the engine to stop (in-process control channel) — waiting for it to finish the DSF header…</translation>
    </message>
    <message>
        <source>发送 &apos;q&apos; 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…</source>
        <translation>Sent &apos;q&apos; to the engine — waiting for graceful finalization (DSF write, then exit)…</translation>
    </message>
    <message>
        <source>正在收尾(写 DSF 头)… 完成后监听继续</source>
        <translation>Finalizing (writing the DSF header)… monitoring resumes when done</translation>
    </message>
    <message>
        <source>引擎未在 12s 内退出, 强制终止</source>
        <translation>Engine did not exit within 12 s, killing</translation>
    </message>
    <message>
        <source>这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束</source>
        <translation>This recording has not finished writing yet (cannot be killed in-process) — it ends by itself once the DSF header is written</translation>
    </message>
    <message>
        <source>录音进程异常退出 (崩溃/被终止)</source>
        <translation>Recording process exited abnormally (crash/killed)</translation>
    </message>
    <message>
        <source>录音保存: %1</source>
        <translation>Recording saved: %1</translation>
    </message>
    <message>
        <source>录音已停止: %1 (按停止时写入的内容, 可直接播放)</source>
        <translation>Recording stopped: %1 (the content written up to that point plays back as-is)</translation>
    </message>
    <message>
        <source>录音失败, 退出码: %1</source>
        <translation>Recording failed, exit code: %1</translation>
    </message>
    <message>
        <source>监听已停止</source>
        <translation>Monitoring stopped</translation>
    </message>
    <message>
        <source>录音中已经在监听 — 先停止录音</source>
        <translation>Monitoring is already running while recording — stop the recording first</translation>
    </message>
    <message>
        <source>监听不可用: 找不到引擎</source>
        <translation>Monitoring unavailable: engine not found</translation>
    </message>
    <message>
        <source>(默认)</source>
        <translation>(default)</translation>
    </message>
    <message>
        <source>开始监听(不录音): 采集 &apos;%1&apos; → 监听 &apos;%2&apos;%3</source>
        <translation>Monitoring started (no recording): capture &apos;%1&apos; → monitor &apos;%2&apos;%3</translation>
    </message>
    <message>
        <source> +伴奏</source>
        <translation> + backing</translation>
    </message>
    <message>
        <source>监听起不来: %1</source>
        <translation>Monitoring could not start: %1</translation>
    </message>
    <message>
        <source>DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加</source>
        <translation>Direct DSD captures a 1-bit stream — there are no PCM samples, so effects and the backing track have nowhere to apply</translation>
    </message>
    <message>
        <source>效果参数下发失败: %1</source>
        <translation>Effect parameters not accepted: %1</translation>
    </message>
    <message>
        <source>已下发效果参数(立刻生效): %1</source>
        <translation>Effect parameters sent (live): %1</translation>
    </message>
    <message>
        <source>错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径</source>
        <translation>Error: QARN_AI_RECTEST needs an output .dsf path</translation>
    </message>
    <message>
        <source>均衡器: 段表全是 0 dB, 不添加 --eq</source>
        <translation>EQ: all bands are 0 dB, not adding --eq</translation>
    </message>
    <message>
        <source>注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); 需要 %1 Hz 采集请用 PCM 模式</source>
        <translation>Note: DSD recording always captures at the 44.1k/48k family base rate — %1 Hz will be reduced to %2 Hz (the DSD output rate is unchanged); use PCM mode if you need %1 Hz capture</translation>
    </message>
    <message>
        <source>DSD 直录档: 伴奏不参与(录音是 1-bit 直通)</source>
        <translation>Direct DSD mode: the backing track is not used (recording is a 1-bit pass-through)</translation>
    </message>
    <message>
        <source> …(此行过长, 已截去 %1 个字符)</source>
        <translation> … (line too long, %1 characters cut)</translation>
    </message>
    <message>
        <source>预设有 %1 个均衡频段, 只取前 %2 个 (引擎上限)</source>
        <translation>The preset has %1 equaliser bands; only the first %2 are used (the engine&apos;s limit)</translation>
    </message>
    <message>
        <source>不读取预设: %1
%2</source>
        <translation>Preset not read: %1
%2</translation>
    </message>
    <message>
        <source>文件过大 (%1 MiB, 上限 %2 MiB)</source>
        <translation>file too large (%1 MiB, limit %2 MiB)</translation>
    </message>
    <message>
        <source>切换界面语言会重启程序，正在进行的转换、播放或录音会被停止。
现在切换并重启吗？</source>
        <translation>Switching the interface language restarts the program; a conversion, playback or recording in progress will be stopped.
Switch and restart now?</translation>
    </message>
    <message>
        <source>停止并重启</source>
        <translation>Stop and Restart</translation>
    </message>
    <message>
        <source>程序关闭: 停止正在进行的转换</source>
        <translation>Closing: stopping the conversion in progress</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但没有写出输出文件: %1</source>
        <translation>✗ The engine reported success but wrote no output file: %1</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但输出文件是空的: %1</source>
        <translation>✗ The engine reported success but the output file is empty: %1</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败, %3 已停止</source>
        <translation>
Done: %1 OK, %2 failed, %3 stopped</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 已停止</source>
        <translation>
Done: %1 OK, %2 stopped</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败, %3 个已停止</source>
        <translation>Converted %1 file(s), %2 failed, %3 stopped</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个已停止</source>
        <translation>Converted %1 file(s), %2 stopped</translation>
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
    <name>QObject</name>
    <message>
        <source>光盘/镜像的内容列表过长</source>
        <translation>The contents list of the disc/image is too long</translation>
    </message>
    <message>
        <source>这张盘/镜像里没有可转的音频</source>
        <translation>No convertible audio on this disc/image</translation>
    </message>
</context>
<context>
    <name>ReferencesGui</name>
    <message>
        <source>参考标准…</source>
        <translation>Reference standards…</translation>
    </message>
    <message>
        <source>产品参照的公开标准与文献</source>
        <translation>Public standards and literature referenced by this product</translation>
    </message>
    <message>
        <source>参考标准</source>
        <translation>Reference standards</translation>
    </message>
</context>
<context>
    <name>ThirdPartyGui</name>
    <message>
        <source>源码许可</source>
        <translation>Source licences</translation>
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
    <name>UpdateChecker</name>
    <message>
        <source>无法获取更新清单: %1</source>
        <translation>Could not fetch the update manifest: %1</translation>
    </message>
    <message>
        <source>更新清单格式不对 (%1)</source>
        <translation>The update manifest is malformed (%1)</translation>
    </message>
    <message>
        <source>更新清单里没有版本号</source>
        <translation>The update manifest has no version number</translation>
    </message>
    <message>
        <source>清单里没有适用于本机 (%1) 的更新载荷</source>
        <translation>The manifest has no update payload for this machine (%1)</translation>
    </message>
    <message>
        <source>清单里既没有覆盖载荷也没有安装包</source>
        <translation>The manifest has neither an overlay payload nor an installer</translation>
    </message>
    <message>
        <source>下载失败: %1</source>
        <translation>Download failed: %1</translation>
    </message>
    <message>
        <source>无法写入临时文件: %1</source>
        <translation>Cannot write the temporary file: %1</translation>
    </message>
    <message>
        <source>无法读取下载的文件: %1</source>
        <translation>Cannot read the downloaded file: %1</translation>
    </message>
    <message>
        <source>计算校验和失败: %1</source>
        <translation>Computing the checksum failed: %1</translation>
    </message>
    <message>
        <source>校验和不匹配, 已丢弃 (期望 %1, 实际 %2)</source>
        <translation>Checksum mismatch, discarded (expected %1, got %2)</translation>
    </message>
    <message>
        <source>下载文件大小不符 (期望 %1 字节, 实际 %2)</source>
        <translation>The downloaded file has the wrong size (expected %1 bytes, got %2)</translation>
    </message>
    <message>
        <source>覆盖载荷不可用 (%1)，改用安装包</source>
        <translation>The overlay payload is unusable (%1); using the installer instead</translation>
    </message>
    <message>
        <source>没有可用的更新载荷</source>
        <translation>No usable update payload</translation>
    </message>
    <message>
        <source>无法写更新脚本: %1</source>
        <translation>Cannot write the update script: %1</translation>
    </message>
    <message>
        <source>提权启动更新失败 (错误码 %1)。载荷已下载并校验通过, 可手动更新:</source>
        <translation>Starting the update with elevated rights failed (error code %1). The payload is downloaded and verified; you can update by hand:</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。</source>
        <translation>The update is downloaded and verified. The program will exit and restart by itself once the system has finished the update.</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。

更新需要管理员权限：如果系统弹出&quot;用户账户控制&quot;窗口，请点&quot;是&quot;。
程序现在退出，更新完成后会自动重新启动。</source>
        <translation>The update is downloaded and verified.

The update needs administrator rights: if the system shows a &quot;User Account Control&quot; window, click &quot;Yes&quot;.
The program exits now and restarts by itself when the update is done.</translation>
    </message>
    <message>
        <source>没有配置更新地址</source>
        <translation>No update address is configured</translation>
    </message>
    <message>
        <source>只接受 HTTPS 地址</source>
        <translation>Only HTTPS addresses are accepted</translation>
    </message>
    <message>
        <source>重定向到不安全的地址, 已拒绝</source>
        <translation>Redirect to an insecure address refused</translation>
    </message>
    <message>
        <source>更新清单太大 (超过 %1 字节)</source>
        <translation>The update manifest is too large (over %1 bytes)</translation>
    </message>
    <message>
        <source>找不到更新脚本需要的程序: %1。载荷已下载并校验通过, 可手动更新:</source>
        <translation>The update script needs programs that are not installed: %1. The payload is downloaded and verified; you can update by hand:</translation>
    </message>
    <message>
        <source>服务器在 %1 秒内没有响应</source>
        <translation>the server did not answer within %1 s</translation>
    </message>
</context>
<context>
    <name>UpdateUi</name>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>已是最新版本 (%1)。服务器上的最新版本为 %2。</source>
        <translation>You have the latest version (%1). The latest version on the server is %2.</translation>
    </message>
    <message>
        <source>检查更新失败：</source>
        <translation>Checking for updates failed:</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Downloading the update…</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Download Update</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>程序现在退出。</source>
        <translation>The program exits now.</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Update Failed</translation>
    </message>
    <message>
        <source>发现新版本 %1（当前 %2）。</source>
        <translation>New version %1 found (current %2).</translation>
    </message>
    <message>
        <source>发布日期：%1</source>
        <translation>Release date: %1</translation>
    </message>
    <message>
        <source>更新说明：%1</source>
        <translation>Release notes: %1</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>New Version Available</translation>
    </message>
    <message>
        <source>下载并更新</source>
        <translation>Download and Update</translation>
    </message>
    <message>
        <source>打开下载页</source>
        <translation>Open Download Page</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Checking for updates…</translation>
    </message>
</context>
</TS>
