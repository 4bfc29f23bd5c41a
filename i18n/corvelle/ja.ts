<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>EngineSession</name>
    <message>
        <source>已有进程内任务在运行, 本任务改用子进程: %1</source>
        <translation>プロセス内のジョブが既に実行中のため、このジョブは子プロセスで実行します: %1</translation>
    </message>
    <message>
        <source>已有进程内任务在运行, 且找不到可用的子进程程序</source>
        <translation>プロセス内のジョブが既に実行中で、子プロセス用のプログラムも見つかりません</translation>
    </message>
    <message>
        <source>进程内会话起不来 (rc=%1)</source>
        <translation>プロセス内セッションを開始できません (rc=%1)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(引擎没有返回内容)</source>
        <translation>(エンジンから何も返りませんでした)</translation>
    </message>
    <message>
        <source>正在取值… (库内直调, 不启动外部程序)
</source>
        <translation>取得中… (ライブラリ内で直接呼び出し、外部プログラムは起動しません)
</translation>
    </message>
    <message>
        <source>关于 / 诊断</source>
        <translation>バージョン情報 / 診断</translation>
    </message>
    <message>
        <source>进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>プロセス内 (qarn_engine_core を直接呼び出し、QarnEngine.exe は起動しません)</translation>
    </message>
    <message>
        <source>独立进程 (启动 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)</source>
        <translation>別プロセス (QarnEngine.exe を起動。QARN_GUI_INPROC=0 で指定)</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具
运行方式: %1
下面的查询都直接在库内完成, 不启动任何外部程序; 结果是异步回来的, 点完可以继续操作界面。</source>
        <translation>Corvelle — オーディオ変換ツール
実行方式: %1
以下の照会はすべてライブラリ内で完結し、外部プログラムは起動しません。結果は非同期で返るため、クリック後もそのまま画面を操作できます。</translation>
    </message>
    <message>
        <source>点下面任一按钮看引擎的回答</source>
        <translation>下のいずれかのボタンをクリックすると、エンジンの応答を表示します</translation>
    </message>
    <message>
        <source>引擎版本 (--version)</source>
        <translation>エンジン バージョン (--version)</translation>
    </message>
    <message>
        <source>列出音频设备 (--list-devices)</source>
        <translation>オーディオ デバイス一覧 (--list-devices)</translation>
    </message>
    <message>
        <source>命令行帮助 (在线文档)</source>
        <translation>コマンドライン ヘルプ (オンライン文書)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>変換開始</translation>
    </message>
    <message>
        <source>── 引擎日志 (末尾 %1 行): %2 ──</source>
        <translation>── エンジン ログ (末尾 %1 行): %2 ──</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具</source>
        <translation>Corvelle — オーディオ変換ツール</translation>
    </message>
    <message>
        <source>参数保存位置: %1</source>
        <translation>設定の保存先: %1</translation>
    </message>
    <message>
        <source>引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>エンジン コア: プロセス内 (qarn_engine_core を直接呼び出し、QarnEngine.exe は起動しません)</translation>
    </message>
    <message>
        <source>找到 QarnEngine (音频转换引擎): %1</source>
        <translation>QarnEngine (オーディオ変換エンジン) を検出: %1</translation>
    </message>
    <message>
        <source>警告: 未找到 QarnEngine — 转换功能不可用。请将其放在程序同目录、或加入 PATH。</source>
        <translation>警告: QarnEngine が見つかりません — 変換機能は使用できません。本プログラムと同じフォルダーに置くか、PATH に追加してください。</translation>
    </message>
    <message>
        <source>未找到 QarnEngine</source>
        <translation>QarnEngine が見つかりません</translation>
    </message>
    <message>
        <source>基本参数</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>均衡器</source>
        <translation>イコライザー</translation>
    </message>
    <message>
        <source>空间与音调</source>
        <translation>空間・トーン</translation>
    </message>
    <message>
        <source>声道</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>添加文件…</source>
        <translation>ファイル追加…</translation>
    </message>
    <message>
        <source>添加目录…</source>
        <translation>フォルダー追加…</translation>
    </message>
    <message>
        <source>添加光盘/镜像…</source>
        <translation>ディスク…</translation>
    </message>
    <message>
        <source>从音频 CD（光驱，或 .bin/.cue 镜像）或数据盘镜像（含 WAV/AIFF/FLAC 的 .iso）取音频
DSD 通路与普通文件完全相同（引擎用同样的读取器）</source>
        <translation>オーディオ CD (ドライブ、または .bin/.cue イメージ) やデータ ディスクのイメージ (WAV/AIFF/FLAC を含む .iso) から音声を取り込みます
DSD の処理経路は通常のファイルとまったく同じです (エンジンは同じリーダーを使用)</translation>
    </message>
    <message>
        <source>移除选中</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>全クリア</translation>
    </message>
    <message>
        <source>波形/频谱预览…</source>
        <translation>プレビュー…</translation>
    </message>
    <message>
        <source>逐轨预设…</source>
        <translation>曲別設定…</translation>
    </message>
    <message>
        <source>给队列里的每个文件单独指定预设
预设只改编码/DSP 参数；输出目录/格式和标签仍取自面板</source>
        <translation>キュー内の各ファイルに個別のプリセットを指定します
プリセットが変えるのはエンコード/DSP パラメーターのみで、出力フォルダー/形式とタグはパネルの設定を使います</translation>
    </message>
    <message>
        <source>0 个文件</source>
        <translation>0 件</translation>
    </message>
    <message>
        <source>支持拖入音频文件或文件夹</source>
        <translation>オーディオ ファイルやフォルダーをここにドロップできます</translation>
    </message>
    <message>
        <source>输出文件:</source>
        <translation>出力ファイル:</translation>
    </message>
    <message>
        <source>输出 .dsf / .dff 文件</source>
        <translation>出力する .dsf / .dff ファイル</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>外部解码库:</source>
        <translation>外部デコーダー:</translation>
    </message>
    <message>
        <source>未设置（m4a/AAC/MP3/DTS/APE 需要它才能转换；%1）</source>
        <translation>未設定 (m4a/AAC/MP3/DTS/APE の変換に必要です。%1)</translation>
    </message>
    <message>
        <source>由你自行提供的解码库（插件 ABI 或裸 ffmpeg）。本程序不捆绑、也不链接任何第三方解码器；
选定后，每次转换都带 -ext-decoder &lt;路径&gt; 运行。</source>
        <translation>ユーザー自身が用意するデコーダー ライブラリ (プラグイン ABI または素の ffmpeg)。本プログラムはサードパーティ製デコーダーを同梱もリンクもしません。
選択すると、毎回の変換で -ext-decoder &lt;パス&gt; を付けて実行します。</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>输出目录:</source>
        <translation>出力フォルダー:</translation>
    </message>
    <message>
        <source>留空 = 用上面的输出文件; 填了就按命名模板给每个输入算输出文件名</source>
        <translation>空欄 = 上の出力ファイルを使用。指定すると命名テンプレートで各入力の出力ファイル名を決めます</translation>
    </message>
    <message>
        <source>批量输出: 所有输入写进这个目录, 文件名由下面的命名模板算</source>
        <translation>一括出力: すべての入力をこのフォルダーに書き出し、ファイル名は下の命名テンプレートで決めます</translation>
    </message>
    <message>
        <source>浏览目录…</source>
        <translation>フォルダーを参照…</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source>输出目录模式下每个文件的扩展名 (引擎按扩展名认格式)</source>
        <translation>出力フォルダー モードでの各ファイルの拡張子 (エンジンは拡張子で形式を判断)</translation>
    </message>
    <message>
        <source>命名模板:</source>
        <translation>命名テンプレート:</translation>
    </message>
    <message>
        <source>变量: {input} 输入文件名  {ext} 输出格式  {track} / {track:02} 队列序号  {artist} {title} 界面字段
留空 = {input}; 没有值的变量退回输入文件名; 模板里可以带子目录</source>
        <translation>変数: {input} 入力ファイル名  {ext} 出力形式  {track} / {track:02} キュー番号  {artist} {title} 画面の入力欄
空欄 = {input}。値のない変数は入力ファイル名になります。テンプレートにはサブフォルダーも含められます</translation>
    </message>
    <message>
        <source>艺术家:</source>
        <translation>アーティスト:</translation>
    </message>
    <message>
        <source>标签: DFF→COMT, DSF→ID3</source>
        <translation>タグ: DFF→COMT, DSF→ID3</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>专辑:</source>
        <translation>アルバム:</translation>
    </message>
    <message>
        <source>流派:</source>
        <translation>ジャンル:</translation>
    </message>
    <message>
        <source>年份:</source>
        <translation>年:</translation>
    </message>
    <message>
        <source>0 = 不写曲目号 (引擎只接受 1..998)</source>
        <translation>0 = トラック番号を書き込まない (エンジンが受け付けるのは 1..998 のみ)</translation>
    </message>
    <message>
        <source>曲目号:</source>
        <translation>トラック番号:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>写入标签的说明文字</source>
        <translation>タグに書き込む説明文</translation>
    </message>
    <message>
        <source>从输入文件读取标签</source>
        <translation>入力ファイルからタグを読み込む</translation>
    </message>
    <message>
        <source>传 --metadata-from-input: 输入文件自带的标签填补上面留空的字段
(上面填了的值优先, 绝不会被覆盖)</source>
        <translation>--metadata-from-input を渡します: 入力ファイルのタグで上の空欄を補います
(上で入力した値が優先され、上書きされることはありません)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>ログをクリア</translation>
    </message>
    <message>
        <source>详细日志 (--verbose)</source>
        <translation>詳細ログ (--verbose)</translation>
    </message>
    <message>
        <source>给引擎加 --verbose: 日志从约 81 行增加到约 163 行 (实测)
(--quiet 实测只少 1 行, 所以不提供)</source>
        <translation>エンジンに --verbose を付けます: ログが約 81 行から約 163 行に増えます (実測)
(--quiet は実測で 1 行減るだけのため、用意していません)</translation>
    </message>
    <message>
        <source>保留引擎日志（退出不删）</source>
        <translation>エンジン ログを保持</translation>
    </message>
    <message>
        <source>关（默认）：引擎日志写在系统临时目录里的一次性目录中，退出即清；
开：写到 %1 下并保留，便于把日志发给厂商排障。</source>
        <translation>オフ (既定): エンジン ログはシステムの一時フォルダー内の使い捨てフォルダーに書かれ、終了時に消去されます。
オン: %1 の下に書き出して保持するので、トラブル対応のためにログをメーカーへ送れます。</translation>
    </message>
    <message>
        <source>关于/诊断…</source>
        <translation>バージョン情報/診断…</translation>
    </message>
    <message>
        <source>看引擎版本 / 列音频设备 / 显示引擎帮助</source>
        <translation>エンジンのバージョン / オーディオ デバイス一覧 / エンジンのヘルプを表示</translation>
    </message>
    <message>
        <source>源码许可…</source>
        <translation>ライセンス…</translation>
    </message>
    <message>
        <source>第三方组件与开源许可清单</source>
        <translation>サードパーティ コンポーネントとオープンソース ライセンスの一覧</translation>
    </message>
    <message>
        <source>子进程: QarnEngine</source>
        <translation>子プロセス: QarnEngine</translation>
    </message>
    <message>
        <source>本界面通过 QProcess 调用同目录/环境变量指定的 QarnEngine</source>
        <translation>この画面は QProcess 経由で、同じフォルダーまたは環境変数で指定された QarnEngine を呼び出します</translation>
    </message>
    <message>
        <source>选择外部解码库</source>
        <translation>外部デコーダー ライブラリを選択</translation>
    </message>
    <message>
        <source>动态库 (%1);;所有文件 (*)</source>
        <translation>共有ライブラリ (%1);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>四声道模式: 重置声道数已自动设为 4</source>
        <translation>4 チャンネル モード: リセット後のチャンネル数を自動的に 4 にしました</translation>
    </message>
    <message>
        <source>噪声本底分析</source>
        <translation>ノイズフロア解析</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「添加 PDF 报告」</source>
        <translation>ノイズフロア解析は PDF レポートにチェックを入れたときのみ有効です
「PDF レポートを追加」を有効にしてください</translation>
    </message>
    <message>
        <source>启用均衡器 (--eq 频段 f,g,bw{单位})</source>
        <translation>イコライザー有効 (--eq バンド f,g,bw{単位})</translation>
    </message>
    <message>
        <source>禁用均衡器</source>
        <translation>イコライザー無効</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf &lt;mono|ms|stereo&gt;)</source>
        <translation>HRTF 空間オーディオ有効 (--hrtf &lt;mono|ms|stereo&gt;)</translation>
    </message>
    <message>
        <source>禁用 HRTF 空间音频</source>
        <translation>HRTF 空間オーディオ無効</translation>
    </message>
    <message>
        <source>启用环绕 (--surround delayMs mix side balance)</source>
        <translation>サラウンド有効 (--surround delayMs mix side balance)</translation>
    </message>
    <message>
        <source>禁用环绕</source>
        <translation>サラウンド無効</translation>
    </message>
    <message>
        <source>启用 DSRE (--dsre mix)</source>
        <translation>DSRE 有効 (--dsre mix)</translation>
    </message>
    <message>
        <source>禁用 DSRE</source>
        <translation>DSRE 無効</translation>
    </message>
    <message>
        <source>启用混响 (--reverb 潮湿,过滤,淡入淡出,预延时,预延时混合,大小,混合比)</source>
        <translation>リバーブ有効 (--reverb ウェット,フィルター,フェード,プリディレイ,プリディレイ ミックス,サイズ,ミックス)</translation>
    </message>
    <message>
        <source>禁用混响</source>
        <translation>リバーブ無効</translation>
    </message>
    <message>
        <source>%1 个文件</source>
        <translation>%1 件</translation>
    </message>
    <message>
        <source>DST 压缩</source>
        <translation>DST 圧縮</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出格式将自动更改为 DFF</source>
        <translation>DST 圧縮は DFF 形式のみ対応しています
出力形式を自動的に DFF に変更します</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出文件将自动更改为 DFF 格式</source>
        <translation>DST 圧縮は DFF 形式のみ対応しています
出力ファイルを自動的に DFF 形式に変更します</translation>
    </message>
    <message>
        <source>启用 DST 压缩模式</source>
        <translation>DST 圧縮モード有効</translation>
    </message>
    <message>
        <source>禁用 DST 压缩模式</source>
        <translation>DST 圧縮モード無効</translation>
    </message>
    <message>
        <source>PCM 音频 (*.wav *.w64 *.flac);;所有文件 (*)</source>
        <translation>PCM オーディオ (*.wav *.w64 *.flac);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>DSDIFF (*.dff);;DSD Stream (*.dsf);;所有文件 (*)</source>
        <translation>DSDIFF (*.dff);;DSD Stream (*.dsf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>选择输出文件</source>
        <translation>出力ファイルを選択</translation>
    </message>
    <message>
        <source>设置输出文件: %1</source>
        <translation>出力ファイルを設定: %1</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>选择伴奏文件</source>
        <translation>伴奏ファイルを選択</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有文件 (*)</source>
        <translation>オーディオ ファイル (*.wav *.flac *.aiff *.aif *.tta *.wv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>DSD 采样率:</source>
        <translation>DSD サンプルレート:</translation>
    </message>
    <message>
        <source>输出基频</source>
        <translation>出力ベースレート</translation>
    </message>
    <message>
        <source>自动 (跟随输入)</source>
        <translation>自動 (入力に従う)</translation>
    </message>
    <message>
        <source>44.1 kHz 族</source>
        <translation>44.1 kHz 系</translation>
    </message>
    <message>
        <source>48 kHz 族</source>
        <translation>48 kHz 系</translation>
    </message>
    <message>
        <source>目标 DSD 族 = 基频 × 过采样倍数。44.1k 族 → 2.8224 / 5.6448 / 11.2896 MHz;
48k 族 → 3.072 / 6.144 / 12.288 MHz。多数 DAC 只接受 44.1k 族 —— 选 48k 前先确认设备。
自动 = 不转换 (44.1k 的输入仍留在 44.1k 族)。</source>
        <translation>目標の DSD 系列 = ベースレート × オーバーサンプリング倍率。44.1k 系 → 2.8224 / 5.6448 / 11.2896 MHz。
48k 系 → 3.072 / 6.144 / 12.288 MHz。多くの DAC は 44.1k 系のみ対応です — 48k を選ぶ前にデバイスを確認してください。
自動 = 変換しない (44.1k の入力は 44.1k 系のまま)。</translation>
    </message>
    <message>
        <source>Taps 数 (0=引擎默认):</source>
        <translation>タップ数 (0=既定):</translation>
    </message>
    <message>
        <source>0=自动</source>
        <translation>0=自動</translation>
    </message>
    <message>
        <source>0 = 自动: Remez 时引擎在 512-2048 之间选 (收敛包络以内); 窗口法时按采样率取 2 的幂 (DSD64=8192)。给 Remez 显式指定很大的 taps (如 8192) 会不收敛, 错误会如实报告。</source>
        <translation>0 = 自動: Remez ではエンジンが 512-2048 から選びます (収束範囲内)。窓関数法ではサンプルレートに応じて 2 のべき乗を使います (DSD64=8192)。Remez に大きなタップ数 (8192 など) を明示すると収束せず、そのままエラーとして報告されます。</translation>
    </message>
    <message>
        <source>调制器:</source>
        <translation>変調器:</translation>
    </message>
    <message>
        <source>单环 (NS, --order 9)</source>
        <translation>単一ループ (NS, --order 9)</translation>
    </message>
    <message>
        <source>单环: 传 --order 9 (旧默认); 实测带内比 SOS-EF NS15 高 11.4 dB</source>
        <translation>単一ループ: --order 9 を渡します (旧既定)。実測では帯域内ノイズが SOS-EF NS15 より 11.4 dB 高くなります</translation>
    </message>
    <message>
        <source>SOS cascade + error feedback, NS15 profile (引擎默认): 实测带内噪声比单环 NS9 低 11.4 dB</source>
        <translation>SOS cascade + error feedback, NS15 profile (エンジン既定): 実測では帯域内ノイズが単一ループ NS9 より 11.4 dB 低くなります</translation>
    </message>
    <message>
        <source>CIFB 单环 9 阶: 探针 −162.7 dBFS, 但拓扑脆弱 —— 到 −6 dBFS 会退化到约 −31; 满幅素材请用 CRFB 或默认的 SOS-EF</source>
        <translation>CIFB 単一ループ 9 次: プローブ −162.7 dBFS ですが、トポロジーが脆弱です — −6 dBFS で約 −31 まで劣化します。フルスケールの素材には CRFB か既定の SOS-EF を使ってください</translation>
    </message>
    <message>
        <source>CRFB (9 阶)</source>
        <translation>CRFB (9 次)</translation>
    </message>
    <message>
        <source>CRFB 单环 9 阶: 探针 −162.9 dBFS, −6 dBFS 时仍有 −161.8 (不像 CIFB 那样崩溃); 满幅素材的首选。命令行还可用 5/7/9/11 阶</source>
        <translation>CRFB 単一ループ 9 次: プローブ −162.9 dBFS、−6 dBFS でも −161.8 を維持 (CIFB のように崩れません)。フルスケール素材に最適です。コマンドラインでは 5/7/9/11 次も使えます</translation>
    </message>
    <message>
        <source>Chebyshev 多项式压缩 (可与 MASH 叠加)</source>
        <translation>Chebyshev 多項式圧縮 (MASH と併用可)</translation>
    </message>
    <message>
        <source>母带预设:</source>
        <translation>マスタリング:</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>古典: DSD-256, 131072 taps, 高带宽</source>
        <translation>クラシック: DSD-256, 131072 taps, 広帯域</translation>
    </message>
    <message>
        <source>流行</source>
        <translation>ポップス</translation>
    </message>
    <message>
        <source>流行: DSD-128, 65536 taps</source>
        <translation>ポップス: DSD-128, 65536 taps</translation>
    </message>
    <message>
        <source>爵士</source>
        <translation>ジャズ</translation>
    </message>
    <message>
        <source>爵士: DSD-128, 65536 taps</source>
        <translation>ジャズ: DSD-128, 65536 taps</translation>
    </message>
    <message>
        <source>预设管理器…</source>
        <translation>プリセット管理…</translation>
    </message>
    <message>
        <source>DST 压缩 (仅 .dff 输出)</source>
        <translation>DST 圧縮 (.dff 出力のみ)</translation>
    </message>
    <message>
        <source>DXD 输出 (高解析 PCM)</source>
        <translation>DXD 出力 (ハイレゾ PCM)</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM)</source>
        <translation>逆変換モード (PDM2PCM)</translation>
    </message>
    <message>
        <source>输入 DSD(DSF/DFF), 输出 PCM/WAV —— 与 PCM→PDM 无关</source>
        <translation>DSD (DSF/DFF) を入力し PCM/WAV を出力 — PCM→PDM とは無関係</translation>
    </message>
    <message>
        <source>DST 压缩等级 (0=关闭):</source>
        <translation>DST レベル (0=オフ):</translation>
    </message>
    <message>
        <source>高带宽模式</source>
        <translation>広帯域モード</translation>
    </message>
    <message>
        <source>OpenCL 加速 (GPU)</source>
        <translation>OpenCL アクセラレーション (GPU)</translation>
    </message>
    <message>
        <source>CUDA 加速 (GPU, NVIDIA)</source>
        <translation>CUDA アクセラレーション (GPU, NVIDIA)</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 CUDA 支持</source>
        <translation>現在のエンジン ビルドは CUDA 対応なしでコンパイルされています</translation>
    </message>
    <message>
        <source>添加 PDF 报告</source>
        <translation>PDF レポートを追加</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 PDF 报告 (需要 rsvg+cairo)</source>
        <translation>現在のエンジン ビルドは PDF レポート非対応です (rsvg+cairo が必要)</translation>
    </message>
    <message>
        <source>分析报告 (--report)</source>
        <translation>解析レポート (--report)</translation>
    </message>
    <message>
        <source>噪声本底分析 (需 PDF 报告)</source>
        <translation>ノイズフロア解析 (PDF レポートが必要)</translation>
    </message>
    <message>
        <source>降噪: 关</source>
        <translation>ノイズ除去: オフ</translation>
    </message>
    <message>
        <source>降噪: 轻 (-12dB 地板, 最保真)</source>
        <translation>ノイズ除去: 弱 (-12dB フロア、最も忠実)</translation>
    </message>
    <message>
        <source>降噪: 标准 (-18dB 地板)</source>
        <translation>ノイズ除去: 標準 (-18dB フロア)</translation>
    </message>
    <message>
        <source>降噪: 强 (感知加权地板, 最深)</source>
        <translation>ノイズ除去: 強 (聴感補正フロア、最も深い)</translation>
    </message>
    <message>
        <source>保留乐器泛音 (降噪时保住泛音与泛音列)</source>
        <translation>楽器の倍音を保持 (ノイズ除去時に倍音と倍音列を守る)</translation>
    </message>
    <message>
        <source>与播放器同一个开关。开: 双层保护 (谱峰 + 基频), 峰与峰之间的嘶声照样降; 关 (默认) = 旧行为, 泛音和嘶声一起被削掉。</source>
        <translation>プレーヤーと共通のスイッチです。オン: 二重の保護 (スペクトル ピーク + 基本周波数) を行い、ピーク間のヒスノイズは通常どおり除去します。オフ (既定) = 従来の動作で、倍音もヒスノイズと一緒に削られます。</translation>
    </message>
    <message>
        <source>只改 PDF 报告, 音频码流不动 (实测: 开不开 dsf 逐字节相同); 另在 PDF 旁写一份机器可读的 JSON (轮廓 / 驱动余量 / 文件指纹)</source>
        <translation>変わるのは PDF レポートのみで、オーディオ ビットストリームは変わりません (実測: オン/オフで dsf はバイト単位で同一)。さらに PDF の横に機械可読な JSON (プロファイル / ドライブ余裕 / ファイル指紋) を書き出します</translation>
    </message>
    <message>
        <source>报告里加峰值 (--peak)</source>
        <translation>レポートにピーク値を追加 (--peak)</translation>
    </message>
    <message>
        <source>报告里加 RMS (--rms)</source>
        <translation>レポートに RMS を追加 (--rms)</translation>
    </message>
    <message>
        <source>报告里不要动态范围一节 (--no-dynamic-range)</source>
        <translation>レポートからダイナミックレンジの節を除外 (--no-dynamic-range)</translation>
    </message>
    <message>
        <source>预计 %1 MHz（DSD%2 · %3k 族）</source>
        <translation>推定 %1 MHz (DSD%2 · %3k 系)</translation>
    </message>
    <message>
        <source>预计 %1 / %2 MHz（44.1k / 48k 源）</source>
        <translation>推定 %1 / %2 MHz (44.1k / 48k ソース)</translation>
    </message>
    <message>
        <source>强制原始声道数</source>
        <translation>元のチャンネル数を強制</translation>
    </message>
    <message>
        <source>重置声道数 (0=不动):</source>
        <translation>チャンネル数リセット (0=変更なし):</translation>
    </message>
    <message>
        <source>四声道模式 (需重置声道数=4)</source>
        <translation>4 チャンネル モード (リセット数=4 が必要)</translation>
    </message>
    <message>
        <source>添加环绕声道</source>
        <translation>サラウンド チャンネルを追加</translation>
    </message>
    <message>
        <source>声道交换</source>
        <translation>チャンネル入れ替え</translation>
    </message>
    <message>
        <source>启用均衡器 (EQ)</source>
        <translation>イコライザーを有効化 (EQ)</translation>
    </message>
    <message>
        <source>添加频段</source>
        <translation>バンドを追加</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>中心频率 (Hz)</source>
        <translation>中心周波数 (Hz)</translation>
    </message>
    <message>
        <source>增益 (dB)</source>
        <translation>ゲイン (dB)</translation>
    </message>
    <message>
        <source>带宽</source>
        <translation>帯域幅</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>预览按 44.1 kHz 估算 — 引擎槽位: 首段低架, 满 10 段时末段高架</source>
        <translation>プレビューは 44.1 kHz で推定 — エンジンのスロット: 最初のバンドはローシェルフ、10 バンドのときのみ最後がハイシェルフ</translation>
    </message>
    <message>
        <source>算法:</source>
        <translation>アルゴリズム:</translation>
    </message>
    <message>
        <source>窗口法 (Window Method)</source>
        <translation>窓関数法 (Window Method)</translation>
    </message>
    <message>
        <source>最小相位 (Min-Phase)</source>
        <translation>最小位相 (Min-Phase)</translation>
    </message>
    <message>
        <source>滤波类型:</source>
        <translation>フィルター タイプ:</translation>
    </message>
    <message>
        <source>应用预失真处理</source>
        <translation>プリディストーション処理を適用</translation>
    </message>
    <message>
        <source>窗口法参数</source>
        <translation>窓関数法のパラメーター</translation>
    </message>
    <message>
        <source>窗口类型:</source>
        <translation>窓関数:</translation>
    </message>
    <message>
        <source>Remez 算法参数</source>
        <translation>Remez アルゴリズムのパラメーター</translation>
    </message>
    <message>
        <source>最大迭代次数:</source>
        <translation>最大反復回数:</translation>
    </message>
    <message>
        <source>网格密度:</source>
        <translation>グリッド密度:</translation>
    </message>
    <message>
        <source>停止带衰减 (A_stop)</source>
        <translation>阻止域減衰量 (A_stop)</translation>
    </message>
    <message>
        <source>停止带衰减 (dB):</source>
        <translation>阻止域減衰量 (dB):</translation>
    </message>
    <message>
        <source>0=不发</source>
        <translation>0=送らない</translation>
    </message>
    <message>
        <source>发送 --stopgain-alpha (dB): 窗口法 (Kaiser/taps 估算) 与 Remez 模式 (权重与 taps 估算) 共用; 权重上限 180 dB。
0 = 不发: 引擎按采样率/位深自己选。</source>
        <translation>--stopgain-alpha (dB) を送ります: 窓関数法 (Kaiser/タップ数の推定) と Remez モード (重みとタップ数の推定) で共用。重みの上限は 180 dB。
0 = 送らない: エンジンがサンプルレート/ビット深度から自動で選びます。</translation>
    </message>
    <message>
        <source>过渡带 (截止频率)</source>
        <translation>遷移帯域 (カットオフ周波数)</translation>
    </message>
    <message>
        <source>通带截止 (Hz):</source>
        <translation>通過域カットオフ (Hz):</translation>
    </message>
    <message>
        <source>发送 --passband-cutoff (Hz): 通带上沿。0 = 自动 (窗口法: 22050 Hz)。过渡带越窄需要的 taps 越多; 不够时引擎会如实报告。</source>
        <translation>--passband-cutoff (Hz) を送ります: 通過域の上端。0 = 自動 (窓関数法: 22050 Hz)。遷移帯域が狭いほど多くのタップが必要です。足りない場合はエンジンがそのまま報告します。</translation>
    </message>
    <message>
        <source>阻带截止 (Hz):</source>
        <translation>阻止域カットオフ (Hz):</translation>
    </message>
    <message>
        <source>发送 --stopband-cutoff (Hz): 阻带下沿 (必须高于通带截止)。0 = 自动 (窗口法: 通带+100 Hz; Remez: 通带+4096 Hz)。</source>
        <translation>--stopband-cutoff (Hz) を送ります: 阻止域の下端 (通過域カットオフより高くする必要があります)。0 = 自動 (窓関数法: 通過域+100 Hz、Remez: 通過域+4096 Hz)。</translation>
    </message>
    <message>
        <source>增益 (ABS)</source>
        <translation>ゲイン (ABS)</translation>
    </message>
    <message>
        <source>绝对值增益:</source>
        <translation>絶対ゲイン:</translation>
    </message>
    <message>
        <source>输入绝对增益: 乘在整条 DSD 链上。0 = 自动 (−5.585 dB: 把 PCM 0 dBFS 校准到 SACD 0 dB 参考 = 一半调制深度)。推到 −5.5 dB 以上先碰到链首的限幅器 (上限 0.58 = −4.73 dBFS, 11 阶调制器的线性极限), 日志会打印 </source>
        <translation>入力の絶対ゲイン: DSD チェーン全体に掛かります。0 = 自動 (−5.585 dB: PCM 0 dBFS を SACD 0 dB 基準 = 変調深度の半分に合わせます)。−5.5 dB を超えるとまずチェーン先頭のリミッター (上限 0.58 = −4.73 dBFS、11 次変調器の線形限界) に当たり、ログには次のメッセージが出ます: </translation>
    </message>
    <message>
        <source>; 再往上就进入调制器的饱和区 (谐波崩塌 / 底噪抬升)。右边的单位: x = 发送 --abs, dB = 发送 --absdb。</source>
        <translation>; さらに上げると変調器の飽和領域に入ります (倍音の崩れ / ノイズフロアの上昇)。右側の単位: x = --abs を送る、dB = --absdb を送る。</translation>
    </message>
    <message>
        <source>单位: x = 线性倍数 (--abs), dB = 分贝 (--absdb)。</source>
        <translation>単位: x = 線形倍率 (--abs)、dB = デシベル (--absdb)。</translation>
    </message>
    <message>
        <source>DAC 设备:</source>
        <translation>DAC デバイス:</translation>
    </message>
    <message>
        <source>设备名直接传给 QarnPlayer -dev</source>
        <translation>デバイス名を QarnPlayer の -dev にそのまま渡します</translation>
    </message>
    <message>
        <source>流式播放模式 (-stream)</source>
        <translation>ストリーミング再生モード (-stream)</translation>
    </message>
    <message>
        <source>播放源 = 上方「输出文件」 (镜像 GTK: 播放刚转换的 DSF/DFF)</source>
        <translation>再生ソース = 上の「出力ファイル」 (GTK 版と同じ: 変換したばかりの DSF/DFF を再生)</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>再生停止</translation>
    </message>
    <message>
        <source>录音后端: 未检测</source>
        <translation>録音バックエンド: 未検出</translation>
    </message>
    <message>
        <source>检测录音支持 / 列出输入设备</source>
        <translation>録音対応を確認 / 入力デバイス一覧</translation>
    </message>
    <message>
        <source>在库内列出可用输入/输出设备(不启动外部程序), 并判断本构建有没有录音后端</source>
        <translation>ライブラリ内で利用可能な入出力デバイスを一覧表示し (外部プログラムは起動しません)、このビルドに録音バックエンドがあるかを判定します</translation>
    </message>
    <message>
        <source>采集设备(留空=default)。别选系统输出环回/立体声混音 —— 那里没有人声</source>
        <translation>キャプチャ デバイス (空欄=default)。システム出力のループバック/ステレオ ミキサーは選ばないでください — そこに声は入っていません</translation>
    </message>
    <message>
        <source>录音设备 (空=默认):</source>
        <translation>録音デバイス (空=既定):</translation>
    </message>
    <message>
        <source>录音后端: WASAPI —— 默认共享；勾选「直通模式」= PCM 独占；DSD 直录 = DoP 独占（设备须支持）</source>
        <translation>録音バックエンド: WASAPI — 既定は共有モード。「パススルー モード」にチェック = PCM 排他。DSD ダイレクト録音 = DoP 排他 (デバイスの対応が必要)</translation>
    </message>
    <message>
        <source>声道数 (0=自动):</source>
        <translation>チャンネル数 (0=自動):</translation>
    </message>
    <message>
        <source>软件增益, 监听与录音都吃。设备没有硬件旋钮就用它(推高会抬底噪)</source>
        <translation>ソフトウェア ゲイン。モニターと録音の両方に掛かります。デバイスにハードウェアのつまみがない場合に使います (上げるとノイズフロアも上がります)</translation>
    </message>
    <message>
        <source>麦克风输入增益 (dB):</source>
        <translation>マイク入力ゲイン (dB):</translation>
    </message>
    <message>
        <source>采样率 Hz (0=自动):</source>
        <translation>サンプルレート Hz (0=自動):</translation>
    </message>
    <message>
        <source>时长秒 (0=手动):</source>
        <translation>録音時間 秒 (0=手動):</translation>
    </message>
    <message>
        <source>头空间 dB:</source>
        <translation>ヘッドルーム dB:</translation>
    </message>
    <message>
        <source>缓冲帧:</source>
        <translation>バッファー フレーム:</translation>
    </message>
    <message>
        <source>直通模式 (--record-exclusive)</source>
        <translation>パススルー モード (--record-exclusive)</translation>
    </message>
    <message>
        <source>独占采集: 绕过系统混音, 位完美; 设备不支持独占时引擎会如实失败</source>
        <translation>排他キャプチャ: システム ミキサーを経由せずビットパーフェクト。デバイスが排他に対応しない場合、エンジンはそのまま失敗を返します</translation>
    </message>
    <message>
        <source>DSD 直录 (否则 PCM2PDM)</source>
        <translation>DSD ダイレクト録音 (オフ時は PCM2PDM)</translation>
    </message>
    <message>
        <source>PCM2PDM 录音: 按这个倍数调制 (64/128/256/512)。DSD 直录: 采集载波率由它推出 (DoP = DSD/16, Native = DSD/32); 太高时设备会拒绝, 引擎把原因写进日志。48k 族的输入按同样的倍数得到 3.072 MHz 系列。</source>
        <translation>PCM2PDM 録音: この倍率で変調します (64/128/256/512)。DSD ダイレクト録音: キャプチャのキャリア レートはこの値から決まります (DoP = DSD/16, Native = DSD/32)。高すぎるとデバイスが拒否し、エンジンがその理由をログに書きます。48k 系の入力は同じ倍率で 3.072 MHz 系列になります。</translation>
    </message>
    <message>
        <source>DSD 输出率:</source>
        <translation>DSD 出力レート:</translation>
    </message>
    <message>
        <source>启用效果 (降噪→EQ→宽度→混响)</source>
        <translation>エフェクトを有効化 (ノイズ除去→EQ→幅→リバーブ)</translation>
    </message>
    <message>
        <source>顺序由引擎固定: 降噪 → EQ → 宽度 → 混响; 全关时与不启用逐字节相同</source>
        <translation>順序はエンジンで固定: ノイズ除去 → EQ → 幅 → リバーブ。すべてオフのときは無効時とバイト単位で同一です</translation>
    </message>
    <message>
        <source>录音效果:</source>
        <translation>録音エフェクト:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>轻 (-12dB 地板, 最保真)</source>
        <translation>弱 (-12dB フロア、最も忠実)</translation>
    </message>
    <message>
        <source>标准 (-18dB 地板)</source>
        <translation>標準 (-18dB フロア)</translation>
    </message>
    <message>
        <source>强 (感知加权, 最深)</source>
        <translation>強 (聴感補正、最も深い)</translation>
    </message>
    <message>
        <source>流式降噪: 开头 1.5 s 学噪声, 之后冻结(学噪期先不降噪)</source>
        <translation>ストリーミング ノイズ除去: 最初の 1.5 s でノイズを学習し、その後固定します (学習中はノイズ除去しません)</translation>
    </message>
    <message>
        <source>降噪:</source>
        <translation>ノイズ除去:</translation>
    </message>
    <message>
        <source>应用「均衡器」页的频段</source>
        <translation>「イコライザー」ページのバンドを適用</translation>
    </message>
    <message>
        <source>直接把均衡器页当前的频段表传给录音链(与转换同一套段表)</source>
        <translation>イコライザー ページの現在のバンド表をそのまま録音チェーンに渡します (変換と同じバンド表)</translation>
    </message>
    <message>
        <source>宽度 (1.00=原样):</source>
        <translation>幅 (1.00=そのまま):</translation>
    </message>
    <message>
        <source>混响</source>
        <translation>リバーブ</translation>
    </message>
    <message>
        <source>潮湿</source>
        <translation>ウェット</translation>
    </message>
    <message>
        <source>湿声电平 0..200; 100 = 标称, 还能往上推</source>
        <translation>ウェット レベル 0..200。100 = 標準値で、さらに上げられます</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>混响回路的一阶低通 = 高频衰减(阻尼) 0..100</source>
        <translation>リバーブ ループ内の 1 次ローパス = 高域減衰 (ダンピング) 0..100</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>フェード</translation>
    </message>
    <message>
        <source>湿声进入/离开的过渡 0..100 (映射 0..2000 ms)</source>
        <translation>ウェット音の立ち上がり/消え際の遷移 0..100 (0..2000 ms に対応)</translation>
    </message>
    <message>
        <source>预延时</source>
        <translation>プリディレイ</translation>
    </message>
    <message>
        <source>干声先走多久再进混响 0..100 (映射 0..120 ms)</source>
        <translation>ドライ音からリバーブに入るまでの時間 0..100 (0..120 ms に対応)</translation>
    </message>
    <message>
        <source>预延时混合</source>
        <translation>プリディレイ ミックス</translation>
    </message>
    <message>
        <source>进混响的输入里预延时那份的占比 0..100 (50 = 一半, 100 = 纯预延时)</source>
        <translation>リバーブへの入力に占めるプリディレイ分の割合 0..100 (50 = 半分、100 = プリディレイのみ)</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>房间大小/反馈量 0..100</source>
        <translation>ルーム サイズ / フィードバック量 0..100</translation>
    </message>
    <message>
        <source>混合比</source>
        <translation>ミックス</translation>
    </message>
    <message>
        <source>干湿比 0..100 (0 = 全干 = 原样)</source>
        <translation>ドライ/ウェット比 0..100 (0 = 完全ドライ = そのまま)</translation>
    </message>
    <message>
        <source>WAV 文件; 播放给监听, 默认不进录音</source>
        <translation>WAV ファイル。モニターに再生し、既定では録音に含めません</translation>
    </message>
    <message>
        <source>伴奏 (只听不录):</source>
        <translation>伴奏 (モニターのみ):</translation>
    </message>
    <message>
        <source>伴奏电平 dB:</source>
        <translation>伴奏レベル dB:</translation>
    </message>
    <message>
        <source>伴奏也进录音</source>
        <translation>伴奏も録音する</translation>
    </message>
    <message>
        <source>勾选(默认): 录音里有人声+伴奏; 取消: 录音里只有人声, 伴奏仅监听。伴奏进录音后无法事后分离</source>
        <translation>オン (既定): 録音に声 + 伴奏が入ります。オフ: 録音は声のみで、伴奏はモニターだけ。録音に入った伴奏は後から分離できません</translation>
    </message>
    <message>
        <source>监听输入</source>
        <translation>入力をモニター</translation>
    </message>
    <message>
        <source>只改**监听**这一路的音量, 录音文件不受影响; 运行中拖动立刻生效</source>
        <translation>**モニター**経路の音量だけを変えます。録音ファイルには影響しません。実行中にドラッグするとすぐ反映されます</translation>
    </message>
    <message>
        <source>监听音量 (dB):</source>
        <translation>モニター音量 (dB):</translation>
    </message>
    <message>
        <source>监听输出缓冲。0 = 自动 (经系统混音约 20 ms / 独占 120 ms)。
要低延迟, 就和录音缓冲一起调小 (例如 128 / 10 ms ⇒ 总共约 30 ms);
开降噪时再加一个 FFT 块 (44.1k 下约 46 ms)。
缓冲太小会让 USB DAC 间歇地喷白噪声。</source>
        <translation>モニター出力バッファー。0 = 自動 (システム ミキサー経由で約 20 ms / 排他で 120 ms)。
低レイテンシーにするには録音バッファーと一緒に小さくします (例: 128 / 10 ms ⇒ 合計約 30 ms)。
ノイズ除去オン時は FFT ブロック 1 つ分 (44.1k で約 46 ms) が加わります。
バッファーが小さすぎると USB DAC から断続的にホワイトノイズが出ます。</translation>
    </message>
    <message>
        <source>监听缓冲 ms (0=自动):</source>
        <translation>モニター バッファー ms (0=自動):</translation>
    </message>
    <message>
        <source>点 &quot;刷新&quot; 从引擎拉取输出设备列表; 也可以手动输入设备名 (引擎按名字精确匹配)</source>
        <translation>&quot;更新&quot; をクリックするとエンジンから出力デバイス一覧を取得します。デバイス名を手入力することもできます (エンジンは名前の完全一致で照合)</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>检测: 只放 1 秒 1 kHz, 用来确认这台监听设备能不能出声(不是听音乐)</source>
        <translation>テスト: 1 kHz を 1 秒だけ鳴らし、このモニター デバイスから音が出るかを確認します (音楽鑑賞用ではありません)</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>不录音, 只把麦克风+伴奏送到监听设备(排练/试音/测麦克风通不通)</source>
        <translation>録音せず、マイク + 伴奏をモニター デバイスに送るだけです (リハーサル / 音出し / マイクの疎通確認)</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>重新枚举音频设备 (调引擎 list-devices)</source>
        <translation>オーディオ デバイスを再列挙 (エンジンの list-devices を呼び出し)</translation>
    </message>
    <message>
        <source>监听输出设备:</source>
        <translation>モニター出力デバイス:</translation>
    </message>
    <message>
        <source>监听后端: WASAPI 共享 (系统混音) 或 ASIO (低延迟, 需要装好 ASIO 驱动)。录音本身仍走 WASAPI; ASIO 只用于**监听输出** (多数 DAC 的 ASIO 驱动只提供输出)。</source>
        <translation>モニター バックエンド: WASAPI 共有 (システム ミキサー) または ASIO (低レイテンシー、ASIO ドライバーのインストールが必要)。録音自体は常に WASAPI を使い、ASIO は**モニター出力**のみに使います (多くの DAC の ASIO ドライバーは出力のみ提供)。</translation>
    </message>
    <message>
        <source>WASAPI 共享（默认，系统混音）</source>
        <translation>WASAPI 共有 (既定、システム ミキサー)</translation>
    </message>
    <message>
        <source>ASIO（低延迟，需 ASIO 驱动）</source>
        <translation>ASIO (低レイテンシー、ASIO ドライバーが必要)</translation>
    </message>
    <message>
        <source>ASIO 只切换**监听输出**这一侧; 录音仍走 WASAPI。
选 ASIO 时由引擎打开驱动; 打不开就退回 WASAPI 并在日志里说明原因 —— 绝不悄无声息。</source>
        <translation>ASIO で切り替わるのは**モニター出力**側のみで、録音は引き続き WASAPI を使います。
ASIO を選ぶとエンジンがドライバーを開きます。開けない場合は WASAPI に戻し、その理由をログに書きます — 黙って切り替えることはありません。</translation>
    </message>
    <message>
        <source>留空 = 第一个可用的 ASIO 驱动（见 --list-devices）</source>
        <translation>空欄 = 最初に使える ASIO ドライバー (--list-devices を参照)</translation>
    </message>
    <message>
        <source>监听后端:</source>
        <translation>モニター バックエンド:</translation>
    </message>
    <message>
        <source>ASIO 驱动:</source>
        <translation>ASIO ドライバー:</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>録音開始</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>録音停止</translation>
    </message>
    <message>
        <source>录音输出 = 上方「输出文件」(必须 .dsf); 停止时进程内发 stop、子进程发 &apos;q&apos; 优雅收尾</source>
        <translation>録音出力 = 上の「出力ファイル」(.dsf 必須)。停止時はプロセス内なら stop、子プロセスなら &apos;q&apos; を送り、正しく書き終えます</translation>
    </message>
    <message>
        <source>DSD 直录: 采样率由上面的「DSD 输出率」决定(设备给的是载波帧)</source>
        <translation>DSD ダイレクト録音: サンプルレートは上の「DSD 出力レート」で決まります (デバイスから届くのはキャリア フレーム)</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf)</source>
        <translation>HRTF 空間オーディオを有効化 (--hrtf)</translation>
    </message>
    <message>
        <source>实测: 三种模式各自产生不同的输出; 省略模式词或传数字 → 引擎 rc=255
</source>
        <translation>実測: 3 つのモードはそれぞれ異なる出力になります。モード名を省略するか数値を渡すと → エンジン rc=255
</translation>
    </message>
    <message>
        <source> (模式词区分大小写)。</source>
        <translation> (モード名は大文字と小文字を区別します)。</translation>
    </message>
    <message>
        <source>HRTF 空间音频</source>
        <translation>HRTF 空間オーディオ</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>モード:</translation>
    </message>
    <message>
        <source>mono = 单声道→双耳 (正前方 HRIR)
ms   = M/S + HRTF (中→前方, 侧→扩散)
stereo = 独立立体声 + 空间扩展</source>
        <translation>mono = モノラル→バイノーラル (正面 HRIR)
ms   = M/S + HRTF (ミッド→前方、サイド→拡散)
stereo = 独立ステレオ + 空間的な広がり</translation>
    </message>
    <message>
        <source>干湿比 (dry/wet):</source>
        <translation>ドライ/ウェット (dry/wet):</translation>
    </message>
    <message>
        <source>--hrtf-mix [0,1]: 实测 0.4 与默认 1.0 不同。</source>
        <translation>--hrtf-mix [0,1]: 実測で 0.4 は既定の 1.0 と異なります。</translation>
    </message>
    <message>
        <source>侧向扩散比:</source>
        <translation>サイド拡散比:</translation>
    </message>
    <message>
        <source>--hrtf-side-mix [0,1]: 实测 0.3 与默认不同。</source>
        <translation>--hrtf-side-mix [0,1]: 実測で 0.3 は既定と異なります。</translation>
    </message>
    <message>
        <source>深度 (+1前 / 0耳位 / -1后):</source>
        <translation>奥行き (+1 前 / 0 耳の位置 / -1 後):</translation>
    </message>
    <message>
        <source>--hrtf-depth [-1,1]: 实测在 mono/ms 下会改变输出;
stereo 模式下测不出差别 (那里请改用模式/扩散)。</source>
        <translation>--hrtf-depth [-1,1]: 実測では mono/ms で出力が変わります。
stereo モードでは差が測定できません (その場合はモード/拡散を使ってください)。</translation>
    </message>
    <message>
        <source>注: 没有提供自定义 .sofa HRIR (--hrtf-load) —— Windows 构建没有 libmysofa
(0 个符号), 选了也不起作用; 一套一致的说法胜过两套不同的。</source>
        <translation>注: カスタム .sofa HRIR (--hrtf-load) は用意していません — Windows ビルドには libmysofa がなく
(シンボル 0 個)、選んでも効きません。食い違う 2 通りの説明より、一貫した 1 通りの説明のほうが良いためです。</translation>
    </message>
    <message>
        <source>启用环绕 (--surround)</source>
        <translation>サラウンドを有効化 (--surround)</translation>
    </message>
    <message>
        <source>注意: 需要配套的引擎版本才生效 —— 旧引擎里整个 --surround 选项是死的
(输出与基线逐字节相同); 配套的引擎修复在同一批提交里。</source>
        <translation>注意: 対応するエンジン バージョンが必要です — 旧エンジンでは --surround オプション全体が機能していませんでした
(出力はベースラインとバイト単位で同一)。対応するエンジンの修正は同じ一連のコミットに含まれています。</translation>
    </message>
    <message>
        <source>环绕</source>
        <translation>サラウンド</translation>
    </message>
    <message>
        <source>延迟 (ms):</source>
        <translation>ディレイ (ms):</translation>
    </message>
    <message>
        <source>--surround 的第一个参数 delayMs (帮助里的例子用 15)。</source>
        <translation>--surround の第 1 引数 delayMs (ヘルプの例では 15)。</translation>
    </message>
    <message>
        <source>混合 (%):</source>
        <translation>ミックス (%):</translation>
    </message>
    <message>
        <source>侧向 (side)</source>
        <translation>サイド (side)</translation>
    </message>
    <message>
        <source>平衡 (-100~100, 0=不发):</source>
        <translation>バランス (-100~100, 0=送らない):</translation>
    </message>
    <message>
        <source>0 = 不发送这个参数。
引擎那边它是**可选的位置参数**, 会吞掉紧跟其后的第一个非选项词 ——
本界面把整组参数放在输出文件之后发送, 所以是安全的。</source>
        <translation>0 = この引数は送りません。
エンジン側では**省略可能な位置引数**で、直後にある最初の非オプション語を取り込んでしまいます —
この画面は引数一式を出力ファイルの後ろに置いて送るので安全です。</translation>
    </message>
    <message>
        <source>音调 (shelving)</source>
        <translation>トーン (shelving)</translation>
    </message>
    <message>
        <source>低音 (dB):</source>
        <translation>低音 (dB):</translation>
    </message>
    <message>
        <source>--bass: 实测 +6 / -6 确实改变输出; 0 与基线逐字节相同。
引擎帮助写的是 -24 ~ +24 dB。</source>
        <translation>--bass: 実測で +6 / -6 は確かに出力を変えます。0 はベースラインとバイト単位で同一です。
エンジンのヘルプでは -24 ~ +24 dB とされています。</translation>
    </message>
    <message>
        <source>高音 (dB):</source>
        <translation>高音 (dB):</translation>
    </message>
    <message>
        <source>--treble: 实测 +6 确实改变输出 (0 = 不发这个参数)。</source>
        <translation>--treble: 実測で +6 は確かに出力を変えます (0 = この引数を送らない)。</translation>
    </message>
    <message>
        <source>EQ 前置衰减 (dB):</source>
        <translation>EQ プリカット (dB):</translation>
    </message>
    <message>
        <source>--eq-precut: 实测**单独使用时不起作用** (与基线逐字节相同);
只有均衡器开着时才生效 ⇒ 本界面只在勾选 EQ 时才发送它。</source>
        <translation>--eq-precut: 実測では**単独では効果がありません** (ベースラインとバイト単位で同一)。
イコライザーがオンのときだけ効きます ⇒ この画面は EQ にチェックがあるときだけ送ります。</translation>
    </message>
    <message>
        <source>丢掉 DSD 尾部填充 (--trim-tail-padding)</source>
        <translation>DSD 末尾のパディングを除去 (--trim-tail-padding)</translation>
    </message>
    <message>
        <source>SACD 抽取工具按整块写入并把它们计进 sampleCount, 所以文件结尾常有几百字节全是 0x00/0xFF
不处理的话, 这段填充会在输出末尾留下约 0.6 ms 的直流台阶 (有实测样例为证)
开启后, 播放前先预扫最后一个 DSD 块, 这一段 (连同滤波器的前导瞬态) 不输出。
默认关: 它会让输出短几十到几百帧。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>SACD 抽出ツールはブロック単位で書き込み、それを sampleCount に数えるため、ファイル末尾に 0x00/0xFF ばかりの数百バイトがよく残ります
そのままだと、このパディングが出力の末尾に約 0.6 ms の DC 段差を残します (実測例あり)
オンにすると再生前に最後の DSD ブロックを先読みし、その部分 (フィルターの先行過渡応答を含む) を出力しません。
既定はオフ: 出力が数十~数百フレーム短くなるためです。PDM2PCM 逆変換デコードでのみ意味があります。</translation>
    </message>
    <message>
        <source>头空间: 解码后不硬削 (--headroom)</source>
        <translation>ヘッドルーム: デコード後にハードクリップしない (--headroom)</translation>
    </message>
    <message>
        <source>解码增益之后样本不再被钳在 ±1.0; 只留一道 ±4.0 的护栏, 过冲留在浮点输出里
交给下游的真峰值限幅器 (−1.00 dBTP)。
整数容器 (WAV 16/24/32) 仍在满幅处钳位, 整数不会溢出。
默认关: 不勾选时命令行与以前的构建逐字节相同。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>デコード ゲイン適用後、サンプルは ±1.0 でクランプされなくなります。±4.0 のガードだけを残し、オーバーシュートは浮動小数点出力に残して
後段のトゥルーピーク リミッター (−1.00 dBTP) に任せます。
整数コンテナー (WAV 16/24/32) は引き続きフルスケールでクランプされ、整数がオーバーフローすることはありません。
既定はオフ: チェックなしではコマンドラインは以前のビルドとバイト単位で同一です。PDM2PCM 逆変換デコードでのみ意味があります。</translation>
    </message>
    <message>
        <source>启用混响 (--reverb)</source>
        <translation>リバーブを有効化 (--reverb)</translation>
    </message>
    <message>
        <source>PCM2DSD 转换和 PDM2PCM 逆向解码都适用; 七个旋钮与录音机/播放器一致。
关, 或混合比为 0 ⇒ 不发送任何参数, 输出与不带混响播放逐字节相同。
DSD 直通/原生输出从不经过 PCM 效果链 —— 这里只影响 PCM 域。</source>
        <translation>PCM2DSD 変換と PDM2PCM 逆変換デコードの両方に適用されます。7 つのつまみはレコーダー/プレーヤーと共通です。
オフ、またはミックスが 0 ⇒ 引数は一切送らず、出力はリバーブなしの再生とバイト単位で同一です。
DSD パススルー/ネイティブ出力は PCM エフェクト チェーンを通らないため、ここは PCM 領域にのみ影響します。</translation>
    </message>
    <message>
        <source>混响 (七件)</source>
        <translation>リバーブ (7 項目)</translation>
    </message>
    <message>
        <source>潮湿 (0-200, 100=标称):</source>
        <translation>ウェット (0-200, 100=標準):</translation>
    </message>
    <message>
        <source>过滤 (0-100, 高频衰减):</source>
        <translation>フィルター (0-100, 高域減衰):</translation>
    </message>
    <message>
        <source>淡入淡出 (0-100):</source>
        <translation>フェード (0-100):</translation>
    </message>
    <message>
        <source>预延时 (0-100):</source>
        <translation>プリディレイ (0-100):</translation>
    </message>
    <message>
        <source>预延时混合 (0-100):</source>
        <translation>プリディレイ ミックス (0-100):</translation>
    </message>
    <message>
        <source>大小 (0-100):</source>
        <translation>サイズ (0-100):</translation>
    </message>
    <message>
        <source>混合比 (0-100, 0=全干):</source>
        <translation>ミックス (0-100, 0=ドライ):</translation>
    </message>
    <message>
        <source>启用 DSRE 数字频谱共振增强 (--dsre)</source>
        <translation>DSRE デジタル スペクトル共鳴強調を有効化 (--dsre)</translation>
    </message>
    <message>
        <source>干湿比 (0=dry, 1=全效果):</source>
        <translation>ドライ/ウェット (0=dry, 1=エフェクトのみ):</translation>
    </message>
    <message>
        <source>--dsre [mix]: 实测 --dsre 0.3 与 --dsre-mix 0.3 结果相同
(在引擎里走同一个分支), 且与关闭 DSRE 不同。</source>
        <translation>--dsre [mix]: 実測では --dsre 0.3 と --dsre-mix 0.3 は同じ結果
(エンジン内で同じ分岐を通る) で、DSRE オフとは異なります。</translation>
    </message>
    <message>
        <source>错误: QARN_AI_PLAYTEST 指定的文件不存在: %1</source>
        <translation>エラー: QARN_AI_PLAYTEST で指定されたファイルが存在しません: %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>更新を確認…</translation>
    </message>
    <message>
        <source>  ⟨独占✓⟩</source>
        <translation>  ⟨排他✓⟩</translation>
    </message>
    <message>
        <source>  ⟨仅共享⟩</source>
        <translation>  ⟨共有のみ⟩</translation>
    </message>
    <message>
        <source>  ⟨独占?⟩</source>
        <translation>  ⟨排他?⟩</translation>
    </message>
    <message>
        <source>监听输出设备: %1 个 (下拉可换)</source>
        <translation>モニター出力デバイス: %1 個 (リストで切り替え可)</translation>
    </message>
    <message>
        <source>录音设备: %1 个可选 (当前: %2)</source>
        <translation>録音デバイス: %1 個 (現在: %2)</translation>
    </message>
    <message>
        <source>(空=默认)</source>
        <translation>(空=既定)</translation>
    </message>
    <message>
        <source>引擎没有给出设备清单</source>
        <translation>エンジンからデバイス一覧が返りませんでした</translation>
    </message>
    <message>
        <source>%1 个输入设备(已列在日志里)</source>
        <translation>入力デバイス %1 個 (ログに一覧を表示)</translation>
    </message>
    <message>
        <source>录音后端: 可用 — %1</source>
        <translation>録音バックエンド: 利用可能 — %1</translation>
    </message>
    <message>
        <source>录音后端: 不可用 — %1</source>
        <translation>録音バックエンド: 利用不可 — %1</translation>
    </message>
    <message>
        <source>录音模式: 独占(直通) —— 设备必须支持独占采集</source>
        <translation>録音モード: 排他 (パススルー) — デバイスが排他キャプチャに対応している必要があります</translation>
    </message>
    <message>
        <source>录音模式: 共享(系统混音)</source>
        <translation>録音モード: 共有 (システム ミキサー)</translation>
    </message>
    <message>
        <source>录音设备清单: %1 个 (模式=%2)</source>
        <translation>録音デバイス一覧: %1 個 (モード=%2)</translation>
    </message>
    <message>
        <source>独占</source>
        <translation>排他</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>录音中不要做设备检测 — 先停止录音</source>
        <translation>録音中はデバイス テストを行わないでください — 先に録音を停止してください</translation>
    </message>
    <message>
        <source>检测还在进行中(1 秒)</source>
        <translation>テストはまだ実行中です (1 秒)</translation>
    </message>
    <message>
        <source>检测不可用: 找不到引擎</source>
        <translation>テスト不可: エンジンが見つかりません</translation>
    </message>
    <message>
        <source>检测: 向 &apos;%1&apos; 放 1 秒 1 kHz%2</source>
        <translation>テスト: &apos;%1&apos; に 1 kHz を 1 秒再生%2</translation>
    </message>
    <message>
        <source>(默认输出)</source>
        <translation>(既定の出力)</translation>
    </message>
    <message>
        <source>(带效果)</source>
        <translation>(エフェクトあり)</translation>
    </message>
    <message>
        <source>检测起不来: %1</source>
        <translation>テストを開始できません: %1</translation>
    </message>
    <message>
        <source>检测结束: 1 kHz 已送到 &apos;%1&apos; — 听到说明这台设备/这条线是通的</source>
        <translation>テスト終了: &apos;%1&apos; に 1 kHz を送りました — 聞こえればこのデバイス/経路は正常です</translation>
    </message>
    <message>
        <source>检测失败 (rc=%1): &apos;%2&apos; 打不开或不出声 — 换一台再试</source>
        <translation>テスト失敗 (rc=%1): &apos;%2&apos; を開けないか音が出ません — 別のデバイスで試してください</translation>
    </message>
    <message>
        <source>播放正在进行中, 请先停止当前播放</source>
        <translation>再生中です。先に現在の再生を停止してください</translation>
    </message>
    <message>
        <source>错误: 播放文件不存在或无法读取: %1</source>
        <translation>エラー: 再生ファイルが存在しないか読み込めません: %1</translation>
    </message>
    <message>
        <source>(未设置输出文件)</source>
        <translation>(出力ファイル未設定)</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnPlayer — 请放在程序同目录或加入 PATH (或设 QARN_PLAYER_BIN)</source>
        <translation>エラー: QarnPlayer が見つかりません — 本プログラムと同じフォルダーに置くか PATH に追加してください (または QARN_PLAYER_BIN を設定)</translation>
    </message>
    <message>
        <source>启动播放器: %1 %2</source>
        <translation>プレーヤーを起動: %1 %2</translation>
    </message>
    <message>
        <source>开始播放: %1</source>
        <translation>再生開始: %1</translation>
    </message>
    <message>
        <source>试听会话: %1</source>
        <translation>試聴セッション: %1</translation>
    </message>
    <message>
        <source>进程内(直接调库)</source>
        <translation>プロセス内 (ライブラリを直接呼び出し)</translation>
    </message>
    <message>
        <source>子进程</source>
        <translation>子プロセス</translation>
    </message>
    <message>
        <source>错误: 无法启动播放器 — %1</source>
        <translation>エラー: プレーヤーを起動できません — %1</translation>
    </message>
    <message>
        <source>当前没有播放任务</source>
        <translation>実行中の再生はありません</translation>
    </message>
    <message>
        <source>正在停止播放器…</source>
        <translation>プレーヤーを停止しています…</translation>
    </message>
    <message>
        <source>[控制] %1</source>
        <translation>[制御] %1</translation>
    </message>
    <message>
        <source>[控制] %1 未送达: %2</source>
        <translation>[制御] %1 を送信できません: %2</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾 (本次在进程内运行, 无法强制结束)</source>
        <translation>プレーヤーが %1 秒以内に終了処理を完了しませんでした (今回はプロセス内で実行中のため、強制終了できません)</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾, 强制结束</source>
        <translation>プレーヤーが %1 秒以内に終了処理を完了しなかったため、強制終了します</translation>
    </message>
    <message>
        <source>仍无响应, 强制结束播放器</source>
        <translation>応答がないため、プレーヤーを強制終了します</translation>
    </message>
    <message>
        <source>播放完成</source>
        <translation>再生完了</translation>
    </message>
    <message>
        <source>播放已停止</source>
        <translation>再生を停止しました</translation>
    </message>
    <message>
        <source>播放器异常退出, 代码: %1</source>
        <translation>プレーヤーが異常終了しました。コード: %1</translation>
    </message>
    <message>
        <source>本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音</source>
        <translation>このビルドのエンジンには録音バックエンドがありません (録音ページのステータス行を参照): 録音を開始できません</translation>
    </message>
    <message>
        <source>录音正在进行中</source>
        <translation>既に録音中です</translation>
    </message>
    <message>
        <source>请先在上方「输出文件」设置录音保存路径</source>
        <translation>先に上の「出力ファイル」で録音の保存先を設定してください</translation>
    </message>
    <message>
        <source>录音输出文件必须是 .dsf 格式</source>
        <translation>録音の出力ファイルは .dsf 形式にする必要があります</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnEngine (录音需要引擎录音支持)</source>
        <translation>エラー: QarnEngine が見つかりません (録音にはエンジンの録音機能が必要です)</translation>
    </message>
    <message>
        <source>[DLL 进程内] 录音参数: %1</source>
        <translation>[DLL プロセス内] 録音引数: %1</translation>
    </message>
    <message>
        <source>录音命令: %1 %2</source>
        <translation>録音コマンド: %1 %2</translation>
    </message>
    <message>
        <source>开始录音 → %1</source>
        <translation>録音開始 → %1</translation>
    </message>
    <message>
        <source>提示: 停止时发送 &apos;q&apos; 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)</source>
        <translation>ヒント: 停止時に &apos;q&apos; を送り、エンジンに正しく終了処理させます (PCM 処理を止めてから DSF を書き込み)</translation>
    </message>
    <message>
        <source>录音中…</source>
        <translation>録音中…</translation>
    </message>
    <message>
        <source>录音会话: %1</source>
        <translation>録音セッション: %1</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 (录音) — %1</source>
        <translation>エラー: エンジンを起動できません (録音) — %1</translation>
    </message>
    <message>
        <source>停止监听…</source>
        <translation>モニターを停止しています…</translation>
    </message>
    <message>
        <source>当前没有录音任务</source>
        <translation>実行中の録音はありません</translation>
    </message>
    <message>
        <source>录音引擎已不在运行</source>
        <translation>録音エンジンはもう動作していません</translation>
    </message>
    <message>
        <source>请求停止录音 (进程内控制通道) — 等引擎写完 DSF 头…</source>
        <translation>録音の停止を要求 (プロセス内制御チャンネル) — エンジンが DSF ヘッダーを書き終えるのを待っています…</translation>
    </message>
    <message>
        <source>发送 &apos;q&apos; 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…</source>
        <translation>エンジンに &apos;q&apos; を送信 — 終了処理を待っています (DSF を書き込んだ後に自動終了)…</translation>
    </message>
    <message>
        <source>正在收尾(写 DSF 头)… 完成后监听继续</source>
        <translation>終了処理中 (DSF ヘッダーを書き込み中)… 完了後にモニターを再開します</translation>
    </message>
    <message>
        <source>引擎未在 12s 内退出, 强制终止</source>
        <translation>エンジンが 12s 以内に終了しないため、強制終了します</translation>
    </message>
    <message>
        <source>这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束</source>
        <translation>この録音はまだ終了処理中です (プロセス内では強制終了できません) — DSF ヘッダーを書き終えると自動的に終わります</translation>
    </message>
    <message>
        <source>录音进程异常退出 (崩溃/被终止)</source>
        <translation>録音プロセスが異常終了しました (クラッシュ/強制終了)</translation>
    </message>
    <message>
        <source>录音保存: %1</source>
        <translation>録音を保存: %1</translation>
    </message>
    <message>
        <source>录音已停止: %1 (按停止时写入的内容, 可直接播放)</source>
        <translation>録音を停止しました: %1 (停止時点までの内容をそのまま再生できます)</translation>
    </message>
    <message>
        <source>录音失败, 退出码: %1</source>
        <translation>録音失敗、終了コード: %1</translation>
    </message>
    <message>
        <source>监听已停止</source>
        <translation>モニターを停止しました</translation>
    </message>
    <message>
        <source>录音中已经在监听 — 先停止录音</source>
        <translation>録音中は既にモニターしています — 先に録音を停止してください</translation>
    </message>
    <message>
        <source>监听不可用: 找不到引擎</source>
        <translation>モニター不可: エンジンが見つかりません</translation>
    </message>
    <message>
        <source>(默认)</source>
        <translation>(既定)</translation>
    </message>
    <message>
        <source>开始监听(不录音): 采集 &apos;%1&apos; → 监听 &apos;%2&apos;%3</source>
        <translation>モニター開始 (録音なし): キャプチャ &apos;%1&apos; → モニター &apos;%2&apos;%3</translation>
    </message>
    <message>
        <source> +伴奏</source>
        <translation> + 伴奏</translation>
    </message>
    <message>
        <source>监听起不来: %1</source>
        <translation>モニターを開始できません: %1</translation>
    </message>
    <message>
        <source>停止监听</source>
        <translation>モニター停止</translation>
    </message>
    <message>
        <source>DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加</source>
        <translation>DSD ダイレクト録音のソースは 1-bit ストリームで、処理できる PCM サンプルがありません ⇒ エフェクトも伴奏も適用できません</translation>
    </message>
    <message>
        <source>效果参数下发失败: %1</source>
        <translation>エフェクト パラメーターの送信に失敗しました: %1</translation>
    </message>
    <message>
        <source>已下发效果参数(立刻生效): %1</source>
        <translation>エフェクト パラメーターを送信しました (即時反映): %1</translation>
    </message>
    <message>
        <source>错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径</source>
        <translation>エラー: QARN_AI_RECTEST には出力 .dsf のパスが必要です</translation>
    </message>
    <message>
        <source>均衡器: 段表全是 0 dB, 不添加 --eq</source>
        <translation>イコライザー: バンド表がすべて 0 dB のため、--eq を付けません</translation>
    </message>
    <message>
        <source>注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); 需要 %1 Hz 采集请用 PCM 模式</source>
        <translation>注意: DSD 録音のキャプチャ レートは 44.1k/48k 系のベースレートに固定 ⇒ %1 Hz は %2 Hz に下げられます (DSD 出力レートは不変)。%1 Hz でキャプチャするには PCM モードを使ってください</translation>
    </message>
    <message>
        <source>DSD 直录档: 伴奏不参与(录音是 1-bit 直通)</source>
        <translation>DSD ダイレクト録音: 伴奏は使われません (録音は 1-bit パススルー)</translation>
    </message>
    <message>
        <source>录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关</source>
        <translation>録音を停止しました: %1 (すぐ再生可) — モニターは継続中です。終了するには「モニター停止」を押してください</translation>
    </message>
    <message>
        <source>Hz 带宽</source>
        <translation>Hz 帯域幅</translation>
    </message>
    <message>
        <source>kHz 带宽</source>
        <translation>kHz 帯域幅</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>オクターブ</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>スロープ</translation>
    </message>
    <message>
        <source>最多 %1 段 (引擎 DUDedeveduz 上限)</source>
        <translation>最大 %1 バンド (エンジン DUDedeveduz の上限)</translation>
    </message>
    <message>
        <source>转换进行中, 不能预览</source>
        <translation>変換中はプレビューできません</translation>
    </message>
    <message>
        <source>请先添加文件</source>
        <translation>先にファイルを追加してください</translation>
    </message>
    <message>
        <source>没有可预览的文件</source>
        <translation>プレビューできるファイルがありません</translation>
    </message>
    <message>
        <source>AUTORUN 参数不完整</source>
        <translation>AUTORUN の引数が不完全です</translation>
    </message>
    <message>
        <source>AUTORUN: %1 个输入 → %2</source>
        <translation>AUTORUN: %1 個の入力 → %2</translation>
    </message>
    <message>
        <source>均衡器: %1 行无效 (需中心频率&gt;0) 已被跳过</source>
        <translation>イコライザー: 無効な行 %1 個 (中心周波数 &gt; 0 が必要) をスキップしました</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改参数</source>
        <translation>変換中はパラメーターを変更できません</translation>
    </message>
    <message>
        <source>已加载母带预设: %1</source>
        <translation>マスタリング プリセットを読み込みました: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改文件列表</source>
        <translation>変換中はファイル リストを変更できません</translation>
    </message>
    <message>
        <source>从光盘/镜像添加音源</source>
        <translation>ディスク/イメージから音源を追加</translation>
    </message>
    <message>
        <source>光驱 /dev/sr0，或镜像 .iso / .bin / .cue</source>
        <translation>ドライブ /dev/sr0、またはイメージ .iso / .bin / .cue</translation>
    </message>
    <message>
        <source>光驱…</source>
        <translation>ドライブ…</translation>
    </message>
    <message>
        <source>镜像…</source>
        <translation>イメージ…</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>勾选要转成 DSD 的项（默认全选），确定后加入队列。</source>
        <translation>DSD に変換する項目にチェックを入れ (既定ではすべて選択)、OK でキューに追加します。</translation>
    </message>
    <message>
        <source>列出内容</source>
        <translation>内容を一覧表示</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>すべて解除</translation>
    </message>
    <message>
        <source>光驱</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>设备路径</source>
        <translation>デバイス パス</translation>
    </message>
    <message>
        <source>选择镜像/镜像索引</source>
        <translation>イメージ/キューシートを選択</translation>
    </message>
    <message>
        <source>光盘镜像 (*.iso *.bin *.img *.cue *.udf);;所有文件 (*)</source>
        <translation>ディスク イメージ (*.iso *.bin *.img *.cue *.udf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 关闭返回码=%1（1=OK、0=Cancel），列表 %2 项</source>
        <translation>ディスク/イメージ ダイアログ: 終了コード=%1 (1=OK、0=Cancel)、リスト %2 項目</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 勾选 %1 项</source>
        <translation>ディスク/イメージ ダイアログ: %1 項目を選択</translation>
    </message>
    <message>
        <source>没有选中项</source>
        <translation>何も選択されていません</translation>
    </message>
    <message>
        <source>一个都没勾选，队列保持不变。</source>
        <translation>1 つもチェックされていないため、キューは変わりません。</translation>
    </message>
    <message>
        <source>光盘音源入列: 新增 %1 / 重复 %2 / 收到 %3（列表现有 %4）</source>
        <translation>ディスク音源をキューに追加: 新規 %1 / 重複 %2 / 受信 %3 (現在のリスト %4)</translation>
    </message>
    <message>
        <source>已添加 %1 个光盘音源</source>
        <translation>ディスク音源を %1 個追加しました</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复项</source>
        <translation>重複項目 %1 個をスキップしました</translation>
    </message>
    <message>
        <source>已添加 %1 个文件</source>
        <translation>%1 個のファイルを追加しました</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复文件</source>
        <translation>重複ファイル %1 個をスキップしました</translation>
    </message>
    <message>
        <source>镜像: %1</source>
        <translation>イメージ: %1</translation>
    </message>
    <message>
        <source>CD 第 %1 轨</source>
        <translation>CD トラック %1</translation>
    </message>
    <message>
        <source>CD 整盘</source>
        <translation>CD (ディスク全体)</translation>
    </message>
    <message>
        <source>DVD-Audio 第 %1 轨</source>
        <translation>DVD-Audio トラック %1</translation>
    </message>
    <message>
        <source>  ◇ 预设: %1</source>
        <translation>  ◇ プリセット: %1</translation>
    </message>
    <message>
        <source>选择输入文件</source>
        <translation>入力ファイルを選択</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;所有文件 (*)</source>
        <translation>オーディオ ファイル (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>目录中没有音频文件</source>
        <translation>フォルダーにオーディオ ファイルがありません</translation>
    </message>
    <message>
        <source>停止: 剩余 %1 个文件已跳过</source>
        <translation>停止: 残り %1 個のファイルをスキップしました</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>不是 JSON 对象</source>
        <translation>JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>逐轨预设《%1》</source>
        <translation>曲別プリセット《%1》</translation>
    </message>
    <message>
        <source>  预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>  プリセットにこのバージョンで未対応の項目が %1 個あり、無視しました</translation>
    </message>
    <message>
        <source>✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)</source>
        <translation>✗ 曲別プリセットを解析できないため、このファイルは現在のパラメーターを使います: %1 (%2)</translation>
    </message>
    <message>
        <source>✗ 输出文件就是输入文件本身, 不转换: %1</source>
        <translation>✗ 出力ファイルが入力ファイル自身のため、変換しません: %1</translation>
    </message>
    <message>
        <source>✗ 无法创建输出目录: %1</source>
        <translation>✗ 出力フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>━━━ 转换 %1</source>
        <translation>━━━ 変換 %1</translation>
    </message>
    <message>
        <source>输出会覆盖队列中的输入文件: %1, 改写到 %2</source>
        <translation>出力がキュー内の入力ファイルを上書きしてしまうため: %1、代わりに %2 に書き出します</translation>
    </message>
    <message>
        <source>输出重名: %1 已被本批次的另一个文件占用, 改写到 %2</source>
        <translation>出力名の重複: %1 はこのバッチの別のファイルが使用済みのため、代わりに %2 に書き出します</translation>
    </message>
    <message>
        <source>[DLL 进程内] 参数: %1</source>
        <translation>[DLL プロセス内] 引数: %1</translation>
    </message>
    <message>
        <source>执行: %1 %2</source>
        <translation>実行: %1 %2</translation>
    </message>
    <message>
        <source>转换会话: %1</source>
        <translation>変換セッション: %1</translation>
    </message>
    <message>
        <source>子进程(起 CLI)</source>
        <translation>子プロセス (CLI を起動)</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 — %1</source>
        <translation>エラー: エンジンを起動できません — %1</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (未完成的文件已删除)</source>
        <translation>■ 停止 (プロセスを強制終了): %1 (未完成のファイルは削除しました)</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)</source>
        <translation>■ 停止 (プロセスを強制終了): %1 (ファイルは保持、不完全な可能性あり)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (未完成的文件已删除)</source>
        <translation>■ 停止: %1 (未完成のファイルは削除しました)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (文件保留, 可能不完整)</source>
        <translation>■ 停止: %1 (ファイルは保持、不完全な可能性あり)</translation>
    </message>
    <message>
        <source>✓ %1 完成</source>
        <translation>✓ %1 完了</translation>
    </message>
    <message>
        <source>✗ 退出码: %1</source>
        <translation>✗ 終了コード: %1</translation>
    </message>
    <message>
        <source>✗ %1 异常退出 (崩溃/被终止)</source>
        <translation>✗ %1 が異常終了 (クラッシュ/強制終了)</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败</source>
        <translation>
完了: %1 OK, %2 失敗</translation>
    </message>
    <message>
        <source>
全部完成: %1 OK</source>
        <translation>
すべて完了: %1 OK</translation>
    </message>
    <message>
        <source>转换已停止</source>
        <translation>変換を停止しました</translation>
    </message>
    <message>
        <source>转换 %1 个文件</source>
        <translation>%1 個のファイルを変換</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败</source>
        <translation>%1 個のファイルを変換、%2 個失敗</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>変換完了</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>出力フォルダーを開く</translation>
    </message>
    <message>
        <source>转换中</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>已有转换任务正在进行中, 请等待完成。</source>
        <translation>変換タスクが既に実行中です。完了までお待ちください。</translation>
    </message>
    <message>
        <source>需要外部解码库</source>
        <translation>外部デコーダー ライブラリが必要です</translation>
    </message>
    <message>
        <source>这些文件本端不解码，需要外部解码库才能转换：
  %1

请先在上面「外部解码库」选择用户自备的动态库（%2）。
没有它，引擎会以「本端不支持该容器」退出（退出码 -55），不会产生输出。</source>
        <translation>これらのファイルは内蔵機能ではデコードできず、変換には外部デコーダー ライブラリが必要です:
  %1

先に上の「外部デコーダー」で、ご自身で用意した共有ライブラリ (%2) を選択してください。
これがないと、エンジンは「このコンテナーは非対応」として終了し (終了コード -55)、何も出力しません。</translation>
    </message>
    <message>
        <source>外部解码库的路径不存在：
  %1

请重新选择。</source>
        <translation>外部デコーダー ライブラリのパスが存在しません:
  %1

もう一度選択してください。</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM) 的输出必须是 .wav 或 .flac</source>
        <translation>逆変換モード (PDM2PCM) の出力は .wav か .flac にする必要があります</translation>
    </message>
    <message>
        <source>DXD 输出只支持 .wav / .w64 / .flac (引擎按扩展名认容器)</source>
        <translation>DXD 出力は .wav / .w64 / .flac のみ対応です (エンジンは拡張子でコンテナーを判断)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>错误: DST 压缩仅支持 DFF 格式输出
请把输出格式/扩展名改为 .dff 或禁用 DST 压缩</source>
        <translation>エラー: DST 圧縮は DFF 形式の出力のみ対応しています
出力形式/拡張子を .dff に変更するか、DST 圧縮を無効にしてください</translation>
    </message>
    <message>
        <source>输出文件必须是 .dsf 或 .dff 格式</source>
        <translation>出力ファイルは .dsf か .dff 形式にする必要があります</translation>
    </message>
    <message>
        <source>元数据</source>
        <translation>メタデータ</translation>
    </message>
    <message>
        <source>输出 .dff 必须填「艺术家」和「标题」两个值
(它们是 DFF 的 COMT 标签; 必填项, 不填不开始转换)</source>
        <translation>.dff を出力するには「アーティスト」と「タイトル」の両方が必要です
(これらは DFF の COMT タグで必須項目です。未入力では変換を開始しません)</translation>
    </message>
    <message>
        <source>Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)</source>
        <translation>タップ数は 512 以上の偶数にしてください (0 = エンジン既定値)</translation>
    </message>
    <message>
        <source>过渡带</source>
        <translation>遷移帯域</translation>
    </message>
    <message>
        <source>阻带截止必须大于通带截止 (否则过渡带为零/负, 引擎会拒绝)</source>
        <translation>阻止域カットオフは通過域カットオフより大きくしてください (そうでないと遷移帯域がゼロまたは負になり、エンジンが拒否します)</translation>
    </message>
    <message>
        <source>输入文件</source>
        <translation>入力ファイル</translation>
    </message>
    <message>
        <source>请选择输入文件</source>
        <translation>入力ファイルを選択してください</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>无法创建输出目录:
%1</source>
        <translation>出力フォルダーを作成できません:
%1</translation>
    </message>
    <message>
        <source>输出文件</source>
        <translation>出力ファイル</translation>
    </message>
    <message>
        <source>请选择输出文件</source>
        <translation>出力ファイルを選択してください</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「PDF 报告」开关</source>
        <translation>ノイズフロア解析は PDF レポートにチェックを入れたときのみ有効です
「PDF レポート」スイッチをオンにしてください</translation>
    </message>
    <message>
        <source>启用了均衡器但没有有效频段
请添加至少一个频段 (中心频率 &gt; 0), 或禁用均衡器</source>
        <translation>イコライザーが有効ですが、有効なバンドがありません
バンドを 1 つ以上追加する (中心周波数 &gt; 0) か、イコライザーを無効にしてください</translation>
    </message>
    <message>
        <source>引擎缺失</source>
        <translation>エンジンがありません</translation>
    </message>
    <message>
        <source>未找到 QarnEngine。请将其放在程序同目录、或加入 PATH,
也可设置环境变量 QARN_ENGINE_BIN 指向其完整路径。</source>
        <translation>QarnEngine が見つかりません。本プログラムと同じフォルダーに置くか PATH に追加するか、
環境変数 QARN_ENGINE_BIN にフルパスを設定してください。</translation>
    </message>
    <message>
        <source>引擎日志: %1</source>
        <translation>エンジン ログ: %1</translation>
    </message>
    <message>
        <source>(交给引擎默认)</source>
        <translation>(エンジンの既定値に任せる)</translation>
    </message>
    <message>
        <source>待转换文件: %1 个</source>
        <translation>変換待ちファイル: %1 個</translation>
    </message>
    <message>
        <source>输出目录: %1 (命名模板: %2, 格式: %3)</source>
        <translation>出力フォルダー: %1 (命名テンプレート: %2、形式: %3)</translation>
    </message>
    <message>
        <source>当前没有运行的进程</source>
        <translation>実行中のプロセスはありません</translation>
    </message>
    <message>
        <source>正在停止转换进程…</source>
        <translation>変換プロセスを停止しています…</translation>
    </message>
    <message>
        <source>终止当前转换进程…</source>
        <translation>現在の変換プロセスを終了しています…</translation>
    </message>
    <message>
        <source>正在通知引擎停止…</source>
        <translation>エンジンに停止を通知しています…</translation>
    </message>
    <message>
        <source>引擎 2 秒内没有确认停止 —— 仍在收尾(可再点一次, 或关闭程序)。</source>
        <translation>エンジンが 2 秒以内に停止を確認しませんでした — まだ終了処理中です (もう一度クリックするか、プログラムを閉じてください)。</translation>
    </message>
    <message>
        <source>预设管理器</source>
        <translation>プリセット管理</translation>
    </message>
    <message>
        <source>预设为 JSON 文件 (与 GTK 版同目录同键名, 可互读)
写入目录: %1</source>
        <translation>プリセットは JSON ファイルです (GTK 版と同じフォルダー・同じキー名で相互に読み込み可)
保存先フォルダー: %1</translation>
    </message>
    <message>
        <source>加载选中</source>
        <translation>選択を読み込む</translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation>選択を削除</translation>
    </message>
    <message>
        <source>保存当前为…</source>
        <translation>現在の設定を保存…</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>预设文件解析失败: %1</source>
        <translation>プリセット ファイルの解析に失敗しました: %1</translation>
    </message>
    <message>
        <source>已加载预设: %1</source>
        <translation>プリセットを読み込みました: %1</translation>
    </message>
    <message>
        <source>预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>プリセットにこのバージョンで未対応の項目が %1 個あり、無視しました</translation>
    </message>
    <message>
        <source>删除预设</source>
        <translation>プリセットの削除</translation>
    </message>
    <message>
        <source>确定删除预设 %1 ?</source>
        <translation>プリセット %1 を削除しますか?</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>削除に失敗しました: %1</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>预设名称:</source>
        <translation>プリセット名:</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>保存に失敗しました: %1</translation>
    </message>
    <message>
        <source>预设 %1 已存在, 覆盖?</source>
        <translation>プリセット %1 は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>已保存预设: %1</source>
        <translation>プリセットを保存しました: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改预设</source>
        <translation>変換中はプリセットを変更できません</translation>
    </message>
    <message>
        <source>转换进行中, 不能改逐轨预设。</source>
        <translation>変換中のため、曲別プリセットは変更できません。</translation>
    </message>
    <message>
        <source>请先添加输入文件</source>
        <translation>先に入力ファイルを追加してください</translation>
    </message>
    <message>
        <source>逐轨预设 (每个文件可各用一套)</source>
        <translation>曲別プリセット (ファイルごとに個別に指定可)</translation>
    </message>
    <message>
        <source>每行给一个文件挑一套预设; 「(用当前参数)」= 跟随主面板。
预设只换编码/DSP 参数 —— 输出目录/输出格式与标签仍按主面板。</source>
        <translation>各行でファイルごとにプリセットを選びます。「(現在のパラメーター)」= メインパネルに従う。
プリセットが変えるのはエンコード/DSP パラメーターのみで、出力フォルダー/出力形式とタグはメインパネルの設定を使います。</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>(用当前参数)</source>
        <translation>(現在のパラメーター)</translation>
    </message>
    <message>
        <source>(预设目录里没有预设 —— 先在上面「母带预设」里保存一套)</source>
        <translation>(プリセット フォルダーにプリセットがありません。先に上の「マスタリング プリセット」で保存してください)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>逐轨预设: 已全部改回「用当前参数」</source>
        <translation>曲別プリセット: すべて「現在のパラメーター」に戻しました</translation>
    </message>
    <message>
        <source>逐轨预设: %1 个文件各用一套</source>
        <translation>曲別プリセット: %1 個のファイルに個別のプリセット</translation>
    </message>
    <message>
        <source>名称不能包含 / 或 \</source>
        <translation>名前に / や \ は使えません</translation>
    </message>
    <message>
        <source>名称不能是 . 或 ..</source>
        <translation>名前を . や .. にはできません</translation>
    </message>
    <message>
        <source> …(此行过长, 已截去 %1 个字符)</source>
        <translation> …(行が長すぎるため %1 文字を省略)</translation>
    </message>
    <message>
        <source>预设有 %1 个均衡频段, 只取前 %2 个 (引擎上限)</source>
        <translation>プリセットにはイコライザー帯域が %1 個あります。先頭の %2 個だけを使います (エンジンの上限)</translation>
    </message>
    <message>
        <source>不读取预设: %1
%2</source>
        <translation>プリセットを読み込みません: %1
%2</translation>
    </message>
    <message>
        <source>文件过大 (%1 MiB, 上限 %2 MiB)</source>
        <translation>ファイルが大きすぎます (%1 MiB、上限 %2 MiB)</translation>
    </message>
    <message>
        <source>切换界面语言会重启程序，正在进行的转换、播放或录音会被停止。
现在切换并重启吗？</source>
        <translation>インターフェース言語を切り替えるとプログラムが再起動し、実行中の変換・再生・録音は停止されます。
今すぐ切り替えて再起動しますか？</translation>
    </message>
    <message>
        <source>停止并重启</source>
        <translation>停止して再起動</translation>
    </message>
    <message>
        <source>程序关闭: 停止正在进行的转换</source>
        <translation>終了: 実行中の変換を停止します</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但没有写出输出文件: %1</source>
        <translation>✗ エンジンは成功を報告しましたが、出力ファイルを書き出していません: %1</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但输出文件是空的: %1</source>
        <translation>✗ エンジンは成功を報告しましたが、出力ファイルが空です: %1</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败, %3 已停止</source>
        <translation>
完了: %1 OK、%2 個失敗、%3 個停止</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 已停止</source>
        <translation>
完了: %1 OK、%2 個停止</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败, %3 个已停止</source>
        <translation>%1 個のファイルを変換、%2 個失敗、%3 個停止</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个已停止</source>
        <translation>%1 個のファイルを変換、%2 個停止</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>预览: %1</source>
        <translation>プレビュー: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 — %2 Hz / %3 ch, 预览 %4 s (上限 30 s)</source>
        <translation>%1 — %2 Hz / %3 ch、プレビュー %4 s (上限 30 s)</translation>
    </message>
    <message>
        <source>该格式 (%1) 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)</source>
        <translation>この形式 (%1) のプレビューは今後対応予定 — 現在は WAV のみ (DSD デコードは今後のマイルストーン)</translation>
    </message>
    <message>
        <source>解码失败: %1</source>
        <translation>デコードに失敗しました: %1</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>スペクトル</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>光盘/镜像的内容列表过长</source>
        <translation>ディスク/イメージの内容リストが長すぎます</translation>
    </message>
    <message>
        <source>这张盘/镜像里没有可转的音频</source>
        <translation>このディスク/イメージには変換できる音声がありません</translation>
    </message>
</context>
<context>
    <name>ReferencesGui</name>
    <message>
        <source>参考标准</source>
        <translation>参照規格</translation>
    </message>
    <message>
        <source>参考标准…</source>
        <translation>参照規格…</translation>
    </message>
    <message>
        <source>产品参照的公开标准与文献</source>
        <translation>本製品が参照している公開規格と文献</translation>
    </message>
</context>
<context>
    <name>ThirdPartyGui</name>
    <message>
        <source>源码许可</source>
        <translation>ソースコード ライセンス</translation>
    </message>
</context>
<context>
    <name>UiLangRow</name>
    <message>
        <source>语言</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>界面语言。切换后程序会重启一次以便整套界面换语言。</source>
        <translation>表示言語。変更すると、画面全体の言語を切り替えるためにプログラムが 1 回再起動します。</translation>
    </message>
    <message>
        <source>界面语言已切换，程序将自动重启一次以生效。</source>
        <translation>表示言語を変更しました。反映のため、プログラムが自動的に 1 回再起動します。</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>无法获取更新清单: %1</source>
        <translation>更新マニフェストを取得できません: %1</translation>
    </message>
    <message>
        <source>更新清单格式不对 (%1)</source>
        <translation>更新マニフェストの形式が正しくありません (%1)</translation>
    </message>
    <message>
        <source>更新清单里没有版本号</source>
        <translation>更新マニフェストにバージョン番号がありません</translation>
    </message>
    <message>
        <source>清单里没有适用于本机 (%1) 的更新载荷</source>
        <translation>マニフェストにこのマシン (%1) 用の更新ペイロードがありません</translation>
    </message>
    <message>
        <source>清单里既没有覆盖载荷也没有安装包</source>
        <translation>マニフェストに上書きペイロードもインストーラーもありません</translation>
    </message>
    <message>
        <source>下载失败: %1</source>
        <translation>ダウンロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>无法写入临时文件: %1</source>
        <translation>一時ファイルに書き込めません: %1</translation>
    </message>
    <message>
        <source>无法读取下载的文件: %1</source>
        <translation>ダウンロードしたファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>计算校验和失败: %1</source>
        <translation>チェックサムの計算に失敗しました: %1</translation>
    </message>
    <message>
        <source>校验和不匹配, 已丢弃 (期望 %1, 实际 %2)</source>
        <translation>チェックサムが一致しないため破棄しました (期待値 %1、実際 %2)</translation>
    </message>
    <message>
        <source>下载文件大小不符 (期望 %1 字节, 实际 %2)</source>
        <translation>ダウンロードしたファイルのサイズが一致しません (期待値 %1 バイト、実際 %2)</translation>
    </message>
    <message>
        <source>覆盖载荷不可用 (%1)，改用安装包</source>
        <translation>上書きペイロードが使えません (%1)。インストーラーを使用します</translation>
    </message>
    <message>
        <source>没有可用的更新载荷</source>
        <translation>使用できる更新ペイロードがありません</translation>
    </message>
    <message>
        <source>无法写更新脚本: %1</source>
        <translation>更新スクリプトを書き込めません: %1</translation>
    </message>
    <message>
        <source>提权启动更新失败 (错误码 %1)。载荷已下载并校验通过, 可手动更新:</source>
        <translation>管理者権限での更新の開始に失敗しました (エラー コード %1)。ペイロードはダウンロード・検証済みなので、手動で更新できます:</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。</source>
        <translation>更新をダウンロードして検証しました。プログラムを終了し、システムが更新を完了した後に自動的に再起動します。</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。

更新需要管理员权限：如果系统弹出&quot;用户账户控制&quot;窗口，请点&quot;是&quot;。
程序现在退出，更新完成后会自动重新启动。</source>
        <translation>更新をダウンロードして検証しました。

更新には管理者権限が必要です。システムに&quot;ユーザー アカウント制御&quot;ウィンドウが表示されたら、&quot;はい&quot;をクリックしてください。
プログラムは今すぐ終了し、更新が完了すると自動的に再起動します。</translation>
    </message>
    <message>
        <source>没有配置更新地址</source>
        <translation>更新先のアドレスが設定されていません</translation>
    </message>
    <message>
        <source>只接受 HTTPS 地址</source>
        <translation>HTTPS アドレスのみ受け付けます</translation>
    </message>
    <message>
        <source>重定向到不安全的地址, 已拒绝</source>
        <translation>安全でないアドレスへのリダイレクトを拒否しました</translation>
    </message>
    <message>
        <source>更新清单太大 (超过 %1 字节)</source>
        <translation>更新マニフェストが大きすぎます (%1 バイト超)</translation>
    </message>
    <message>
        <source>找不到更新脚本需要的程序: %1。载荷已下载并校验通过, 可手动更新:</source>
        <translation>更新スクリプトに必要なプログラムが見つかりません: %1。ペイロードはダウンロード済みで検証済みです。手動で更新できます:</translation>
    </message>
    <message>
        <source>服务器在 %1 秒内没有响应</source>
        <translation>サーバーが %1 秒以内に応答しませんでした</translation>
    </message>
</context>
<context>
    <name>UpdateUi</name>
    <message>
        <source>检查更新</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>已是最新版本 (%1)。服务器上的最新版本为 %2。</source>
        <translation>最新バージョン (%1) をお使いです。サーバー上の最新バージョンは %2 です。</translation>
    </message>
    <message>
        <source>检查更新失败：</source>
        <translation>更新の確認に失敗しました:</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>更新をダウンロードしています…</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>更新のダウンロード</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>程序现在退出。</source>
        <translation>プログラムを今すぐ終了します。</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>发现新版本 %1（当前 %2）。</source>
        <translation>新しいバージョン %1 があります (現在 %2)。</translation>
    </message>
    <message>
        <source>发布日期：%1</source>
        <translation>リリース日: %1</translation>
    </message>
    <message>
        <source>更新说明：%1</source>
        <translation>更新内容: %1</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>下载并更新</source>
        <translation>ダウンロードして更新</translation>
    </message>
    <message>
        <source>打开下载页</source>
        <translation>ダウンロード ページを開く</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>更新を確認しています…</translation>
    </message>
</context>
</TS>
