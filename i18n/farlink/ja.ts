<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>BridgeWindow</name>
    <message>
        <source>写自启动项失败(权限?)</source>
        <translation>自動起動の登録に失敗しました (権限?)</translation>
    </message>
    <message>
        <source>写注册表失败(权限?)</source>
        <translation>レジストリへの書き込みに失敗しました (権限?)</translation>
    </message>
    <message>
        <source>QARN 输出桥 · 接收端（输出机）</source>
        <translation>QARN 出力ブリッジ · 受信側 (出力マシン)</translation>
    </message>
    <message>
        <source>QARN 输出桥</source>
        <translation>QARN 出力ブリッジ</translation>
    </message>
    <message>
        <source>接收端 · 输出机</source>
        <translation>受信側 · 出力マシン</translation>
    </message>
    <message>
        <source>最小化（关窗口 = 收起到托盘）</source>
        <translation>最小化 (ウィンドウを閉じる = トレイに格納)</translation>
    </message>
    <message>
        <source>收到托盘（托盘右键可退出）</source>
        <translation>トレイに格納 (トレイを右クリックで終了)</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>待ち受けポート</translation>
    </message>
    <message>
        <source>本机地址</source>
        <translation>ローカル アドレス</translation>
    </message>
    <message>
        <source>抖动缓冲</source>
        <translation>ジッター バッファー</translation>
    </message>
    <message>
        <source>自动（平台默认）</source>
        <translation>自動 (プラットフォーム既定)</translation>
    </message>
    <message>
        <source>ASIO（Windows，需装驱动）</source>
        <translation>ASIO (Windows、ドライバーが必要)</translation>
    </message>
    <message>
        <source>后端</source>
        <translation>バックエンド</translation>
    </message>
    <message>
        <source>独占（直出）</source>
        <translation>排他 (ダイレクト)</translation>
    </message>
    <message>
        <source>自动（源位深，不行降 16）</source>
        <translation>自動 (ソースのビット深度、不可なら 16)</translation>
    </message>
    <message>
        <source>输出位深</source>
        <translation>出力ビット深度</translation>
    </message>
    <message>
        <source>界面语言（与播放器/打包器共用同一个设置）; 改完重启输出桥生效。</source>
        <translation>表示言語 (プレーヤー/パッケージャーと共通の設定)。変更後、出力ブリッジを再起動すると反映されます。</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>システム起動時に自動起動</translation>
    </message>
    <message>
        <source>启动后自动开始接收</source>
        <translation>起動後に自動で受信開始</translation>
    </message>
    <message>
        <source>使用系统托盘（关窗口时收起到托盘）</source>
        <translation>システム トレイを使用 (ウィンドウを閉じるとトレイに格納)</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>デバイス更新</translation>
    </message>
    <message>
        <source>汇聚设备</source>
        <translation>出力先デバイス</translation>
    </message>
    <message>
        <source>未接收</source>
        <translation>未受信</translation>
    </message>
    <message>
        <source>房间名</source>
        <translation>ルーム名</translation>
    </message>
    <message>
        <source>例如：客厅-DAC（留空 = 本机计算机名）</source>
        <translation>例: リビング-DAC (空欄 = このコンピューター名)</translation>
    </message>
    <message>
        <source>开始接收</source>
        <translation>受信開始</translation>
    </message>
    <message>
        <source>停止接收</source>
        <translation>受信停止</translation>
    </message>
    <message>
        <source>高级设置 ▾</source>
        <translation>詳細設定 ▾</translation>
    </message>
    <message>
        <source>改用 WASAPI</source>
        <translation>WASAPI に切り替え</translation>
    </message>
    <message>
        <source>换一个端口</source>
        <translation>別のポートにする</translation>
    </message>
    <message>
        <source>改用共享通道</source>
        <translation>共有モードに切り替え</translation>
    </message>
    <message>
        <source>换设备</source>
        <translation>デバイスを変更</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>会话 / 格式</source>
        <translation>セッション / 形式</translation>
    </message>
    <message>
        <source>设备实际容器</source>
        <translation>デバイスの実コンテナー</translation>
    </message>
    <message>
        <source>接收 / 播出（帧）</source>
        <translation>受信 / 再生 (フレーム)</translation>
    </message>
    <message>
        <source>丢帧 / 溢出 / 欠载</source>
        <translation>欠落 / オーバーフロー / アンダーラン</translation>
    </message>
    <message>
        <source>时钟修正</source>
        <translation>クロック補正</translation>
    </message>
    <message>
        <source>（尚未打开）</source>
        <translation>(未オープン)</translation>
    </message>
    <message>
        <source>高级设置 ▴</source>
        <translation>詳細設定 ▴</translation>
    </message>
    <message>
        <source>[界面] 语言已保存: %1 —— 重启输出桥后生效</source>
        <translation>[UI] 言語を保存しました: %1 — 出力ブリッジの再起動後に反映されます</translation>
    </message>
    <message>
        <source>语言已保存，重启输出桥后生效。</source>
        <translation>言語を保存しました。出力ブリッジを再起動すると反映されます。</translation>
    </message>
    <message>
        <source>%1    （在运算机上填：%2:%3）</source>
        <translation>%1    (演算マシン側で入力: %2:%3)</translation>
    </message>
    <message>
        <source>无设备（只测通路，不出声）</source>
        <translation>デバイスなし (経路のテストのみ、音は出ません)</translation>
    </message>
    <message>
        <source>[界面] 设备探测没有返回内容（库内 probe 失败或被拒）</source>
        <translation>[UI] デバイス検出で何も返りませんでした (ライブラリ内の probe が失敗または拒否)</translation>
    </message>
    <message>
        <source>[界面] ASIO 驱动 %1 个（来自 -list-asio；没有就是这台机器没装 ASIO）</source>
        <translation>[UI] ASIO ドライバー %1 個 (-list-asio より。0 ならこのマシンに ASIO は未インストール)</translation>
    </message>
    <message>
        <source>[界面] 设备 %1 台（库内只读探测 %2）</source>
        <translation>[UI] デバイス %1 台 (ライブラリ内の読み取り専用検出 %2)</translation>
    </message>
    <message>
        <source>[界面] 重新开始接收(设备沿用上一次打开的, 不重开)</source>
        <translation>[UI] 受信を再開しました (前回開いたデバイスをそのまま使用、再オープンなし)</translation>
    </message>
    <message>
        <source>[界面] 重新开始失败, 改为重新建立一次</source>
        <translation>[UI] 再開に失敗したため、作り直します</translation>
    </message>
    <message>
        <source>启动失败（看日志）</source>
        <translation>開始失敗 (ログを参照)</translation>
    </message>
    <message>
        <source>正在接收</source>
        <translation>受信中</translation>
    </message>
    <message>
        <source>[界面] 局域网广播起不来(UDP 7401 绑定失败或被占用) —— 播放器「扫描局域网」将找不到这台, 只能手填地址</source>
        <translation>[UI] LAN アナウンスを開始できません (UDP 7401 のバインドに失敗、または使用中) — プレーヤーの「LAN をスキャン」でこのマシンが見つからないため、アドレスを手入力してください</translation>
    </message>
    <message>
        <source>[界面] 已停止（设备保持打开，再点开始可秒接）</source>
        <translation>[UI] 停止しました (デバイスは開いたまま。もう一度開始を押せばすぐ再接続できます)</translation>
    </message>
    <message>
        <source>ASIO 驱动打不开（这台机器上没装好或初始化失败）。改用 WASAPI 现在就能出声；要 ASIO 请先装 ASIO4ALL 或修好驱动。</source>
        <translation>ASIO ドライバーを開けません (このマシンに正しくインストールされていないか、初期化に失敗)。WASAPI に切り替えればすぐに音が出ます。ASIO を使うには ASIO4ALL をインストールするか、ドライバーを修復してください。</translation>
    </message>
    <message>
        <source>这台设备不支持独占（蓝牙/系统混音端点都是这样）。改用共享通道可以立即出声。</source>
        <translation>このデバイスは排他モードに対応していません (Bluetooth やシステム ミキサーのエンドポイントはすべて同様)。共有モードに切り替えればすぐに音が出ます。</translation>
    </message>
    <message>
        <source>输出设备打不开：换一台设备，或先确认它没被别的程序占着。</source>
        <translation>出力デバイスを開けません: 別のデバイスを選ぶか、他のプログラムが使用していないか確認してください。</translation>
    </message>
    <message>
        <source>端口被占用：另一个 Farlink 或别的程序占着它。换一个端口即可继续。</source>
        <translation>ポートが使用中です: 別の Farlink か他のプログラムが使用しています。別のポートにすれば続行できます。</translation>
    </message>
    <message>
        <source>&#x3000;—— 独占不可用(蓝牙/系统混音端点), 已走共享通道</source>
        <translation>&#x3000;— 排他は使用不可 (Bluetooth/システム ミキサーのエンドポイント)、共有モードで動作中</translation>
    </message>
    <message>
        <source>设备：%1</source>
        <translation>デバイス: %1</translation>
    </message>
    <message>
        <source>运算机：%1</source>
        <translation>演算マシン: %1</translation>
    </message>
    <message>
        <source>等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」</source>
        <translation>演算マシンの接続を待っています… 演算マシン側で: 出力デバイス → 「出力ブリッジ」→「%1」を選択</translation>
    </message>
    <message>
        <source>正在接收 · %1</source>
        <translation>受信中 · %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（输出机）</source>
        <translation>QARN 出力ブリッジ (出力マシン)</translation>
    </message>
    <message>
        <source>显示窗口</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>接收中</source>
        <translation>受信中</translation>
    </message>
    <message>
        <source>[界面] 已开启：启动后自动开始接收</source>
        <translation>[UI] 有効化: 起動後に自動で受信開始</translation>
    </message>
    <message>
        <source>[界面] 已关闭：启动后自动开始接收</source>
        <translation>[UI] 無効化: 起動後に自動で受信開始</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>[界面] 已启用系统托盘（关窗口=收起）</source>
        <translation>[UI] システム トレイを有効化しました (ウィンドウを閉じる = 格納)</translation>
    </message>
    <message>
        <source>[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）</source>
        <translation>[UI] システム トレイを無効化しました (ウィンドウを閉じる = プログラム終了、デバイスも解放)</translation>
    </message>
    <message>
        <source>[界面] 开机自启动设置失败: %1</source>
        <translation>[UI] 自動起動の設定に失敗しました: %1</translation>
    </message>
    <message>
        <source>[界面] 已设置为开机自启动</source>
        <translation>[UI] システム起動時の自動起動を設定しました</translation>
    </message>
    <message>
        <source>[界面] 已取消开机自启动</source>
        <translation>[UI] システム起動時の自動起動を解除しました</translation>
    </message>
    <message>
        <source>已收起到托盘，仍在接收（右键托盘可退出）</source>
        <translation>トレイに格納しました。受信は継続中です (トレイを右クリックで終了)</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 接收中 %1</source>
        <translation>QARN 出力ブリッジ (受信側) · 受信中 %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 未接收</source>
        <translation>QARN 出力ブリッジ (受信側) · 未受信</translation>
    </message>
    <message>
        <source>[界面] 上次的输出设备「%1」现在不在列表里 —— 请重新选一台</source>
        <translation>[UI] 前回の出力デバイス「%1」が一覧にありません — もう一度選択してください</translation>
    </message>
    <message>
        <source>[界面] 已恢复上次设置 (端口 %1, 缓冲 %2 ms, 后端 %3, %4)</source>
        <translation>[UI] 前回の設定を復元しました (ポート %1、バッファー %2 ms、バックエンド %3、%4)</translation>
    </message>
    <message>
        <source>独占/直出</source>
        <translation>排他/ダイレクト</translation>
    </message>
    <message>
        <source>共享通道</source>
        <translation>共有モード</translation>
    </message>
    <message>
        <source>[界面] 接收端日志太多, 有 %1 行没有显示</source>
        <translation>[UI] 受信側のログが多すぎるため、%1 行を表示しませんでした</translation>
    </message>
    <message>
        <source>已有别的程序的同名自启动项 %1, 没有改动它</source>
        <translation>別のプログラムの同名の自動起動項目 %1 があるため、変更していません</translation>
    </message>
</context>
</TS>
