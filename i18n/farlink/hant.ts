<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>BridgeWindow</name>
    <message>
        <source>写自启动项失败(权限?)</source>
        <translation>寫自啟動項失敗(權限?)</translation>
    </message>
    <message>
        <source>写注册表失败(权限?)</source>
        <translation>寫登錄檔失敗(權限?)</translation>
    </message>
    <message>
        <source>QARN 输出桥 · 接收端（输出机）</source>
        <translation>QARN 輸出橋 · 接收端（輸出機）</translation>
    </message>
    <message>
        <source>QARN 输出桥</source>
        <translation>QARN 輸出橋</translation>
    </message>
    <message>
        <source>接收端 · 输出机</source>
        <translation>接收端 · 輸出機</translation>
    </message>
    <message>
        <source>最小化（关窗口 = 收起到托盘）</source>
        <translation>最小化（關視窗 = 收起到系統匣）</translation>
    </message>
    <message>
        <source>收到托盘（托盘右键可退出）</source>
        <translation>收到系統匣（系統匣右鍵可退出）</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>監聽連接埠</translation>
    </message>
    <message>
        <source>本机地址</source>
        <translation>本機位址</translation>
    </message>
    <message>
        <source>抖动缓冲</source>
        <translation>抖動緩衝</translation>
    </message>
    <message>
        <source>自动（平台默认）</source>
        <translation>自動（平臺預設）</translation>
    </message>
    <message>
        <source>ASIO（Windows，需装驱动）</source>
        <translation>ASIO（Windows，需安裝驅動程式）</translation>
    </message>
    <message>
        <source>后端</source>
        <translation>後端</translation>
    </message>
    <message>
        <source>独占（直出）</source>
        <translation>獨佔（直出）</translation>
    </message>
    <message>
        <source>自动（源位深，不行降 16）</source>
        <translation>自動（來源位元深度，不行降 16）</translation>
    </message>
    <message>
        <source>输出位深</source>
        <translation>輸出位元深度</translation>
    </message>
    <message>
        <source>界面语言（与播放器/打包器共用同一个设置）; 改完重启输出桥生效。</source>
        <translation>介面語言（與播放器/打包器共用同一個設定）; 改完重啟輸出橋生效。</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>介面語言</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>開機自啟動</translation>
    </message>
    <message>
        <source>启动后自动开始接收</source>
        <translation>啟動後自動開始接收</translation>
    </message>
    <message>
        <source>使用系统托盘（关窗口时收起到托盘）</source>
        <translation>使用系統匣（關視窗時收起到系統匣）</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>重新整理裝置</translation>
    </message>
    <message>
        <source>汇聚设备</source>
        <translation>匯聚裝置</translation>
    </message>
    <message>
        <source>未接收</source>
        <translation>未接收</translation>
    </message>
    <message>
        <source>房间名</source>
        <translation>房間名</translation>
    </message>
    <message>
        <source>例如：客厅-DAC（留空 = 本机计算机名）</source>
        <translation>例如：客廳-DAC（留空 = 本機電腦名稱）</translation>
    </message>
    <message>
        <source>开始接收</source>
        <translation>開始接收</translation>
    </message>
    <message>
        <source>停止接收</source>
        <translation>停止接收</translation>
    </message>
    <message>
        <source>高级设置 ▾</source>
        <translation>進階設定 ▾</translation>
    </message>
    <message>
        <source>改用 WASAPI</source>
        <translation>改用 WASAPI</translation>
    </message>
    <message>
        <source>换一个端口</source>
        <translation>換一個連接埠</translation>
    </message>
    <message>
        <source>改用共享通道</source>
        <translation>改用共用通道</translation>
    </message>
    <message>
        <source>换设备</source>
        <translation>換裝置</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>会话 / 格式</source>
        <translation>工作階段 / 格式</translation>
    </message>
    <message>
        <source>设备实际容器</source>
        <translation>裝置實際容器</translation>
    </message>
    <message>
        <source>接收 / 播出（帧）</source>
        <translation>接收 / 播出（幀）</translation>
    </message>
    <message>
        <source>丢帧 / 溢出 / 欠载</source>
        <translation>丟幀 / 溢位 / 欠載</translation>
    </message>
    <message>
        <source>时钟修正</source>
        <translation>時脈修正</translation>
    </message>
    <message>
        <source>（尚未打开）</source>
        <translation>（尚未開啟）</translation>
    </message>
    <message>
        <source>高级设置 ▴</source>
        <translation>進階設定 ▴</translation>
    </message>
    <message>
        <source>[界面] 语言已保存: %1 —— 重启输出桥后生效</source>
        <translation>[介面] 語言已儲存: %1 —— 重啟輸出橋後生效</translation>
    </message>
    <message>
        <source>语言已保存，重启输出桥后生效。</source>
        <translation>語言已儲存，重啟輸出橋後生效。</translation>
    </message>
    <message>
        <source>%1    （在运算机上填：%2:%3）</source>
        <translation>%1    （在運算機上填：%2:%3）</translation>
    </message>
    <message>
        <source>无设备（只测通路，不出声）</source>
        <translation>無裝置（只測通路，不出聲）</translation>
    </message>
    <message>
        <source>[界面] 设备探测没有返回内容（库内 probe 失败或被拒）</source>
        <translation>[介面] 裝置探測沒有傳回內容（函式庫內 probe 失敗或被拒）</translation>
    </message>
    <message>
        <source>[界面] ASIO 驱动 %1 个（来自 -list-asio；没有就是这台机器没装 ASIO）</source>
        <translation>[介面] ASIO 驅動程式 %1 個（來自 -list-asio；沒有就是這臺機器沒裝 ASIO）</translation>
    </message>
    <message>
        <source>[界面] 设备 %1 台（库内只读探测 %2）</source>
        <translation>[介面] 裝置 %1 臺（函式庫內只讀探測 %2）</translation>
    </message>
    <message>
        <source>[界面] 重新开始接收(设备沿用上一次打开的, 不重开)</source>
        <translation>[介面] 重新開始接收(裝置沿用上一次開啟的, 不重開)</translation>
    </message>
    <message>
        <source>[界面] 重新开始失败, 改为重新建立一次</source>
        <translation>[介面] 重新開始失敗, 改為重新建立一次</translation>
    </message>
    <message>
        <source>启动失败（看日志）</source>
        <translation>啟動失敗（看日誌）</translation>
    </message>
    <message>
        <source>正在接收</source>
        <translation>正在接收</translation>
    </message>
    <message>
        <source>[界面] 局域网广播起不来(UDP 7401 绑定失败或被占用) —— 播放器「扫描局域网」将找不到这台, 只能手填地址</source>
        <translation>[介面] 區域網路廣播起不來(UDP 7401 繫結失敗或被佔用) —— 播放器「掃描區域網路」將找不到這臺, 只能手填位址</translation>
    </message>
    <message>
        <source>[界面] 已停止（设备保持打开，再点开始可秒接）</source>
        <translation>[介面] 已停止（裝置保持開啟，再點開始可秒接）</translation>
    </message>
    <message>
        <source>ASIO 驱动打不开（这台机器上没装好或初始化失败）。改用 WASAPI 现在就能出声；要 ASIO 请先装 ASIO4ALL 或修好驱动。</source>
        <translation>ASIO 驅動程式打不開（這臺機器上沒裝好或初始化失敗）。改用 WASAPI 現在就能出聲；要 ASIO 請先裝 ASIO4ALL 或修好驅動程式。</translation>
    </message>
    <message>
        <source>这台设备不支持独占（蓝牙/系统混音端点都是这样）。改用共享通道可以立即出声。</source>
        <translation>這臺裝置不支援獨佔（藍牙/系統混音端點都是這樣）。改用共用通道可以立即出聲。</translation>
    </message>
    <message>
        <source>输出设备打不开：换一台设备，或先确认它没被别的程序占着。</source>
        <translation>輸出裝置打不開：換一臺裝置，或先確認它沒被別的程式佔著。</translation>
    </message>
    <message>
        <source>端口被占用：另一个 Farlink 或别的程序占着它。换一个端口即可继续。</source>
        <translation>連接埠被佔用：另一個 Farlink 或別的程式佔著它。換一個連接埠即可繼續。</translation>
    </message>
    <message>
        <source>&#x3000;—— 独占不可用(蓝牙/系统混音端点), 已走共享通道</source>
        <translation>&#x3000;—— 獨佔不可用(藍牙/系統混音端點), 已走共用通道</translation>
    </message>
    <message>
        <source>设备：%1</source>
        <translation>裝置：%1</translation>
    </message>
    <message>
        <source>运算机：%1</source>
        <translation>運算機：%1</translation>
    </message>
    <message>
        <source>等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」</source>
        <translation>等待運算機連線… 運算機上：輸出裝置 → 「輸出橋」→ 選「%1」</translation>
    </message>
    <message>
        <source>正在接收 · %1</source>
        <translation>正在接收 · %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（输出机）</source>
        <translation>QARN 輸出橋（輸出機）</translation>
    </message>
    <message>
        <source>显示窗口</source>
        <translation>顯示視窗</translation>
    </message>
    <message>
        <source>接收中</source>
        <translation>接收中</translation>
    </message>
    <message>
        <source>[界面] 已开启：启动后自动开始接收</source>
        <translation>[介面] 已開啟：啟動後自動開始接收</translation>
    </message>
    <message>
        <source>[界面] 已关闭：启动后自动开始接收</source>
        <translation>[介面] 已關閉：啟動後自動開始接收</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>[界面] 已启用系统托盘（关窗口=收起）</source>
        <translation>[介面] 已啟用系統匣（關視窗=收起）</translation>
    </message>
    <message>
        <source>[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）</source>
        <translation>[介面] 已關閉系統匣（關視窗=退出程式，裝置隨之釋放）</translation>
    </message>
    <message>
        <source>[界面] 开机自启动设置失败: %1</source>
        <translation>[介面] 開機自啟動設定失敗: %1</translation>
    </message>
    <message>
        <source>[界面] 已设置为开机自启动</source>
        <translation>[介面] 已設定為開機自啟動</translation>
    </message>
    <message>
        <source>[界面] 已取消开机自启动</source>
        <translation>[介面] 已取消開機自啟動</translation>
    </message>
    <message>
        <source>已收起到托盘，仍在接收（右键托盘可退出）</source>
        <translation>已收起到系統匣，仍在接收（右鍵系統匣可退出）</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 接收中 %1</source>
        <translation>QARN 輸出橋（接收端）· 接收中 %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 未接收</source>
        <translation>QARN 輸出橋（接收端）· 未接收</translation>
    </message>
    <message>
        <source>[界面] 上次的输出设备「%1」现在不在列表里 —— 请重新选一台</source>
        <translation>[介面] 上次的輸出裝置「%1」現在不在清單裡 —— 請重新選一臺</translation>
    </message>
    <message>
        <source>[界面] 已恢复上次设置 (端口 %1, 缓冲 %2 ms, 后端 %3, %4)</source>
        <translation>[介面] 已恢復上次設定 (連接埠 %1, 緩衝 %2 ms, 後端 %3, %4)</translation>
    </message>
    <message>
        <source>独占/直出</source>
        <translation>獨佔/直出</translation>
    </message>
    <message>
        <source>共享通道</source>
        <translation>共用通道</translation>
    </message>
    <message>
        <source>[界面] 接收端日志太多, 有 %1 行没有显示</source>
        <translation>[介面] 接收端日誌太多, 有 %1 行沒有顯示</translation>
    </message>
    <message>
        <source>已有别的程序的同名自启动项 %1, 没有改动它</source>
        <translation>已有別的程式的同名自啟動項 %1, 沒有改動它</translation>
    </message>
</context>
</TS>
