<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>EngineSession</name>
    <message>
        <source>已有进程内任务在运行, 本任务改用子进程: %1</source>
        <translation>已有處理程序內任務在執行, 本任務改用子處理程序: %1</translation>
    </message>
    <message>
        <source>已有进程内任务在运行, 且找不到可用的子进程程序</source>
        <translation>已有處理程序內任務在執行, 且找不到可用的子處理程序程式</translation>
    </message>
    <message>
        <source>进程内会话起不来 (rc=%1)</source>
        <translation>處理程序內工作階段起不來 (rc=%1)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(引擎没有返回内容)</source>
        <translation>(引擎沒有傳回內容)</translation>
    </message>
    <message>
        <source>正在取值… (库内直调, 不启动外部程序)
</source>
        <translation>正在取值… (函式函式庫內直接呼叫, 不啟動外部程式)
</translation>
    </message>
    <message>
        <source>关于 / 诊断</source>
        <translation>關於 / 診斷</translation>
    </message>
    <message>
        <source>进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>處理程序內 (直接呼叫 qarn_engine_core, 不啟動 QarnEngine.exe)</translation>
    </message>
    <message>
        <source>独立进程 (启动 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)</source>
        <translation>獨立處理程序 (啟動 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具
运行方式: %1
下面的查询都直接在库内完成, 不启动任何外部程序; 结果是异步回来的, 点完可以继续操作界面。</source>
        <translation>Corvelle — 音訊轉換工具
執行方式: %1
下面的查詢都直接在函式庫內完成, 不啟動任何外部程式; 結果是非同步回來的, 點完可以繼續操作介面。</translation>
    </message>
    <message>
        <source>点下面任一按钮看引擎的回答</source>
        <translation>點下面任一按鈕看引擎的回答</translation>
    </message>
    <message>
        <source>引擎版本 (--version)</source>
        <translation>引擎版本 (--version)</translation>
    </message>
    <message>
        <source>列出音频设备 (--list-devices)</source>
        <translation>列出音訊裝置 (--list-devices)</translation>
    </message>
    <message>
        <source>命令行帮助 (在线文档)</source>
        <translation>命令列說明 (線上文件)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>開始轉換</translation>
    </message>
    <message>
        <source>── 引擎日志 (末尾 %1 行): %2 ──</source>
        <translation>── 引擎日誌 (末尾 %1 行): %2 ──</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具</source>
        <translation>Corvelle — 音訊轉換工具</translation>
    </message>
    <message>
        <source>参数保存位置: %1</source>
        <translation>參數儲存位置: %1</translation>
    </message>
    <message>
        <source>引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>引擎核: 處理程序內 (直接呼叫 qarn_engine_core, 不啟動 QarnEngine.exe)</translation>
    </message>
    <message>
        <source>找到 QarnEngine (音频转换引擎): %1</source>
        <translation>找到 QarnEngine (音訊轉換引擎): %1</translation>
    </message>
    <message>
        <source>警告: 未找到 QarnEngine — 转换功能不可用。请将其放在程序同目录、或加入 PATH。</source>
        <translation>警告: 未找到 QarnEngine — 轉換功能不可用。請將其放在程式同資料夾、或加入 PATH。</translation>
    </message>
    <message>
        <source>未找到 QarnEngine</source>
        <translation>未找到 QarnEngine</translation>
    </message>
    <message>
        <source>基本参数</source>
        <translation>基本參數</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>濾波</translation>
    </message>
    <message>
        <source>均衡器</source>
        <translation>均衡器</translation>
    </message>
    <message>
        <source>空间与音调</source>
        <translation>空間與音調</translation>
    </message>
    <message>
        <source>声道</source>
        <translation>聲道</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>錄音</translation>
    </message>
    <message>
        <source>添加文件…</source>
        <translation>新增檔案…</translation>
    </message>
    <message>
        <source>添加目录…</source>
        <translation>新增資料夾…</translation>
    </message>
    <message>
        <source>添加光盘/镜像…</source>
        <translation>新增光碟/映像…</translation>
    </message>
    <message>
        <source>从音频 CD（光驱，或 .bin/.cue 镜像）或数据盘镜像（含 WAV/AIFF/FLAC 的 .iso）取音频
DSD 通路与普通文件完全相同（引擎用同样的读取器）</source>
        <translation>從音訊 CD（光碟機，或 .bin/.cue 映像）或資料光碟映像（含 WAV/AIFF/FLAC 的 .iso）取音訊
DSD 通路與普通檔案完全相同（引擎用同樣的讀取器）</translation>
    </message>
    <message>
        <source>移除选中</source>
        <translation>移除所選</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>清空清單</translation>
    </message>
    <message>
        <source>波形/频谱预览…</source>
        <translation>波形/頻譜預覽…</translation>
    </message>
    <message>
        <source>逐轨预设…</source>
        <translation>逐軌預設集…</translation>
    </message>
    <message>
        <source>给队列里的每个文件单独指定预设
预设只改编码/DSP 参数；输出目录/格式和标签仍取自面板</source>
        <translation>給佇列裡的每個檔案單獨指定預設集
預設集只改編碼/DSP 參數；輸出資料夾/格式和標籤仍取自面板</translation>
    </message>
    <message>
        <source>0 个文件</source>
        <translation>0 個檔案</translation>
    </message>
    <message>
        <source>支持拖入音频文件或文件夹</source>
        <translation>支援拖入音訊檔案或資料夾</translation>
    </message>
    <message>
        <source>输出文件:</source>
        <translation>輸出檔案:</translation>
    </message>
    <message>
        <source>输出 .dsf / .dff 文件</source>
        <translation>輸出 .dsf / .dff 檔案</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>瀏覽…</translation>
    </message>
    <message>
        <source>外部解码库:</source>
        <translation>外部解碼函式庫:</translation>
    </message>
    <message>
        <source>未设置（m4a/AAC/MP3/DTS/APE 需要它才能转换；%1）</source>
        <translation>未設定（m4a/AAC/MP3/DTS/APE 需要它才能轉換；%1）</translation>
    </message>
    <message>
        <source>由你自行提供的解码库（插件 ABI 或裸 ffmpeg）。本程序不捆绑、也不链接任何第三方解码器；
选定后，每次转换都带 -ext-decoder &lt;路径&gt; 运行。</source>
        <translation>由你自行提供的解碼函式庫（外掛 ABI 或裸 ffmpeg）。本程式不捆綁、也不連結任何第三方解碼器；
選定後，每次轉換都帶 -ext-decoder &lt;路徑&gt; 執行。</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>输出目录:</source>
        <translation>輸出資料夾:</translation>
    </message>
    <message>
        <source>留空 = 用上面的输出文件; 填了就按命名模板给每个输入算输出文件名</source>
        <translation>留空 = 用上面的輸出檔案; 填了就按命名範本給每個輸入算輸出檔名</translation>
    </message>
    <message>
        <source>批量输出: 所有输入写进这个目录, 文件名由下面的命名模板算</source>
        <translation>批次輸出: 所有輸入寫進這個資料夾, 檔名由下面的命名範本算</translation>
    </message>
    <message>
        <source>浏览目录…</source>
        <translation>瀏覽資料夾…</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>輸出格式:</translation>
    </message>
    <message>
        <source>输出目录模式下每个文件的扩展名 (引擎按扩展名认格式)</source>
        <translation>輸出資料夾模式下每個檔案的副檔名 (引擎按副檔名認格式)</translation>
    </message>
    <message>
        <source>命名模板:</source>
        <translation>命名範本:</translation>
    </message>
    <message>
        <source>变量: {input} 输入文件名  {ext} 输出格式  {track} / {track:02} 队列序号  {artist} {title} 界面字段
留空 = {input}; 没有值的变量退回输入文件名; 模板里可以带子目录</source>
        <translation>變數: {input} 輸入檔名  {ext} 輸出格式  {track} / {track:02} 佇列序號  {artist} {title} 介面欄位
留空 = {input}; 沒有值的變數退回輸入檔名; 範本裡可以帶子資料夾</translation>
    </message>
    <message>
        <source>艺术家:</source>
        <translation>藝術家:</translation>
    </message>
    <message>
        <source>标签: DFF→COMT, DSF→ID3</source>
        <translation>標籤: DFF→COMT, DSF→ID3</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>標題:</translation>
    </message>
    <message>
        <source>专辑:</source>
        <translation>專輯:</translation>
    </message>
    <message>
        <source>流派:</source>
        <translation>曲風:</translation>
    </message>
    <message>
        <source>年份:</source>
        <translation>年份:</translation>
    </message>
    <message>
        <source>0 = 不写曲目号 (引擎只接受 1..998)</source>
        <translation>0 = 不寫曲目號 (引擎只接受 1..998)</translation>
    </message>
    <message>
        <source>曲目号:</source>
        <translation>曲目號:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>備註:</translation>
    </message>
    <message>
        <source>写入标签的说明文字</source>
        <translation>寫入標籤的說明文字</translation>
    </message>
    <message>
        <source>从输入文件读取标签</source>
        <translation>從輸入檔案讀取標籤</translation>
    </message>
    <message>
        <source>传 --metadata-from-input: 输入文件自带的标签填补上面留空的字段
(上面填了的值优先, 绝不会被覆盖)</source>
        <translation>傳 --metadata-from-input: 輸入檔案自帶的標籤填補上面留空的欄位
(上面填了的值優先, 絕不會被覆蓋)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>清空日誌</translation>
    </message>
    <message>
        <source>详细日志 (--verbose)</source>
        <translation>詳細日誌 (--verbose)</translation>
    </message>
    <message>
        <source>给引擎加 --verbose: 日志从约 81 行增加到约 163 行 (实测)
(--quiet 实测只少 1 行, 所以不提供)</source>
        <translation>給引擎加 --verbose: 日誌從約 81 行增加到約 163 行 (實測)
(--quiet 實測只少 1 行, 所以不提供)</translation>
    </message>
    <message>
        <source>保留引擎日志（退出不删）</source>
        <translation>保留引擎日誌（退出不刪）</translation>
    </message>
    <message>
        <source>关（默认）：引擎日志写在系统临时目录里的一次性目录中，退出即清；
开：写到 %1 下并保留，便于把日志发给厂商排障。</source>
        <translation>關（預設）：引擎日誌寫在系統暫存資料夾裡的一次性資料夾中，退出即清；
開：寫到 %1 下並保留，便於把日誌發給廠商排障。</translation>
    </message>
    <message>
        <source>关于/诊断…</source>
        <translation>關於/診斷…</translation>
    </message>
    <message>
        <source>看引擎版本 / 列音频设备 / 显示引擎帮助</source>
        <translation>看引擎版本 / 列音訊裝置 / 顯示引擎說明</translation>
    </message>
    <message>
        <source>源码许可…</source>
        <translation>原始碼許可…</translation>
    </message>
    <message>
        <source>第三方组件与开源许可清单</source>
        <translation>第三方元件與開源許可清單</translation>
    </message>
    <message>
        <source>子进程: QarnEngine</source>
        <translation>子處理程序: QarnEngine</translation>
    </message>
    <message>
        <source>本界面通过 QProcess 调用同目录/环境变量指定的 QarnEngine</source>
        <translation>本介面透過 QProcess 呼叫同資料夾/環境變數指定的 QarnEngine</translation>
    </message>
    <message>
        <source>选择外部解码库</source>
        <translation>選擇外部解碼函式庫</translation>
    </message>
    <message>
        <source>动态库 (%1);;所有文件 (*)</source>
        <translation>動態函式庫 (%1);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>四声道模式: 重置声道数已自动设为 4</source>
        <translation>四聲道模式: 重置聲道數已自動設為 4</translation>
    </message>
    <message>
        <source>噪声本底分析</source>
        <translation>本底雜訊分析</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「添加 PDF 报告」</source>
        <translation>本底雜訊分析需要勾選 PDF 報告才能生效
請啟用「新增 PDF 報告」</translation>
    </message>
    <message>
        <source>启用均衡器 (--eq 频段 f,g,bw{单位})</source>
        <translation>啟用均衡器 (--eq 頻段 f,g,bw{單位})</translation>
    </message>
    <message>
        <source>禁用均衡器</source>
        <translation>停用均衡器</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf &lt;mono|ms|stereo&gt;)</source>
        <translation>啟用 HRTF 空間音訊 (--hrtf &lt;mono|ms|stereo&gt;)</translation>
    </message>
    <message>
        <source>禁用 HRTF 空间音频</source>
        <translation>停用 HRTF 空間音訊</translation>
    </message>
    <message>
        <source>启用环绕 (--surround delayMs mix side balance)</source>
        <translation>啟用環繞 (--surround delayMs mix side balance)</translation>
    </message>
    <message>
        <source>禁用环绕</source>
        <translation>停用環繞</translation>
    </message>
    <message>
        <source>启用 DSRE (--dsre mix)</source>
        <translation>啟用 DSRE (--dsre mix)</translation>
    </message>
    <message>
        <source>禁用 DSRE</source>
        <translation>停用 DSRE</translation>
    </message>
    <message>
        <source>启用混响 (--reverb 潮湿,过滤,淡入淡出,预延时,预延时混合,大小,混合比)</source>
        <translation>啟用混響 (--reverb 潮濕,過濾,淡入淡出,預延遲,預延遲混合,大小,混合比)</translation>
    </message>
    <message>
        <source>禁用混响</source>
        <translation>停用混響</translation>
    </message>
    <message>
        <source>%1 个文件</source>
        <translation>%1 個檔案</translation>
    </message>
    <message>
        <source>DST 压缩</source>
        <translation>DST 壓縮</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出格式将自动更改为 DFF</source>
        <translation>DST 壓縮僅支援 DFF 格式
輸出格式將自動更改為 DFF</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出文件将自动更改为 DFF 格式</source>
        <translation>DST 壓縮僅支援 DFF 格式
輸出檔案將自動更改為 DFF 格式</translation>
    </message>
    <message>
        <source>启用 DST 压缩模式</source>
        <translation>啟用 DST 壓縮模式</translation>
    </message>
    <message>
        <source>禁用 DST 压缩模式</source>
        <translation>停用 DST 壓縮模式</translation>
    </message>
    <message>
        <source>PCM 音频 (*.wav *.w64 *.flac);;所有文件 (*)</source>
        <translation>PCM 音訊 (*.wav *.w64 *.flac);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>DSDIFF (*.dff);;DSD Stream (*.dsf);;所有文件 (*)</source>
        <translation>DSDIFF (*.dff);;DSD Stream (*.dsf);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>选择输出文件</source>
        <translation>選擇輸出檔案</translation>
    </message>
    <message>
        <source>设置输出文件: %1</source>
        <translation>設定輸出檔案: %1</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>選擇輸出資料夾</translation>
    </message>
    <message>
        <source>选择伴奏文件</source>
        <translation>選擇伴奏檔案</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有文件 (*)</source>
        <translation>音訊檔案 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>DSD 采样率:</source>
        <translation>DSD 取樣率:</translation>
    </message>
    <message>
        <source>输出基频</source>
        <translation>輸出基頻</translation>
    </message>
    <message>
        <source>自动 (跟随输入)</source>
        <translation>自動 (跟隨輸入)</translation>
    </message>
    <message>
        <source>44.1 kHz 族</source>
        <translation>44.1 kHz 族</translation>
    </message>
    <message>
        <source>48 kHz 族</source>
        <translation>48 kHz 族</translation>
    </message>
    <message>
        <source>目标 DSD 族 = 基频 × 过采样倍数。44.1k 族 → 2.8224 / 5.6448 / 11.2896 MHz;
48k 族 → 3.072 / 6.144 / 12.288 MHz。多数 DAC 只接受 44.1k 族 —— 选 48k 前先确认设备。
自动 = 不转换 (44.1k 的输入仍留在 44.1k 族)。</source>
        <translation>目標 DSD 族 = 基頻 × 過取樣倍數。44.1k 族 → 2.8224 / 5.6448 / 11.2896 MHz;
48k 族 → 3.072 / 6.144 / 12.288 MHz。多數 DAC 只接受 44.1k 族 —— 選 48k 前先確認裝置。
自動 = 不轉換 (44.1k 的輸入仍留在 44.1k 族)。</translation>
    </message>
    <message>
        <source>Taps 数 (0=引擎默认):</source>
        <translation>Taps 數 (0=引擎預設):</translation>
    </message>
    <message>
        <source>0=自动</source>
        <translation>0=自動</translation>
    </message>
    <message>
        <source>0 = 自动: Remez 时引擎在 512-2048 之间选 (收敛包络以内); 窗口法时按采样率取 2 的幂 (DSD64=8192)。给 Remez 显式指定很大的 taps (如 8192) 会不收敛, 错误会如实报告。</source>
        <translation>0 = 自動: Remez 時引擎在 512-2048 之間選 (收斂包絡以內); 窗函數法時按取樣率取 2 的冪 (DSD64=8192)。給 Remez 顯式指定很大的 taps (如 8192) 會不收斂, 錯誤會如實報告。</translation>
    </message>
    <message>
        <source>调制器:</source>
        <translation>調變器:</translation>
    </message>
    <message>
        <source>单环 (NS, --order 9)</source>
        <translation>單環 (NS, --order 9)</translation>
    </message>
    <message>
        <source>单环: 传 --order 9 (旧默认); 实测带内比 SOS-EF NS15 高 11.4 dB</source>
        <translation>單環: 傳 --order 9 (舊預設); 實測帶內比 SOS-EF NS15 高 11.4 dB</translation>
    </message>
    <message>
        <source>SOS cascade + error feedback, NS15 profile (引擎默认): 实测带内噪声比单环 NS9 低 11.4 dB</source>
        <translation>SOS cascade + error feedback, NS15 profile (引擎預設): 實測帶內雜訊比單環 NS9 低 11.4 dB</translation>
    </message>
    <message>
        <source>CIFB 单环 9 阶: 探针 −162.7 dBFS, 但拓扑脆弱 —— 到 −6 dBFS 会退化到约 −31; 满幅素材请用 CRFB 或默认的 SOS-EF</source>
        <translation>CIFB 單環 9 階: 探針 −162.7 dBFS, 但拓樸脆弱 —— 到 −6 dBFS 會退化到約 −31; 滿幅素材請用 CRFB 或預設的 SOS-EF</translation>
    </message>
    <message>
        <source>CRFB (9 阶)</source>
        <translation>CRFB (9 階)</translation>
    </message>
    <message>
        <source>CRFB 单环 9 阶: 探针 −162.9 dBFS, −6 dBFS 时仍有 −161.8 (不像 CIFB 那样崩溃); 满幅素材的首选。命令行还可用 5/7/9/11 阶</source>
        <translation>CRFB 單環 9 階: 探針 −162.9 dBFS, −6 dBFS 時仍有 −161.8 (不像 CIFB 那樣崩潰); 滿幅素材的首選。命令列還可用 5/7/9/11 階</translation>
    </message>
    <message>
        <source>Chebyshev 多项式压缩 (可与 MASH 叠加)</source>
        <translation>Chebyshev 多項式壓縮 (可與 MASH 疊加)</translation>
    </message>
    <message>
        <source>母带预设:</source>
        <translation>母帶預設集:</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>古典</translation>
    </message>
    <message>
        <source>古典: DSD-256, 131072 taps, 高带宽</source>
        <translation>古典: DSD-256, 131072 taps, 高頻寬</translation>
    </message>
    <message>
        <source>流行</source>
        <translation>流行</translation>
    </message>
    <message>
        <source>流行: DSD-128, 65536 taps</source>
        <translation>流行: DSD-128, 65536 taps</translation>
    </message>
    <message>
        <source>爵士</source>
        <translation>爵士</translation>
    </message>
    <message>
        <source>爵士: DSD-128, 65536 taps</source>
        <translation>爵士: DSD-128, 65536 taps</translation>
    </message>
    <message>
        <source>预设管理器…</source>
        <translation>預設集管理器…</translation>
    </message>
    <message>
        <source>DST 压缩 (仅 .dff 输出)</source>
        <translation>DST 壓縮 (僅 .dff 輸出)</translation>
    </message>
    <message>
        <source>DXD 输出 (高解析 PCM)</source>
        <translation>DXD 輸出 (高解析 PCM)</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM)</source>
        <translation>逆向模式 (PDM2PCM)</translation>
    </message>
    <message>
        <source>输入 DSD(DSF/DFF), 输出 PCM/WAV —— 与 PCM→PDM 无关</source>
        <translation>輸入 DSD(DSF/DFF), 輸出 PCM/WAV —— 與 PCM→PDM 無關</translation>
    </message>
    <message>
        <source>DST 压缩等级 (0=关闭):</source>
        <translation>DST 壓縮等級 (0=關閉):</translation>
    </message>
    <message>
        <source>高带宽模式</source>
        <translation>高頻寬模式</translation>
    </message>
    <message>
        <source>OpenCL 加速 (GPU)</source>
        <translation>OpenCL 加速 (GPU)</translation>
    </message>
    <message>
        <source>CUDA 加速 (GPU, NVIDIA)</source>
        <translation>CUDA 加速 (GPU, NVIDIA)</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 CUDA 支持</source>
        <translation>目前引擎建置未編譯 CUDA 支援</translation>
    </message>
    <message>
        <source>添加 PDF 报告</source>
        <translation>新增 PDF 報告</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 PDF 报告 (需要 rsvg+cairo)</source>
        <translation>目前引擎建置未編譯 PDF 報告 (需要 rsvg+cairo)</translation>
    </message>
    <message>
        <source>分析报告 (--report)</source>
        <translation>分析報告 (--report)</translation>
    </message>
    <message>
        <source>噪声本底分析 (需 PDF 报告)</source>
        <translation>本底雜訊分析 (需 PDF 報告)</translation>
    </message>
    <message>
        <source>降噪: 关</source>
        <translation>降噪: 關</translation>
    </message>
    <message>
        <source>降噪: 轻 (-12dB 地板, 最保真)</source>
        <translation>降噪: 輕 (-12dB 地板, 最保真)</translation>
    </message>
    <message>
        <source>降噪: 标准 (-18dB 地板)</source>
        <translation>降噪: 標準 (-18dB 地板)</translation>
    </message>
    <message>
        <source>降噪: 强 (感知加权地板, 最深)</source>
        <translation>降噪: 強 (感知加權地板, 最深)</translation>
    </message>
    <message>
        <source>保留乐器泛音 (降噪时保住泛音与泛音列)</source>
        <translation>保留樂器泛音 (降噪時保住泛音與泛音列)</translation>
    </message>
    <message>
        <source>与播放器同一个开关。开: 双层保护 (谱峰 + 基频), 峰与峰之间的嘶声照样降; 关 (默认) = 旧行为, 泛音和嘶声一起被削掉。</source>
        <translation>與播放器同一個開關。開: 雙層保護 (譜峰 + 基頻), 峰與峰之間的嘶聲照樣降; 關 (預設) = 舊行為, 泛音和嘶聲一起被削掉。</translation>
    </message>
    <message>
        <source>只改 PDF 报告, 音频码流不动 (实测: 开不开 dsf 逐字节相同); 另在 PDF 旁写一份机器可读的 JSON (轮廓 / 驱动余量 / 文件指纹)</source>
        <translation>只改 PDF 報告, 音訊位元流不動 (實測: 開不開 dsf 逐位元組相同); 另在 PDF 旁寫一份機器可讀的 JSON (輪廓 / 驅動餘量 / 檔案指紋)</translation>
    </message>
    <message>
        <source>报告里加峰值 (--peak)</source>
        <translation>報告裡加峰值 (--peak)</translation>
    </message>
    <message>
        <source>报告里加 RMS (--rms)</source>
        <translation>報告裡加 RMS (--rms)</translation>
    </message>
    <message>
        <source>报告里不要动态范围一节 (--no-dynamic-range)</source>
        <translation>報告裡不要動態範圍一節 (--no-dynamic-range)</translation>
    </message>
    <message>
        <source>预计 %1 MHz（DSD%2 · %3k 族）</source>
        <translation>預計 %1 MHz（DSD%2 · %3k 族）</translation>
    </message>
    <message>
        <source>预计 %1 / %2 MHz（44.1k / 48k 源）</source>
        <translation>預計 %1 / %2 MHz（44.1k / 48k 來源）</translation>
    </message>
    <message>
        <source>强制原始声道数</source>
        <translation>強制原始聲道數</translation>
    </message>
    <message>
        <source>重置声道数 (0=不动):</source>
        <translation>重置聲道數 (0=不動):</translation>
    </message>
    <message>
        <source>四声道模式 (需重置声道数=4)</source>
        <translation>四聲道模式 (需重置聲道數=4)</translation>
    </message>
    <message>
        <source>添加环绕声道</source>
        <translation>新增環繞聲道</translation>
    </message>
    <message>
        <source>声道交换</source>
        <translation>聲道交換</translation>
    </message>
    <message>
        <source>启用均衡器 (EQ)</source>
        <translation>啟用均衡器 (EQ)</translation>
    </message>
    <message>
        <source>添加频段</source>
        <translation>新增頻段</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>中心频率 (Hz)</source>
        <translation>中心頻率 (Hz)</translation>
    </message>
    <message>
        <source>增益 (dB)</source>
        <translation>增益 (dB)</translation>
    </message>
    <message>
        <source>带宽</source>
        <translation>頻寬</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>预览按 44.1 kHz 估算 — 引擎槽位: 首段低架, 满 10 段时末段高架</source>
        <translation>預覽按 44.1 kHz 估算 — 引擎槽位: 首段低架, 滿 10 段時末段高架</translation>
    </message>
    <message>
        <source>算法:</source>
        <translation>演算法:</translation>
    </message>
    <message>
        <source>窗口法 (Window Method)</source>
        <translation>窗函數法 (Window Method)</translation>
    </message>
    <message>
        <source>最小相位 (Min-Phase)</source>
        <translation>最小相位 (Min-Phase)</translation>
    </message>
    <message>
        <source>滤波类型:</source>
        <translation>濾波類型:</translation>
    </message>
    <message>
        <source>应用预失真处理</source>
        <translation>應用預失真處理</translation>
    </message>
    <message>
        <source>窗口法参数</source>
        <translation>窗函數法參數</translation>
    </message>
    <message>
        <source>窗口类型:</source>
        <translation>窗函數類型:</translation>
    </message>
    <message>
        <source>Remez 算法参数</source>
        <translation>Remez 演算法參數</translation>
    </message>
    <message>
        <source>最大迭代次数:</source>
        <translation>最大迭代次數:</translation>
    </message>
    <message>
        <source>网格密度:</source>
        <translation>網格密度:</translation>
    </message>
    <message>
        <source>停止带衰减 (A_stop)</source>
        <translation>阻帶衰減 (A_stop)</translation>
    </message>
    <message>
        <source>停止带衰减 (dB):</source>
        <translation>阻帶衰減 (dB):</translation>
    </message>
    <message>
        <source>0=不发</source>
        <translation>0=不發</translation>
    </message>
    <message>
        <source>发送 --stopgain-alpha (dB): 窗口法 (Kaiser/taps 估算) 与 Remez 模式 (权重与 taps 估算) 共用; 权重上限 180 dB。
0 = 不发: 引擎按采样率/位深自己选。</source>
        <translation>傳送 --stopgain-alpha (dB): 窗函數法 (Kaiser/taps 估算) 與 Remez 模式 (權重與 taps 估算) 共用; 權重上限 180 dB。
0 = 不發: 引擎按取樣率/位元深度自己選。</translation>
    </message>
    <message>
        <source>过渡带 (截止频率)</source>
        <translation>過渡帶 (截止頻率)</translation>
    </message>
    <message>
        <source>通带截止 (Hz):</source>
        <translation>通帶截止 (Hz):</translation>
    </message>
    <message>
        <source>发送 --passband-cutoff (Hz): 通带上沿。0 = 自动 (窗口法: 22050 Hz)。过渡带越窄需要的 taps 越多; 不够时引擎会如实报告。</source>
        <translation>傳送 --passband-cutoff (Hz): 通帶上沿。0 = 自動 (窗函數法: 22050 Hz)。過渡帶越窄需要的 taps 越多; 不夠時引擎會如實報告。</translation>
    </message>
    <message>
        <source>阻带截止 (Hz):</source>
        <translation>阻帶截止 (Hz):</translation>
    </message>
    <message>
        <source>发送 --stopband-cutoff (Hz): 阻带下沿 (必须高于通带截止)。0 = 自动 (窗口法: 通带+100 Hz; Remez: 通带+4096 Hz)。</source>
        <translation>傳送 --stopband-cutoff (Hz): 阻帶下沿 (必須高於通帶截止)。0 = 自動 (窗函數法: 通帶+100 Hz; Remez: 通帶+4096 Hz)。</translation>
    </message>
    <message>
        <source>增益 (ABS)</source>
        <translation>增益 (ABS)</translation>
    </message>
    <message>
        <source>绝对值增益:</source>
        <translation>絕對值增益:</translation>
    </message>
    <message>
        <source>输入绝对增益: 乘在整条 DSD 链上。0 = 自动 (−5.585 dB: 把 PCM 0 dBFS 校准到 SACD 0 dB 参考 = 一半调制深度)。推到 −5.5 dB 以上先碰到链首的限幅器 (上限 0.58 = −4.73 dBFS, 11 阶调制器的线性极限), 日志会打印 </source>
        <translation>輸入絕對增益: 乘在整條 DSD 鏈上。0 = 自動 (−5.585 dB: 把 PCM 0 dBFS 校準到 SACD 0 dB 參考 = 一半調變深度)。推到 −5.5 dB 以上先碰到鏈首的限幅器 (上限 0.58 = −4.73 dBFS, 11 階調變器的線性極限), 日誌會印出 </translation>
    </message>
    <message>
        <source>; 再往上就进入调制器的饱和区 (谐波崩塌 / 底噪抬升)。右边的单位: x = 发送 --abs, dB = 发送 --absdb。</source>
        <translation>; 再往上就進入調變器的飽和區 (諧波崩塌 / 底噪抬升)。右邊的單位: x = 傳送 --abs, dB = 傳送 --absdb。</translation>
    </message>
    <message>
        <source>单位: x = 线性倍数 (--abs), dB = 分贝 (--absdb)。</source>
        <translation>單位: x = 線性倍數 (--abs), dB = 分貝 (--absdb)。</translation>
    </message>
    <message>
        <source>DAC 设备:</source>
        <translation>DAC 裝置:</translation>
    </message>
    <message>
        <source>设备名直接传给 QarnPlayer -dev</source>
        <translation>裝置名直接傳給 QarnPlayer -dev</translation>
    </message>
    <message>
        <source>流式播放模式 (-stream)</source>
        <translation>串流播放模式 (-stream)</translation>
    </message>
    <message>
        <source>播放源 = 上方「输出文件」 (镜像 GTK: 播放刚转换的 DSF/DFF)</source>
        <translation>播放來源 = 上方「輸出檔案」 (比照 GTK: 播放剛轉換的 DSF/DFF)</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>停止播放</translation>
    </message>
    <message>
        <source>录音后端: 未检测</source>
        <translation>錄音後端: 未檢測</translation>
    </message>
    <message>
        <source>检测录音支持 / 列出输入设备</source>
        <translation>檢測錄音支援 / 列出輸入裝置</translation>
    </message>
    <message>
        <source>在库内列出可用输入/输出设备(不启动外部程序), 并判断本构建有没有录音后端</source>
        <translation>在函式庫內列出可用輸入/輸出裝置(不啟動外部程式), 並判斷本建置有沒有錄音後端</translation>
    </message>
    <message>
        <source>采集设备(留空=default)。别选系统输出环回/立体声混音 —— 那里没有人声</source>
        <translation>擷取裝置(留空=default)。別選系統輸出回送/立體聲混音 —— 那裡沒有人聲</translation>
    </message>
    <message>
        <source>录音设备 (空=默认):</source>
        <translation>錄音裝置 (空=預設):</translation>
    </message>
    <message>
        <source>录音后端: WASAPI —— 默认共享；勾选「直通模式」= PCM 独占；DSD 直录 = DoP 独占（设备须支持）</source>
        <translation>錄音後端: WASAPI —— 預設共用；勾選「直通模式」= PCM 獨佔；DSD 直錄 = DoP 獨佔（裝置須支援）</translation>
    </message>
    <message>
        <source>声道数 (0=自动):</source>
        <translation>聲道數 (0=自動):</translation>
    </message>
    <message>
        <source>软件增益, 监听与录音都吃。设备没有硬件旋钮就用它(推高会抬底噪)</source>
        <translation>軟體增益, 監聽與錄音都吃。裝置沒有硬體旋鈕就用它(推高會抬底噪)</translation>
    </message>
    <message>
        <source>麦克风输入增益 (dB):</source>
        <translation>麥克風輸入增益 (dB):</translation>
    </message>
    <message>
        <source>采样率 Hz (0=自动):</source>
        <translation>取樣率 Hz (0=自動):</translation>
    </message>
    <message>
        <source>时长秒 (0=手动):</source>
        <translation>時長秒 (0=手動):</translation>
    </message>
    <message>
        <source>头空间 dB:</source>
        <translation>餘裕空間 dB:</translation>
    </message>
    <message>
        <source>缓冲帧:</source>
        <translation>緩衝幀:</translation>
    </message>
    <message>
        <source>直通模式 (--record-exclusive)</source>
        <translation>直通模式 (--record-exclusive)</translation>
    </message>
    <message>
        <source>独占采集: 绕过系统混音, 位完美; 设备不支持独占时引擎会如实失败</source>
        <translation>獨佔擷取: 繞過系統混音, 位元完美; 裝置不支援獨佔時引擎會如實失敗</translation>
    </message>
    <message>
        <source>DSD 直录 (否则 PCM2PDM)</source>
        <translation>DSD 直錄 (否則 PCM2PDM)</translation>
    </message>
    <message>
        <source>PCM2PDM 录音: 按这个倍数调制 (64/128/256/512)。DSD 直录: 采集载波率由它推出 (DoP = DSD/16, Native = DSD/32); 太高时设备会拒绝, 引擎把原因写进日志。48k 族的输入按同样的倍数得到 3.072 MHz 系列。</source>
        <translation>PCM2PDM 錄音: 按這個倍數調變 (64/128/256/512)。DSD 直錄: 擷取載波率由它推出 (DoP = DSD/16, Native = DSD/32); 太高時裝置會拒絕, 引擎把原因寫進日誌。48k 族的輸入按同樣的倍數得到 3.072 MHz 系列。</translation>
    </message>
    <message>
        <source>DSD 输出率:</source>
        <translation>DSD 輸出率:</translation>
    </message>
    <message>
        <source>启用效果 (降噪→EQ→宽度→混响)</source>
        <translation>啟用效果 (降噪→EQ→寬度→混響)</translation>
    </message>
    <message>
        <source>顺序由引擎固定: 降噪 → EQ → 宽度 → 混响; 全关时与不启用逐字节相同</source>
        <translation>順序由引擎固定: 降噪 → EQ → 寬度 → 混響; 全關時與不啟用逐位元組相同</translation>
    </message>
    <message>
        <source>录音效果:</source>
        <translation>錄音效果:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>關</translation>
    </message>
    <message>
        <source>轻 (-12dB 地板, 最保真)</source>
        <translation>輕 (-12dB 地板, 最保真)</translation>
    </message>
    <message>
        <source>标准 (-18dB 地板)</source>
        <translation>標準 (-18dB 地板)</translation>
    </message>
    <message>
        <source>强 (感知加权, 最深)</source>
        <translation>強 (感知加權, 最深)</translation>
    </message>
    <message>
        <source>流式降噪: 开头 1.5 s 学噪声, 之后冻结(学噪期先不降噪)</source>
        <translation>串流降噪: 開頭 1.5 s 學雜訊, 之後凍結(學噪期先不降噪)</translation>
    </message>
    <message>
        <source>降噪:</source>
        <translation>降噪:</translation>
    </message>
    <message>
        <source>应用「均衡器」页的频段</source>
        <translation>應用「均衡器」頁的頻段</translation>
    </message>
    <message>
        <source>直接把均衡器页当前的频段表传给录音链(与转换同一套段表)</source>
        <translation>直接把均衡器頁目前的頻段表傳給錄音鏈(與轉換同一套段表)</translation>
    </message>
    <message>
        <source>宽度 (1.00=原样):</source>
        <translation>寬度 (1.00=原樣):</translation>
    </message>
    <message>
        <source>混响</source>
        <translation>混響</translation>
    </message>
    <message>
        <source>潮湿</source>
        <translation>潮濕</translation>
    </message>
    <message>
        <source>湿声电平 0..200; 100 = 标称, 还能往上推</source>
        <translation>濕聲電平 0..200; 100 = 標稱, 還能往上推</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>過濾</translation>
    </message>
    <message>
        <source>混响回路的一阶低通 = 高频衰减(阻尼) 0..100</source>
        <translation>混響迴路的一階低通 = 高頻衰減(阻尼) 0..100</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>淡入淡出</translation>
    </message>
    <message>
        <source>湿声进入/离开的过渡 0..100 (映射 0..2000 ms)</source>
        <translation>濕聲進入/離開的過渡 0..100 (對應 0..2000 ms)</translation>
    </message>
    <message>
        <source>预延时</source>
        <translation>預延遲</translation>
    </message>
    <message>
        <source>干声先走多久再进混响 0..100 (映射 0..120 ms)</source>
        <translation>乾聲先走多久再進混響 0..100 (對應 0..120 ms)</translation>
    </message>
    <message>
        <source>预延时混合</source>
        <translation>預延遲混合</translation>
    </message>
    <message>
        <source>进混响的输入里预延时那份的占比 0..100 (50 = 一半, 100 = 纯预延时)</source>
        <translation>進混響的輸入裡預延遲那份的佔比 0..100 (50 = 一半, 100 = 純預延遲)</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>房间大小/反馈量 0..100</source>
        <translation>房間大小/回饋量 0..100</translation>
    </message>
    <message>
        <source>混合比</source>
        <translation>混合比</translation>
    </message>
    <message>
        <source>干湿比 0..100 (0 = 全干 = 原样)</source>
        <translation>乾濕比 0..100 (0 = 全乾 = 原樣)</translation>
    </message>
    <message>
        <source>WAV 文件; 播放给监听, 默认不进录音</source>
        <translation>WAV 檔案; 播放給監聽, 預設不進錄音</translation>
    </message>
    <message>
        <source>伴奏 (只听不录):</source>
        <translation>伴奏 (只聽不錄):</translation>
    </message>
    <message>
        <source>伴奏电平 dB:</source>
        <translation>伴奏電平 dB:</translation>
    </message>
    <message>
        <source>伴奏也进录音</source>
        <translation>伴奏也進錄音</translation>
    </message>
    <message>
        <source>勾选(默认): 录音里有人声+伴奏; 取消: 录音里只有人声, 伴奏仅监听。伴奏进录音后无法事后分离</source>
        <translation>勾選(預設): 錄音裡有人聲+伴奏; 取消: 錄音裡只有人聲, 伴奏僅監聽。伴奏進錄音後無法事後分離</translation>
    </message>
    <message>
        <source>监听输入</source>
        <translation>監聽輸入</translation>
    </message>
    <message>
        <source>只改**监听**这一路的音量, 录音文件不受影响; 运行中拖动立刻生效</source>
        <translation>只改**監聽**這一路的音量, 錄音檔案不受影響; 執行中拖動立刻生效</translation>
    </message>
    <message>
        <source>监听音量 (dB):</source>
        <translation>監聽音量 (dB):</translation>
    </message>
    <message>
        <source>监听输出缓冲。0 = 自动 (经系统混音约 20 ms / 独占 120 ms)。
要低延迟, 就和录音缓冲一起调小 (例如 128 / 10 ms ⇒ 总共约 30 ms);
开降噪时再加一个 FFT 块 (44.1k 下约 46 ms)。
缓冲太小会让 USB DAC 间歇地喷白噪声。</source>
        <translation>監聽輸出緩衝。0 = 自動 (經系統混音約 20 ms / 獨佔 120 ms)。
要低延遲, 就和錄音緩衝一起調小 (例如 128 / 10 ms ⇒ 總共約 30 ms);
開降噪時再加一個 FFT 塊 (44.1k 下約 46 ms)。
緩衝太小會讓 USB DAC 間歇地噴白雜訊。</translation>
    </message>
    <message>
        <source>监听缓冲 ms (0=自动):</source>
        <translation>監聽緩衝 ms (0=自動):</translation>
    </message>
    <message>
        <source>点 &quot;刷新&quot; 从引擎拉取输出设备列表; 也可以手动输入设备名 (引擎按名字精确匹配)</source>
        <translation>點 &quot;重新整理&quot; 從引擎拉取輸出裝置清單; 也可以手動輸入裝置名 (引擎按名字精確匹配)</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>檢測</translation>
    </message>
    <message>
        <source>检测: 只放 1 秒 1 kHz, 用来确认这台监听设备能不能出声(不是听音乐)</source>
        <translation>檢測: 只放 1 秒 1 kHz, 用來確認這臺監聽裝置能不能出聲(不是聽音樂)</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>監聽</translation>
    </message>
    <message>
        <source>不录音, 只把麦克风+伴奏送到监听设备(排练/试音/测麦克风通不通)</source>
        <translation>不錄音, 只把麥克風+伴奏送到監聽裝置(排練/試音/測麥克風通不通)</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>重新枚举音频设备 (调引擎 list-devices)</source>
        <translation>重新列舉音訊裝置 (呼叫引擎 list-devices)</translation>
    </message>
    <message>
        <source>监听输出设备:</source>
        <translation>監聽輸出裝置:</translation>
    </message>
    <message>
        <source>监听后端: WASAPI 共享 (系统混音) 或 ASIO (低延迟, 需要装好 ASIO 驱动)。录音本身仍走 WASAPI; ASIO 只用于**监听输出** (多数 DAC 的 ASIO 驱动只提供输出)。</source>
        <translation>監聽後端: WASAPI 共用 (系統混音) 或 ASIO (低延遲, 需要裝好 ASIO 驅動程式)。錄音本身仍走 WASAPI; ASIO 只用於**監聽輸出** (多數 DAC 的 ASIO 驅動程式只提供輸出)。</translation>
    </message>
    <message>
        <source>WASAPI 共享（默认，系统混音）</source>
        <translation>WASAPI 共用（預設，系統混音）</translation>
    </message>
    <message>
        <source>ASIO（低延迟，需 ASIO 驱动）</source>
        <translation>ASIO（低延遲，需 ASIO 驅動程式）</translation>
    </message>
    <message>
        <source>ASIO 只切换**监听输出**这一侧; 录音仍走 WASAPI。
选 ASIO 时由引擎打开驱动; 打不开就退回 WASAPI 并在日志里说明原因 —— 绝不悄无声息。</source>
        <translation>ASIO 只切換**監聽輸出**這一側; 錄音仍走 WASAPI。
選 ASIO 時由引擎開啟驅動程式; 打不開就退回 WASAPI 並在日誌裡說明原因 —— 絕不悄無聲息。</translation>
    </message>
    <message>
        <source>留空 = 第一个可用的 ASIO 驱动（见 --list-devices）</source>
        <translation>留空 = 第一個可用的 ASIO 驅動程式（見 --list-devices）</translation>
    </message>
    <message>
        <source>监听后端:</source>
        <translation>監聽後端:</translation>
    </message>
    <message>
        <source>ASIO 驱动:</source>
        <translation>ASIO 驅動程式:</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>開始錄音</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>停止錄音</translation>
    </message>
    <message>
        <source>录音输出 = 上方「输出文件」(必须 .dsf); 停止时进程内发 stop、子进程发 &apos;q&apos; 优雅收尾</source>
        <translation>錄音輸出 = 上方「輸出檔案」(必須 .dsf); 停止時處理程序內發 stop、子處理程序發 &apos;q&apos; 優雅收尾</translation>
    </message>
    <message>
        <source>DSD 直录: 采样率由上面的「DSD 输出率」决定(设备给的是载波帧)</source>
        <translation>DSD 直錄: 取樣率由上面的「DSD 輸出率」決定(裝置給的是載波幀)</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf)</source>
        <translation>啟用 HRTF 空間音訊 (--hrtf)</translation>
    </message>
    <message>
        <source>实测: 三种模式各自产生不同的输出; 省略模式词或传数字 → 引擎 rc=255
</source>
        <translation>實測: 三種模式各自產生不同的輸出; 省略模式詞或傳數字 → 引擎 rc=255
</translation>
    </message>
    <message>
        <source> (模式词区分大小写)。</source>
        <translation> (模式詞區分大小寫)。</translation>
    </message>
    <message>
        <source>HRTF 空间音频</source>
        <translation>HRTF 空間音訊</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>模式:</translation>
    </message>
    <message>
        <source>mono = 单声道→双耳 (正前方 HRIR)
ms   = M/S + HRTF (中→前方, 侧→扩散)
stereo = 独立立体声 + 空间扩展</source>
        <translation>mono = 單聲道→雙耳 (正前方 HRIR)
ms   = M/S + HRTF (中→前方, 側→擴散)
stereo = 獨立立體聲 + 空間擴展</translation>
    </message>
    <message>
        <source>干湿比 (dry/wet):</source>
        <translation>乾濕比 (dry/wet):</translation>
    </message>
    <message>
        <source>--hrtf-mix [0,1]: 实测 0.4 与默认 1.0 不同。</source>
        <translation>--hrtf-mix [0,1]: 實測 0.4 與預設 1.0 不同。</translation>
    </message>
    <message>
        <source>侧向扩散比:</source>
        <translation>側向擴散比:</translation>
    </message>
    <message>
        <source>--hrtf-side-mix [0,1]: 实测 0.3 与默认不同。</source>
        <translation>--hrtf-side-mix [0,1]: 實測 0.3 與預設不同。</translation>
    </message>
    <message>
        <source>深度 (+1前 / 0耳位 / -1后):</source>
        <translation>深度 (+1前 / 0耳位 / -1後):</translation>
    </message>
    <message>
        <source>--hrtf-depth [-1,1]: 实测在 mono/ms 下会改变输出;
stereo 模式下测不出差别 (那里请改用模式/扩散)。</source>
        <translation>--hrtf-depth [-1,1]: 實測在 mono/ms 下會改變輸出;
stereo 模式下測不出差別 (那裡請改用模式/擴散)。</translation>
    </message>
    <message>
        <source>注: 没有提供自定义 .sofa HRIR (--hrtf-load) —— Windows 构建没有 libmysofa
(0 个符号), 选了也不起作用; 一套一致的说法胜过两套不同的。</source>
        <translation>注: 沒有提供自訂 .sofa HRIR (--hrtf-load) —— Windows 建置沒有 libmysofa
(0 個符號), 選了也不起作用; 一套一致的說法勝過兩套不同的。</translation>
    </message>
    <message>
        <source>启用环绕 (--surround)</source>
        <translation>啟用環繞 (--surround)</translation>
    </message>
    <message>
        <source>注意: 需要配套的引擎版本才生效 —— 旧引擎里整个 --surround 选项是死的
(输出与基线逐字节相同); 配套的引擎修复在同一批提交里。</source>
        <translation>注意: 需要配套的引擎版本才生效 —— 舊引擎裡整個 --surround 選項是死的
(輸出與基線逐位元組相同); 配套的引擎修復在同一批提交裡。</translation>
    </message>
    <message>
        <source>环绕</source>
        <translation>環繞</translation>
    </message>
    <message>
        <source>延迟 (ms):</source>
        <translation>延遲 (ms):</translation>
    </message>
    <message>
        <source>--surround 的第一个参数 delayMs (帮助里的例子用 15)。</source>
        <translation>--surround 的第一個參數 delayMs (說明裡的例子用 15)。</translation>
    </message>
    <message>
        <source>混合 (%):</source>
        <translation>混合 (%):</translation>
    </message>
    <message>
        <source>侧向 (side)</source>
        <translation>側向 (side)</translation>
    </message>
    <message>
        <source>平衡 (-100~100, 0=不发):</source>
        <translation>平衡 (-100~100, 0=不發):</translation>
    </message>
    <message>
        <source>0 = 不发送这个参数。
引擎那边它是**可选的位置参数**, 会吞掉紧跟其后的第一个非选项词 ——
本界面把整组参数放在输出文件之后发送, 所以是安全的。</source>
        <translation>0 = 不傳送這個參數。
引擎那邊它是**可選的位置參數**, 會吞掉緊跟其後的第一個非選項詞 ——
本介面把整組參數放在輸出檔案之後傳送, 所以是安全的。</translation>
    </message>
    <message>
        <source>音调 (shelving)</source>
        <translation>音調 (shelving)</translation>
    </message>
    <message>
        <source>低音 (dB):</source>
        <translation>低音 (dB):</translation>
    </message>
    <message>
        <source>--bass: 实测 +6 / -6 确实改变输出; 0 与基线逐字节相同。
引擎帮助写的是 -24 ~ +24 dB。</source>
        <translation>--bass: 實測 +6 / -6 確實改變輸出; 0 與基線逐位元組相同。
引擎說明寫的是 -24 ~ +24 dB。</translation>
    </message>
    <message>
        <source>高音 (dB):</source>
        <translation>高音 (dB):</translation>
    </message>
    <message>
        <source>--treble: 实测 +6 确实改变输出 (0 = 不发这个参数)。</source>
        <translation>--treble: 實測 +6 確實改變輸出 (0 = 不發這個參數)。</translation>
    </message>
    <message>
        <source>EQ 前置衰减 (dB):</source>
        <translation>EQ 前置衰減 (dB):</translation>
    </message>
    <message>
        <source>--eq-precut: 实测**单独使用时不起作用** (与基线逐字节相同);
只有均衡器开着时才生效 ⇒ 本界面只在勾选 EQ 时才发送它。</source>
        <translation>--eq-precut: 實測**單獨使用時不起作用** (與基線逐位元組相同);
只有均衡器開著時才生效 ⇒ 本介面只在勾選 EQ 時才傳送它。</translation>
    </message>
    <message>
        <source>丢掉 DSD 尾部填充 (--trim-tail-padding)</source>
        <translation>丟掉 DSD 尾部填充 (--trim-tail-padding)</translation>
    </message>
    <message>
        <source>SACD 抽取工具按整块写入并把它们计进 sampleCount, 所以文件结尾常有几百字节全是 0x00/0xFF
不处理的话, 这段填充会在输出末尾留下约 0.6 ms 的直流台阶 (有实测样例为证)
开启后, 播放前先预扫最后一个 DSD 块, 这一段 (连同滤波器的前导瞬态) 不输出。
默认关: 它会让输出短几十到几百帧。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>SACD 抽取工具按整塊寫入並把它們計進 sampleCount, 所以檔案結尾常有幾百位元組全是 0x00/0xFF
不處理的話, 這段填充會在輸出末尾留下約 0.6 ms 的直流臺階 (有實測樣例為證)
開啟後, 播放前先預掃最後一個 DSD 塊, 這一段 (連同濾波器的前導瞬態) 不輸出。
預設關: 它會讓輸出短幾十到幾百幀。只對 PDM2PCM 逆向解碼有意義。</translation>
    </message>
    <message>
        <source>头空间: 解码后不硬削 (--headroom)</source>
        <translation>餘裕空間: 解碼後不硬削 (--headroom)</translation>
    </message>
    <message>
        <source>解码增益之后样本不再被钳在 ±1.0; 只留一道 ±4.0 的护栏, 过冲留在浮点输出里
交给下游的真峰值限幅器 (−1.00 dBTP)。
整数容器 (WAV 16/24/32) 仍在满幅处钳位, 整数不会溢出。
默认关: 不勾选时命令行与以前的构建逐字节相同。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>解碼增益之後樣本不再被鉗在 ±1.0; 只留一道 ±4.0 的護欄, 過沖留在浮點輸出裡
交給下游的真峰值限幅器 (−1.00 dBTP)。
整數容器 (WAV 16/24/32) 仍在滿幅處鉗位, 整數不會溢位。
預設關: 不勾選時命令列與以前的建置逐位元組相同。只對 PDM2PCM 逆向解碼有意義。</translation>
    </message>
    <message>
        <source>启用混响 (--reverb)</source>
        <translation>啟用混響 (--reverb)</translation>
    </message>
    <message>
        <source>PCM2DSD 转换和 PDM2PCM 逆向解码都适用; 七个旋钮与录音机/播放器一致。
关, 或混合比为 0 ⇒ 不发送任何参数, 输出与不带混响播放逐字节相同。
DSD 直通/原生输出从不经过 PCM 效果链 —— 这里只影响 PCM 域。</source>
        <translation>PCM2DSD 轉換和 PDM2PCM 逆向解碼都適用; 七個旋鈕與錄音機/播放器一致。
關, 或混合比為 0 ⇒ 不傳送任何參數, 輸出與不帶混響播放逐位元組相同。
DSD 直通/原生輸出從不經過 PCM 效果鏈 —— 這裡只影響 PCM 域。</translation>
    </message>
    <message>
        <source>混响 (七件)</source>
        <translation>混響 (七件)</translation>
    </message>
    <message>
        <source>潮湿 (0-200, 100=标称):</source>
        <translation>潮濕 (0-200, 100=標稱):</translation>
    </message>
    <message>
        <source>过滤 (0-100, 高频衰减):</source>
        <translation>過濾 (0-100, 高頻衰減):</translation>
    </message>
    <message>
        <source>淡入淡出 (0-100):</source>
        <translation>淡入淡出 (0-100):</translation>
    </message>
    <message>
        <source>预延时 (0-100):</source>
        <translation>預延遲 (0-100):</translation>
    </message>
    <message>
        <source>预延时混合 (0-100):</source>
        <translation>預延遲混合 (0-100):</translation>
    </message>
    <message>
        <source>大小 (0-100):</source>
        <translation>大小 (0-100):</translation>
    </message>
    <message>
        <source>混合比 (0-100, 0=全干):</source>
        <translation>混合比 (0-100, 0=全乾):</translation>
    </message>
    <message>
        <source>启用 DSRE 数字频谱共振增强 (--dsre)</source>
        <translation>啟用 DSRE 數位頻譜共振增強 (--dsre)</translation>
    </message>
    <message>
        <source>干湿比 (0=dry, 1=全效果):</source>
        <translation>乾濕比 (0=dry, 1=全效果):</translation>
    </message>
    <message>
        <source>--dsre [mix]: 实测 --dsre 0.3 与 --dsre-mix 0.3 结果相同
(在引擎里走同一个分支), 且与关闭 DSRE 不同。</source>
        <translation>--dsre [mix]: 實測 --dsre 0.3 與 --dsre-mix 0.3 結果相同
(在引擎裡走同一個分支), 且與關閉 DSRE 不同。</translation>
    </message>
    <message>
        <source>错误: QARN_AI_PLAYTEST 指定的文件不存在: %1</source>
        <translation>錯誤: QARN_AI_PLAYTEST 指定的檔案不存在: %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>  ⟨独占✓⟩</source>
        <translation>  ⟨獨佔✓⟩</translation>
    </message>
    <message>
        <source>  ⟨仅共享⟩</source>
        <translation>  ⟨僅共用⟩</translation>
    </message>
    <message>
        <source>  ⟨独占?⟩</source>
        <translation>  ⟨獨佔?⟩</translation>
    </message>
    <message>
        <source>监听输出设备: %1 个 (下拉可换)</source>
        <translation>監聽輸出裝置: %1 個 (下拉可換)</translation>
    </message>
    <message>
        <source>录音设备: %1 个可选 (当前: %2)</source>
        <translation>錄音裝置: %1 個可選 (目前: %2)</translation>
    </message>
    <message>
        <source>(空=默认)</source>
        <translation>(空=預設)</translation>
    </message>
    <message>
        <source>引擎没有给出设备清单</source>
        <translation>引擎沒有給出裝置清單</translation>
    </message>
    <message>
        <source>%1 个输入设备(已列在日志里)</source>
        <translation>%1 個輸入裝置(已列在日誌裡)</translation>
    </message>
    <message>
        <source>录音后端: 可用 — %1</source>
        <translation>錄音後端: 可用 — %1</translation>
    </message>
    <message>
        <source>录音后端: 不可用 — %1</source>
        <translation>錄音後端: 不可用 — %1</translation>
    </message>
    <message>
        <source>录音模式: 独占(直通) —— 设备必须支持独占采集</source>
        <translation>錄音模式: 獨佔(直通) —— 裝置必須支援獨佔擷取</translation>
    </message>
    <message>
        <source>录音模式: 共享(系统混音)</source>
        <translation>錄音模式: 共用(系統混音)</translation>
    </message>
    <message>
        <source>录音设备清单: %1 个 (模式=%2)</source>
        <translation>錄音裝置清單: %1 個 (模式=%2)</translation>
    </message>
    <message>
        <source>独占</source>
        <translation>獨佔</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>共用</translation>
    </message>
    <message>
        <source>录音中不要做设备检测 — 先停止录音</source>
        <translation>錄音中不要做裝置檢測 — 先停止錄音</translation>
    </message>
    <message>
        <source>检测还在进行中(1 秒)</source>
        <translation>檢測還在進行中(1 秒)</translation>
    </message>
    <message>
        <source>检测不可用: 找不到引擎</source>
        <translation>檢測不可用: 找不到引擎</translation>
    </message>
    <message>
        <source>检测: 向 &apos;%1&apos; 放 1 秒 1 kHz%2</source>
        <translation>檢測: 向 &apos;%1&apos; 放 1 秒 1 kHz%2</translation>
    </message>
    <message>
        <source>(默认输出)</source>
        <translation>(預設輸出)</translation>
    </message>
    <message>
        <source>(带效果)</source>
        <translation>(帶效果)</translation>
    </message>
    <message>
        <source>检测起不来: %1</source>
        <translation>檢測起不來: %1</translation>
    </message>
    <message>
        <source>检测结束: 1 kHz 已送到 &apos;%1&apos; — 听到说明这台设备/这条线是通的</source>
        <translation>檢測結束: 1 kHz 已送到 &apos;%1&apos; — 聽到說明這臺裝置/這條線是通的</translation>
    </message>
    <message>
        <source>检测失败 (rc=%1): &apos;%2&apos; 打不开或不出声 — 换一台再试</source>
        <translation>檢測失敗 (rc=%1): &apos;%2&apos; 打不開或不出聲 — 換一臺再試</translation>
    </message>
    <message>
        <source>播放正在进行中, 请先停止当前播放</source>
        <translation>播放正在進行中, 請先停止目前播放</translation>
    </message>
    <message>
        <source>错误: 播放文件不存在或无法读取: %1</source>
        <translation>錯誤: 播放檔案不存在或無法讀取: %1</translation>
    </message>
    <message>
        <source>(未设置输出文件)</source>
        <translation>(未設定輸出檔案)</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnPlayer — 请放在程序同目录或加入 PATH (或设 QARN_PLAYER_BIN)</source>
        <translation>錯誤: 未找到 QarnPlayer — 請放在程式同資料夾或加入 PATH (或設 QARN_PLAYER_BIN)</translation>
    </message>
    <message>
        <source>启动播放器: %1 %2</source>
        <translation>啟動播放器: %1 %2</translation>
    </message>
    <message>
        <source>开始播放: %1</source>
        <translation>開始播放: %1</translation>
    </message>
    <message>
        <source>试听会话: %1</source>
        <translation>試聽工作階段: %1</translation>
    </message>
    <message>
        <source>进程内(直接调库)</source>
        <translation>處理程序內(直接呼叫函式庫)</translation>
    </message>
    <message>
        <source>子进程</source>
        <translation>子處理程序</translation>
    </message>
    <message>
        <source>错误: 无法启动播放器 — %1</source>
        <translation>錯誤: 無法啟動播放器 — %1</translation>
    </message>
    <message>
        <source>当前没有播放任务</source>
        <translation>目前沒有播放任務</translation>
    </message>
    <message>
        <source>正在停止播放器…</source>
        <translation>正在停止播放器…</translation>
    </message>
    <message>
        <source>[控制] %1</source>
        <translation>[控制] %1</translation>
    </message>
    <message>
        <source>[控制] %1 未送达: %2</source>
        <translation>[控制] %1 未送達: %2</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾 (本次在进程内运行, 无法强制结束)</source>
        <translation>播放器未在 %1 秒內完成收尾 (本次在處理程序內執行, 無法強制結束)</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾, 强制结束</source>
        <translation>播放器未在 %1 秒內完成收尾, 強制結束</translation>
    </message>
    <message>
        <source>仍无响应, 强制结束播放器</source>
        <translation>仍沒有回應, 強制結束播放器</translation>
    </message>
    <message>
        <source>播放完成</source>
        <translation>播放完成</translation>
    </message>
    <message>
        <source>播放已停止</source>
        <translation>播放已停止</translation>
    </message>
    <message>
        <source>播放器异常退出, 代码: %1</source>
        <translation>播放器異常退出, 結束代碼: %1</translation>
    </message>
    <message>
        <source>本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音</source>
        <translation>本建置的引擎沒有錄音後端 (見錄音頁的狀態行): 不能開始錄音</translation>
    </message>
    <message>
        <source>录音正在进行中</source>
        <translation>錄音正在進行中</translation>
    </message>
    <message>
        <source>请先在上方「输出文件」设置录音保存路径</source>
        <translation>請先在上方「輸出檔案」設定錄音儲存路徑</translation>
    </message>
    <message>
        <source>录音输出文件必须是 .dsf 格式</source>
        <translation>錄音輸出檔案必須是 .dsf 格式</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnEngine (录音需要引擎录音支持)</source>
        <translation>錯誤: 未找到 QarnEngine (錄音需要引擎錄音支援)</translation>
    </message>
    <message>
        <source>[DLL 进程内] 录音参数: %1</source>
        <translation>[DLL 處理程序內] 錄音參數: %1</translation>
    </message>
    <message>
        <source>录音命令: %1 %2</source>
        <translation>錄音命令: %1 %2</translation>
    </message>
    <message>
        <source>开始录音 → %1</source>
        <translation>開始錄音 → %1</translation>
    </message>
    <message>
        <source>提示: 停止时发送 &apos;q&apos; 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)</source>
        <translation>提示: 停止時傳送 &apos;q&apos; 讓引擎優雅收尾 (先停止處理 PCM 再寫 DSF)</translation>
    </message>
    <message>
        <source>录音中…</source>
        <translation>錄音中…</translation>
    </message>
    <message>
        <source>录音会话: %1</source>
        <translation>錄音工作階段: %1</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 (录音) — %1</source>
        <translation>錯誤: 無法啟動引擎 (錄音) — %1</translation>
    </message>
    <message>
        <source>停止监听…</source>
        <translation>停止監聽…</translation>
    </message>
    <message>
        <source>当前没有录音任务</source>
        <translation>目前沒有錄音任務</translation>
    </message>
    <message>
        <source>录音引擎已不在运行</source>
        <translation>錄音引擎已不在執行</translation>
    </message>
    <message>
        <source>请求停止录音 (进程内控制通道) — 等引擎写完 DSF 头…</source>
        <translation>請求停止錄音 (處理程序內控制通道) — 等引擎寫完 DSF 頭…</translation>
    </message>
    <message>
        <source>发送 &apos;q&apos; 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…</source>
        <translation>傳送 &apos;q&apos; 至引擎 — 等待優雅收尾 (寫 DSF 後自動退出)…</translation>
    </message>
    <message>
        <source>正在收尾(写 DSF 头)… 完成后监听继续</source>
        <translation>正在收尾(寫 DSF 頭)… 完成後監聽繼續</translation>
    </message>
    <message>
        <source>引擎未在 12s 内退出, 强制终止</source>
        <translation>引擎未在 12s 內退出, 強制終止</translation>
    </message>
    <message>
        <source>这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束</source>
        <translation>這一場錄音還沒收完尾(處理程序內無法強殺) — 等 DSF 頭寫完就會自己結束</translation>
    </message>
    <message>
        <source>录音进程异常退出 (崩溃/被终止)</source>
        <translation>錄音處理程序異常退出 (崩潰/被終止)</translation>
    </message>
    <message>
        <source>录音保存: %1</source>
        <translation>錄音儲存: %1</translation>
    </message>
    <message>
        <source>录音已停止: %1 (按停止时写入的内容, 可直接播放)</source>
        <translation>錄音已停止: %1 (按停止時寫入的內容, 可直接播放)</translation>
    </message>
    <message>
        <source>录音失败, 退出码: %1</source>
        <translation>錄音失敗, 退出碼: %1</translation>
    </message>
    <message>
        <source>监听已停止</source>
        <translation>監聽已停止</translation>
    </message>
    <message>
        <source>录音中已经在监听 — 先停止录音</source>
        <translation>錄音中已經在監聽 — 先停止錄音</translation>
    </message>
    <message>
        <source>监听不可用: 找不到引擎</source>
        <translation>監聽不可用: 找不到引擎</translation>
    </message>
    <message>
        <source>(默认)</source>
        <translation>(預設)</translation>
    </message>
    <message>
        <source>开始监听(不录音): 采集 &apos;%1&apos; → 监听 &apos;%2&apos;%3</source>
        <translation>開始監聽(不錄音): 擷取 &apos;%1&apos; → 監聽 &apos;%2&apos;%3</translation>
    </message>
    <message>
        <source> +伴奏</source>
        <translation> +伴奏</translation>
    </message>
    <message>
        <source>监听起不来: %1</source>
        <translation>監聽起不來: %1</translation>
    </message>
    <message>
        <source>停止监听</source>
        <translation>停止監聽</translation>
    </message>
    <message>
        <source>DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加</source>
        <translation>DSD 直錄的來源是 1-bit 流, 沒有 PCM 樣本可處理 ⇒ 效果與伴奏都無處施加</translation>
    </message>
    <message>
        <source>效果参数下发失败: %1</source>
        <translation>效果參數下發失敗: %1</translation>
    </message>
    <message>
        <source>已下发效果参数(立刻生效): %1</source>
        <translation>已下發效果參數(立刻生效): %1</translation>
    </message>
    <message>
        <source>错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径</source>
        <translation>錯誤: QARN_AI_RECTEST 需要給一個輸出 .dsf 路徑</translation>
    </message>
    <message>
        <source>均衡器: 段表全是 0 dB, 不添加 --eq</source>
        <translation>均衡器: 段表全是 0 dB, 不新增 --eq</translation>
    </message>
    <message>
        <source>注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); 需要 %1 Hz 采集请用 PCM 模式</source>
        <translation>注意: DSD 錄音的擷取率固定用 44.1k/48k 族基頻 ⇒ %1 Hz 會被降到 %2 Hz (DSD 輸出率不變); 需要 %1 Hz 擷取請用 PCM 模式</translation>
    </message>
    <message>
        <source>DSD 直录档: 伴奏不参与(录音是 1-bit 直通)</source>
        <translation>DSD 直錄檔: 伴奏不參與(錄音是 1-bit 直通)</translation>
    </message>
    <message>
        <source>录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关</source>
        <translation>錄音已停止: %1 (可直接播放) — 監聽繼續, 再按「停止監聽」才關</translation>
    </message>
    <message>
        <source>Hz 带宽</source>
        <translation>Hz 頻寬</translation>
    </message>
    <message>
        <source>kHz 带宽</source>
        <translation>kHz 頻寬</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>八度</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>最多 %1 段 (引擎 DUDedeveduz 上限)</source>
        <translation>最多 %1 段 (引擎 DUDedeveduz 上限)</translation>
    </message>
    <message>
        <source>转换进行中, 不能预览</source>
        <translation>轉換進行中, 不能預覽</translation>
    </message>
    <message>
        <source>请先添加文件</source>
        <translation>請先新增檔案</translation>
    </message>
    <message>
        <source>没有可预览的文件</source>
        <translation>沒有可預覽的檔案</translation>
    </message>
    <message>
        <source>AUTORUN 参数不完整</source>
        <translation>AUTORUN 參數不完整</translation>
    </message>
    <message>
        <source>AUTORUN: %1 个输入 → %2</source>
        <translation>AUTORUN: %1 個輸入 → %2</translation>
    </message>
    <message>
        <source>均衡器: %1 行无效 (需中心频率&gt;0) 已被跳过</source>
        <translation>均衡器: %1 行無效 (需中心頻率&gt;0) 已被跳過</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改参数</source>
        <translation>轉換進行中, 不能修改參數</translation>
    </message>
    <message>
        <source>已加载母带预设: %1</source>
        <translation>已載入母帶預設集: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改文件列表</source>
        <translation>轉換進行中, 不能修改檔案清單</translation>
    </message>
    <message>
        <source>从光盘/镜像添加音源</source>
        <translation>從光碟/映像新增音源</translation>
    </message>
    <message>
        <source>光驱 /dev/sr0，或镜像 .iso / .bin / .cue</source>
        <translation>光碟機 /dev/sr0，或映像 .iso / .bin / .cue</translation>
    </message>
    <message>
        <source>光驱…</source>
        <translation>光碟機…</translation>
    </message>
    <message>
        <source>镜像…</source>
        <translation>映像…</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>勾选要转成 DSD 的项（默认全选），确定后加入队列。</source>
        <translation>勾選要轉成 DSD 的項（預設全選），確定後加入佇列。</translation>
    </message>
    <message>
        <source>列出内容</source>
        <translation>列出內容</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>全不選</translation>
    </message>
    <message>
        <source>光驱</source>
        <translation>光碟機</translation>
    </message>
    <message>
        <source>设备路径</source>
        <translation>裝置路徑</translation>
    </message>
    <message>
        <source>选择镜像/镜像索引</source>
        <translation>選擇映像/映像索引</translation>
    </message>
    <message>
        <source>光盘镜像 (*.iso *.bin *.img *.cue *.udf);;所有文件 (*)</source>
        <translation>光碟映像 (*.iso *.bin *.img *.cue *.udf);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 关闭返回码=%1（1=OK、0=Cancel），列表 %2 项</source>
        <translation>光碟/映像對話方塊: 關閉傳回碼=%1（1=OK、0=Cancel），清單 %2 項</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 勾选 %1 项</source>
        <translation>光碟/映像對話方塊: 勾選 %1 項</translation>
    </message>
    <message>
        <source>没有选中项</source>
        <translation>沒有選中項</translation>
    </message>
    <message>
        <source>一个都没勾选，队列保持不变。</source>
        <translation>一個都沒勾選，佇列保持不變。</translation>
    </message>
    <message>
        <source>光盘音源入列: 新增 %1 / 重复 %2 / 收到 %3（列表现有 %4）</source>
        <translation>光碟音源入列: 新增 %1 / 重複 %2 / 收到 %3（清單現有 %4）</translation>
    </message>
    <message>
        <source>已添加 %1 个光盘音源</source>
        <translation>已新增 %1 個光碟音源</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复项</source>
        <translation>已跳過 %1 個重複項</translation>
    </message>
    <message>
        <source>已添加 %1 个文件</source>
        <translation>已新增 %1 個檔案</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复文件</source>
        <translation>已跳過 %1 個重複檔案</translation>
    </message>
    <message>
        <source>镜像: %1</source>
        <translation>映像: %1</translation>
    </message>
    <message>
        <source>CD 第 %1 轨</source>
        <translation>CD 第 %1 軌</translation>
    </message>
    <message>
        <source>CD 整盘</source>
        <translation>整張 CD</translation>
    </message>
    <message>
        <source>DVD-Audio 第 %1 轨</source>
        <translation>DVD-Audio 第 %1 軌</translation>
    </message>
    <message>
        <source>  ◇ 预设: %1</source>
        <translation>  ◇ 預設集: %1</translation>
    </message>
    <message>
        <source>选择输入文件</source>
        <translation>選擇輸入檔案</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;所有文件 (*)</source>
        <translation>音訊檔案 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>目录中没有音频文件</source>
        <translation>資料夾中沒有音訊檔案</translation>
    </message>
    <message>
        <source>停止: 剩余 %1 个文件已跳过</source>
        <translation>停止: 剩餘 %1 個檔案已跳過</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>不是 JSON 对象</source>
        <translation>不是 JSON 物件</translation>
    </message>
    <message>
        <source>逐轨预设《%1》</source>
        <translation>逐軌預設集《%1》</translation>
    </message>
    <message>
        <source>  预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>  預設集含 %1 個本版未支援欄位, 已忽略</translation>
    </message>
    <message>
        <source>✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)</source>
        <translation>✗ 逐軌預設集無法解析, 本檔案改用目前參數: %1 (%2)</translation>
    </message>
    <message>
        <source>✗ 输出文件就是输入文件本身, 不转换: %1</source>
        <translation>✗ 輸出檔案就是輸入檔案本身, 不轉換: %1</translation>
    </message>
    <message>
        <source>✗ 无法创建输出目录: %1</source>
        <translation>✗ 無法建立輸出資料夾: %1</translation>
    </message>
    <message>
        <source>━━━ 转换 %1</source>
        <translation>━━━ 轉換 %1</translation>
    </message>
    <message>
        <source>输出会覆盖队列中的输入文件: %1, 改写到 %2</source>
        <translation>輸出會覆蓋佇列中的輸入檔案: %1, 改寫到 %2</translation>
    </message>
    <message>
        <source>输出重名: %1 已被本批次的另一个文件占用, 改写到 %2</source>
        <translation>輸出重名: %1 已被本批次的另一個檔案佔用, 改寫到 %2</translation>
    </message>
    <message>
        <source>[DLL 进程内] 参数: %1</source>
        <translation>[DLL 處理程序內] 參數: %1</translation>
    </message>
    <message>
        <source>执行: %1 %2</source>
        <translation>執行: %1 %2</translation>
    </message>
    <message>
        <source>转换会话: %1</source>
        <translation>轉換工作階段: %1</translation>
    </message>
    <message>
        <source>子进程(起 CLI)</source>
        <translation>子處理程序(起 CLI)</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 — %1</source>
        <translation>錯誤: 無法啟動引擎 — %1</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (未完成的文件已删除)</source>
        <translation>■ 已停止(強制結束處理程序): %1 (未完成的檔案已刪除)</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)</source>
        <translation>■ 已停止(強制結束處理程序): %1 (檔案保留, 可能不完整)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (未完成的文件已删除)</source>
        <translation>■ 已停止: %1 (未完成的檔案已刪除)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (文件保留, 可能不完整)</source>
        <translation>■ 已停止: %1 (檔案保留, 可能不完整)</translation>
    </message>
    <message>
        <source>✓ %1 完成</source>
        <translation>✓ %1 完成</translation>
    </message>
    <message>
        <source>✗ 退出码: %1</source>
        <translation>✗ 退出碼: %1</translation>
    </message>
    <message>
        <source>✗ %1 异常退出 (崩溃/被终止)</source>
        <translation>✗ %1 異常退出 (崩潰/被終止)</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败</source>
        <translation>
完成: %1 OK, %2 失敗</translation>
    </message>
    <message>
        <source>
全部完成: %1 OK</source>
        <translation>
全部完成: %1 OK</translation>
    </message>
    <message>
        <source>转换已停止</source>
        <translation>轉換已停止</translation>
    </message>
    <message>
        <source>转换 %1 个文件</source>
        <translation>轉換 %1 個檔案</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败</source>
        <translation>轉換 %1 個檔案, %2 個失敗</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>轉換完成</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>開啟輸出資料夾</translation>
    </message>
    <message>
        <source>转换中</source>
        <translation>轉換中</translation>
    </message>
    <message>
        <source>已有转换任务正在进行中, 请等待完成。</source>
        <translation>已有轉換任務正在進行中, 請等待完成。</translation>
    </message>
    <message>
        <source>需要外部解码库</source>
        <translation>需要外部解碼函式庫</translation>
    </message>
    <message>
        <source>这些文件本端不解码，需要外部解码库才能转换：
  %1

请先在上面「外部解码库」选择用户自备的动态库（%2）。
没有它，引擎会以「本端不支持该容器」退出（退出码 -55），不会产生输出。</source>
        <translation>這些檔案本端不解碼，需要外部解碼函式庫才能轉換：
  %1

請先在上面「外部解碼函式庫」選擇使用者自備的動態函式庫（%2）。
沒有它，引擎會以「本端不支援該容器」退出（退出碼 -55），不會產生輸出。</translation>
    </message>
    <message>
        <source>外部解码库的路径不存在：
  %1

请重新选择。</source>
        <translation>外部解碼函式庫的路徑不存在：
  %1

請重新選擇。</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>輸出格式</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM) 的输出必须是 .wav 或 .flac</source>
        <translation>逆向模式 (PDM2PCM) 的輸出必須是 .wav 或 .flac</translation>
    </message>
    <message>
        <source>DXD 输出只支持 .wav / .w64 / .flac (引擎按扩展名认容器)</source>
        <translation>DXD 輸出只支援 .wav / .w64 / .flac (引擎按副檔名認容器)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>错误: DST 压缩仅支持 DFF 格式输出
请把输出格式/扩展名改为 .dff 或禁用 DST 压缩</source>
        <translation>錯誤: DST 壓縮僅支援 DFF 格式輸出
請把輸出格式/副檔名改為 .dff 或停用 DST 壓縮</translation>
    </message>
    <message>
        <source>输出文件必须是 .dsf 或 .dff 格式</source>
        <translation>輸出檔案必須是 .dsf 或 .dff 格式</translation>
    </message>
    <message>
        <source>元数据</source>
        <translation>元資料</translation>
    </message>
    <message>
        <source>输出 .dff 必须填「艺术家」和「标题」两个值
(它们是 DFF 的 COMT 标签; 必填项, 不填不开始转换)</source>
        <translation>輸出 .dff 必須填「藝術家」和「標題」兩個值
(它們是 DFF 的 COMT 標籤; 必填項, 不填不開始轉換)</translation>
    </message>
    <message>
        <source>Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)</source>
        <translation>Taps 必須是偶數且不小於 512 (0 = 用引擎預設值)</translation>
    </message>
    <message>
        <source>过渡带</source>
        <translation>過渡帶</translation>
    </message>
    <message>
        <source>阻带截止必须大于通带截止 (否则过渡带为零/负, 引擎会拒绝)</source>
        <translation>阻帶截止必須大於通帶截止 (否則過渡帶為零/負, 引擎會拒絕)</translation>
    </message>
    <message>
        <source>输入文件</source>
        <translation>輸入檔案</translation>
    </message>
    <message>
        <source>请选择输入文件</source>
        <translation>請選擇輸入檔案</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>无法创建输出目录:
%1</source>
        <translation>無法建立輸出資料夾:
%1</translation>
    </message>
    <message>
        <source>输出文件</source>
        <translation>輸出檔案</translation>
    </message>
    <message>
        <source>请选择输出文件</source>
        <translation>請選擇輸出檔案</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「PDF 报告」开关</source>
        <translation>本底雜訊分析需要勾選 PDF 報告才能生效
請啟用「PDF 報告」開關</translation>
    </message>
    <message>
        <source>启用了均衡器但没有有效频段
请添加至少一个频段 (中心频率 &gt; 0), 或禁用均衡器</source>
        <translation>啟用了均衡器但沒有有效頻段
請新增至少一個頻段 (中心頻率 &gt; 0), 或停用均衡器</translation>
    </message>
    <message>
        <source>引擎缺失</source>
        <translation>引擎缺失</translation>
    </message>
    <message>
        <source>未找到 QarnEngine。请将其放在程序同目录、或加入 PATH,
也可设置环境变量 QARN_ENGINE_BIN 指向其完整路径。</source>
        <translation>未找到 QarnEngine。請將其放在程式同資料夾、或加入 PATH,
也可設定環境變數 QARN_ENGINE_BIN 指向其完整路徑。</translation>
    </message>
    <message>
        <source>引擎日志: %1</source>
        <translation>引擎日誌: %1</translation>
    </message>
    <message>
        <source>(交给引擎默认)</source>
        <translation>(交給引擎預設)</translation>
    </message>
    <message>
        <source>待转换文件: %1 个</source>
        <translation>待轉換檔案: %1 個</translation>
    </message>
    <message>
        <source>输出目录: %1 (命名模板: %2, 格式: %3)</source>
        <translation>輸出資料夾: %1 (命名範本: %2, 格式: %3)</translation>
    </message>
    <message>
        <source>当前没有运行的进程</source>
        <translation>目前沒有執行的處理程序</translation>
    </message>
    <message>
        <source>正在停止转换进程…</source>
        <translation>正在停止轉換處理程序…</translation>
    </message>
    <message>
        <source>终止当前转换进程…</source>
        <translation>終止目前轉換處理程序…</translation>
    </message>
    <message>
        <source>正在通知引擎停止…</source>
        <translation>正在通知引擎停止…</translation>
    </message>
    <message>
        <source>引擎 2 秒内没有确认停止 —— 仍在收尾(可再点一次, 或关闭程序)。</source>
        <translation>引擎 2 秒內沒有確認停止 —— 仍在收尾(可再點一次, 或關閉程式)。</translation>
    </message>
    <message>
        <source>预设管理器</source>
        <translation>預設集管理器</translation>
    </message>
    <message>
        <source>预设为 JSON 文件 (与 GTK 版同目录同键名, 可互读)
写入目录: %1</source>
        <translation>預設集為 JSON 檔案 (與 GTK 版同資料夾同鍵名, 可互讀)
寫入資料夾: %1</translation>
    </message>
    <message>
        <source>加载选中</source>
        <translation>載入所選</translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation>刪除所選</translation>
    </message>
    <message>
        <source>保存当前为…</source>
        <translation>目前設定另存為…</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>無法讀取: %1</translation>
    </message>
    <message>
        <source>预设文件解析失败: %1</source>
        <translation>預設集檔案解析失敗: %1</translation>
    </message>
    <message>
        <source>已加载预设: %1</source>
        <translation>已載入預設集: %1</translation>
    </message>
    <message>
        <source>预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>預設集含 %1 個本版未支援欄位, 已忽略</translation>
    </message>
    <message>
        <source>删除预设</source>
        <translation>刪除預設集</translation>
    </message>
    <message>
        <source>确定删除预设 %1 ?</source>
        <translation>確定刪除預設集 %1 ?</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>刪除失敗: %1</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>预设名称:</source>
        <translation>預設集名稱:</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>儲存失敗: %1</translation>
    </message>
    <message>
        <source>预设 %1 已存在, 覆盖?</source>
        <translation>預設集 %1 已存在, 覆蓋?</translation>
    </message>
    <message>
        <source>已保存预设: %1</source>
        <translation>已儲存預設集: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改预设</source>
        <translation>轉換進行中, 不能修改預設集</translation>
    </message>
    <message>
        <source>转换进行中, 不能改逐轨预设。</source>
        <translation>轉換進行中, 不能改逐軌預設集。</translation>
    </message>
    <message>
        <source>请先添加输入文件</source>
        <translation>請先新增輸入檔案</translation>
    </message>
    <message>
        <source>逐轨预设 (每个文件可各用一套)</source>
        <translation>逐軌預設集 (每個檔案可各用一套)</translation>
    </message>
    <message>
        <source>每行给一个文件挑一套预设; 「(用当前参数)」= 跟随主面板。
预设只换编码/DSP 参数 —— 输出目录/输出格式与标签仍按主面板。</source>
        <translation>每行給一個檔案挑一套預設集; 「(用目前參數)」= 跟隨主面板。
預設集只換編碼/DSP 參數 —— 輸出資料夾/輸出格式與標籤仍按主面板。</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>(用当前参数)</source>
        <translation>(用目前參數)</translation>
    </message>
    <message>
        <source>(预设目录里没有预设 —— 先在上面「母带预设」里保存一套)</source>
        <translation>(預設集資料夾裡沒有預設集 —— 先在上面「母帶預設集」裡儲存一套)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>逐轨预设: 已全部改回「用当前参数」</source>
        <translation>逐軌預設集: 已全部改回「用目前參數」</translation>
    </message>
    <message>
        <source>逐轨预设: %1 个文件各用一套</source>
        <translation>逐軌預設集: %1 個檔案各用一套</translation>
    </message>
    <message>
        <source>名称不能包含 / 或 \</source>
        <translation>名稱不能包含 / 或 \</translation>
    </message>
    <message>
        <source>名称不能是 . 或 ..</source>
        <translation>名稱不能是 . 或 ..</translation>
    </message>
    <message>
        <source> …(此行过长, 已截去 %1 个字符)</source>
        <translation> …(此行過長, 已截去 %1 個字元)</translation>
    </message>
    <message>
        <source>预设有 %1 个均衡频段, 只取前 %2 个 (引擎上限)</source>
        <translation>預設有 %1 個等化頻段, 只取前 %2 個 (引擎上限)</translation>
    </message>
    <message>
        <source>不读取预设: %1
%2</source>
        <translation>不讀取預設: %1
%2</translation>
    </message>
    <message>
        <source>文件过大 (%1 MiB, 上限 %2 MiB)</source>
        <translation>檔案過大 (%1 MiB, 上限 %2 MiB)</translation>
    </message>
    <message>
        <source>切换界面语言会重启程序，正在进行的转换、播放或录音会被停止。
现在切换并重启吗？</source>
        <translation>切換介面語言會重新啟動程式，正在進行的轉換、播放或錄音會被停止。
現在切換並重新啟動嗎？</translation>
    </message>
    <message>
        <source>停止并重启</source>
        <translation>停止並重新啟動</translation>
    </message>
    <message>
        <source>程序关闭: 停止正在进行的转换</source>
        <translation>程式關閉: 停止正在進行的轉換</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但没有写出输出文件: %1</source>
        <translation>✗ 引擎回報成功, 但沒有寫出輸出檔案: %1</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但输出文件是空的: %1</source>
        <translation>✗ 引擎回報成功, 但輸出檔案是空的: %1</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败, %3 已停止</source>
        <translation>
完成: %1 OK, %2 失敗, %3 已停止</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 已停止</source>
        <translation>
完成: %1 OK, %2 已停止</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败, %3 个已停止</source>
        <translation>轉換 %1 個檔案, %2 個失敗, %3 個已停止</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个已停止</source>
        <translation>轉換 %1 個檔案, %2 個已停止</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>预览: %1</source>
        <translation>預覽: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>%1 — %2 Hz / %3 ch, 预览 %4 s (上限 30 s)</source>
        <translation>%1 — %2 Hz / %3 ch, 預覽 %4 s (上限 30 s)</translation>
    </message>
    <message>
        <source>该格式 (%1) 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)</source>
        <translation>該格式 (%1) 預覽待後續 — 目前僅支援 WAV (DSD 解碼屬後續里程碑)</translation>
    </message>
    <message>
        <source>解码失败: %1</source>
        <translation>解碼失敗: %1</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>頻譜</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>光盘/镜像的内容列表过长</source>
        <translation>光碟/映像的內容清單過長</translation>
    </message>
    <message>
        <source>这张盘/镜像里没有可转的音频</source>
        <translation>這張光碟/映像裡沒有可轉的音訊</translation>
    </message>
</context>
<context>
    <name>ReferencesGui</name>
    <message>
        <source>参考标准</source>
        <translation>參考標準</translation>
    </message>
    <message>
        <source>参考标准…</source>
        <translation>參考標準…</translation>
    </message>
    <message>
        <source>产品参照的公开标准与文献</source>
        <translation>產品參照的公開標準與文獻</translation>
    </message>
</context>
<context>
    <name>ThirdPartyGui</name>
    <message>
        <source>源码许可</source>
        <translation>原始碼許可</translation>
    </message>
</context>
<context>
    <name>UiLangRow</name>
    <message>
        <source>语言</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>界面语言。切换后程序会重启一次以便整套界面换语言。</source>
        <translation>介面語言。切換後程式會重啟一次以便整套介面換語言。</translation>
    </message>
    <message>
        <source>界面语言已切换，程序将自动重启一次以生效。</source>
        <translation>介面語言已切換，程式將自動重啟一次以生效。</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>无法获取更新清单: %1</source>
        <translation>無法取得更新清單: %1</translation>
    </message>
    <message>
        <source>更新清单格式不对 (%1)</source>
        <translation>更新清單格式不對 (%1)</translation>
    </message>
    <message>
        <source>更新清单里没有版本号</source>
        <translation>更新清單裡沒有版本號</translation>
    </message>
    <message>
        <source>清单里没有适用于本机 (%1) 的更新载荷</source>
        <translation>清單裡沒有適用於本機 (%1) 的更新載荷</translation>
    </message>
    <message>
        <source>清单里既没有覆盖载荷也没有安装包</source>
        <translation>清單裡既沒有覆蓋載荷也沒有安裝程式</translation>
    </message>
    <message>
        <source>下载失败: %1</source>
        <translation>下載失敗: %1</translation>
    </message>
    <message>
        <source>无法写入临时文件: %1</source>
        <translation>無法寫入暫存檔案: %1</translation>
    </message>
    <message>
        <source>无法读取下载的文件: %1</source>
        <translation>無法讀取下載的檔案: %1</translation>
    </message>
    <message>
        <source>计算校验和失败: %1</source>
        <translation>計算檢查碼失敗: %1</translation>
    </message>
    <message>
        <source>校验和不匹配, 已丢弃 (期望 %1, 实际 %2)</source>
        <translation>檢查碼不匹配, 已丟棄 (期望 %1, 實際 %2)</translation>
    </message>
    <message>
        <source>下载文件大小不符 (期望 %1 字节, 实际 %2)</source>
        <translation>下載檔案大小不符 (期望 %1 位元組, 實際 %2)</translation>
    </message>
    <message>
        <source>覆盖载荷不可用 (%1)，改用安装包</source>
        <translation>覆蓋載荷不可用 (%1)，改用安裝程式</translation>
    </message>
    <message>
        <source>没有可用的更新载荷</source>
        <translation>沒有可用的更新載荷</translation>
    </message>
    <message>
        <source>无法写更新脚本: %1</source>
        <translation>無法寫更新指令碼: %1</translation>
    </message>
    <message>
        <source>提权启动更新失败 (错误码 %1)。载荷已下载并校验通过, 可手动更新:</source>
        <translation>以管理員權限啟動更新失敗 (錯誤碼 %1)。載荷已下載並驗證通過, 可手動更新:</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。</source>
        <translation>更新已下載並驗證通過。程式將退出, 由系統完成更新後自動重新啟動。</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。

更新需要管理员权限：如果系统弹出&quot;用户账户控制&quot;窗口，请点&quot;是&quot;。
程序现在退出，更新完成后会自动重新启动。</source>
        <translation>更新已下載並驗證通過。

更新需要管理員權限：如果系統彈出&quot;使用者帳戶控制&quot;視窗，請點&quot;是&quot;。
程式現在退出，更新完成後會自動重新啟動。</translation>
    </message>
    <message>
        <source>没有配置更新地址</source>
        <translation>沒有設定更新位址</translation>
    </message>
    <message>
        <source>只接受 HTTPS 地址</source>
        <translation>只接受 HTTPS 位址</translation>
    </message>
    <message>
        <source>重定向到不安全的地址, 已拒绝</source>
        <translation>重新導向到不安全的位址, 已拒絕</translation>
    </message>
    <message>
        <source>更新清单太大 (超过 %1 字节)</source>
        <translation>更新清單太大 (超過 %1 位元組)</translation>
    </message>
    <message>
        <source>找不到更新脚本需要的程序: %1。载荷已下载并校验通过, 可手动更新:</source>
        <translation>找不到更新指令碼需要的程式: %1。載荷已下載並校驗通過, 可手動更新:</translation>
    </message>
    <message>
        <source>服务器在 %1 秒内没有响应</source>
        <translation>伺服器在 %1 秒內沒有回應</translation>
    </message>
</context>
<context>
    <name>UpdateUi</name>
    <message>
        <source>检查更新</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>已是最新版本 (%1)。服务器上的最新版本为 %2。</source>
        <translation>已是最新版本 (%1)。伺服器上的最新版本為 %2。</translation>
    </message>
    <message>
        <source>检查更新失败：</source>
        <translation>檢查更新失敗：</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>正在下載更新…</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>下載更新</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>程序现在退出。</source>
        <translation>程式現在退出。</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>发现新版本 %1（当前 %2）。</source>
        <translation>發現新版本 %1（目前 %2）。</translation>
    </message>
    <message>
        <source>发布日期：%1</source>
        <translation>發布日期：%1</translation>
    </message>
    <message>
        <source>更新说明：%1</source>
        <translation>更新說明：%1</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>發現新版本</translation>
    </message>
    <message>
        <source>下载并更新</source>
        <translation>下載並更新</translation>
    </message>
    <message>
        <source>打开下载页</source>
        <translation>開啟下載頁面</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>正在檢查更新…</translation>
    </message>
</context>
</TS>
