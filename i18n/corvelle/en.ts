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
<context>
    <name>MainWindow</name>
    <message>
        <source>本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音</source>
        <translation>This build's engine has no recording backend (see the status line on the Recording tab): cannot start recording</translation>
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
        <translation>Error: QarnEngine not found (recording needs the engine's recorder support)</translation>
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
        <source>提示: 停止时发送 'q' 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)</source>
        <translation>Note: stop sends 'q' for graceful finalization (engine stops PCM processing, then writes the DSF)</translation>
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
        <source>注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); 需要 %1 Hz 采集请用 PCM 模式</source>
        <translation>Note: DSD recording always captures at the 44.1k/48k family base rate — %1 Hz will be reduced to %2 Hz (the DSD output rate is unchanged); use PCM mode if you need %1 Hz capture</translation>
    </message>
    <message>
        <source>DSD 直录档: 伴奏不参与(录音是 1-bit 直通)</source>
        <translation>Direct DSD mode: the backing track is not used (recording is a 1-bit pass-through)</translation>
    </message>
    <message>
        <source>停止监听…</source>
        <translation>Stopping monitor…</translation>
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
        <source>发送 'q' 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…</source>
        <translation>Sent 'q' to the engine — waiting for graceful finalization (DSF write, then exit)…</translation>
    </message>
    <message>
        <source>正在收尾(写 DSF 头)… 完成后监听继续</source>
        <translation>Finalizing (writing the DSF header)… monitoring resumes when done</translation>
    </message>
    <message>
        <source>当前没有录音任务</source>
        <translation>No recording task is running</translation>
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
        <source>录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关</source>
        <translation>Recording stopped: %1 (ready to play) — monitoring continues; press "Stop monitoring" to end it</translation>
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
        <source>停止录音</source>
        <translation>Stop Recording</translation>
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
        <source>开始监听(不录音): 采集 '%1' → 监听 '%2'%3</source>
        <translation>Monitoring started (no recording): capture '%1' → monitor '%2'%3</translation>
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
        <source>停止监听</source>
        <translation>Stop monitoring</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>监听已停止</source>
        <translation>Monitoring stopped</translation>
    </message>
    <message>
        <source>DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加</source>
        <translation>Direct DSD captures a 1-bit stream — there are no PCM samples, so effects and the backing track have nowhere to apply</translation>
    </message>
    <message>
        <source>均衡器: 段表全是 0 dB, 不添加 --eq</source>
        <translation>EQ: all bands are 0 dB, not adding --eq</translation>
    </message>
    <message>
        <source>已下发效果参数(立刻生效): %1</source>
        <translation>Effect parameters sent (live): %1</translation>
    </message>
    <message>
        <source>效果参数下发失败: %1</source>
        <translation>Effect parameters not accepted: %1</translation>
    </message>
    <message>
        <source>错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径</source>
        <translation>Error: QARN_AI_RECTEST needs an output .dsf path</translation>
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
        <source>[控制] %1 未送达: %2</source>
        <translation>[control] %1 not delivered: %2</translation>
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
        <source>检测: 向 '%1' 放 1 秒 1 kHz%2</source>
        <translation>Test: playing 1 s of 1 kHz to '%1'%2</translation>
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
        <source>检测结束: 1 kHz 已送到 '%1' — 听到说明这台设备/这条线是通的</source>
        <translation>Test finished: 1 kHz was sent to '%1' — hearing it means this device/path works</translation>
    </message>
    <message>
        <source>检测失败 (rc=%1): '%2' 打不开或不出声 — 换一台再试</source>
        <translation>Test failed (rc=%1): '%2' cannot be opened or makes no sound — try another device</translation>
    </message>
    <message>
        <source>错误: QARN_AI_PLAYTEST 指定的文件不存在: %1</source>
        <translation>Error: the file given by QARN_AI_PLAYTEST does not exist: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <translation>Click any button below to see the engine's answer</translation>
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
</context>
<context>
    <name>ReferencesGui</name>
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
</TS>
