<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>BridgeWindow</name>
    <message>
        <source>QARN 输出桥 · 接收端（输出机）</source>
        <translation>QARN Output Bridge · Receiver (output machine)</translation>
    </message>
    <message>
        <source>QARN 输出桥</source>
        <translation>QARN Output Bridge</translation>
    </message>
    <message>
        <source>接收端 · 输出机</source>
        <translation>Receiver · output machine</translation>
    </message>
    <message>
        <source>最小化（关窗口 = 收起到托盘）</source>
        <translation>Minimize (closing the window keeps it in the tray)</translation>
    </message>
    <message>
        <source>收到托盘（托盘右键可退出）</source>
        <translation>Hidden to tray (right-click the tray icon to quit)</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Listen port</translation>
    </message>
    <message>
        <source>本机地址</source>
        <translation>Local address</translation>
    </message>
    <message>
        <source>抖动缓冲</source>
        <translation>Jitter buffer</translation>
    </message>
    <message>
        <source>自动（平台默认）</source>
        <translation>Auto (platform default)</translation>
    </message>
    <message>
        <source>ASIO（Windows，需装驱动）</source>
        <translation>ASIO (Windows, driver required)</translation>
    </message>
    <message>
        <source>后端</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>独占（直出）</source>
        <translation>Exclusive (direct)</translation>
    </message>
    <message>
        <source>自动（源位深，不行降 16）</source>
        <translation>Auto (source depth, 16-bit fallback)</translation>
    </message>
    <message>
        <source>输出位深</source>
        <translation>Output bit depth</translation>
    </message>
    <message>
        <source>界面语言（与播放器/打包器共用同一个设置）; 改完重启输出桥生效。</source>
        <translation>Interface language (shared with the player/packager); restart the bridge to apply.</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Start with the system</translation>
    </message>
    <message>
        <source>启动后自动开始接收</source>
        <translation>Start receiving on launch</translation>
    </message>
    <message>
        <source>使用系统托盘（关窗口时收起到托盘）</source>
        <translation>Use the system tray (closing the window hides it to the tray)</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Refresh devices</translation>
    </message>
    <message>
        <source>汇聚设备</source>
        <translation>Output device</translation>
    </message>
    <message>
        <source>未接收</source>
        <translation>Not receiving</translation>
    </message>
    <message>
        <source>房间名</source>
        <translation>Room name</translation>
    </message>
    <message>
        <source>例如：客厅-DAC（留空 = 本机计算机名）</source>
        <translation>e.g. Living-room DAC (empty = computer name)</translation>
    </message>
    <message>
        <source>开始接收</source>
        <translation>Start receiving</translation>
    </message>
    <message>
        <source>停止接收</source>
        <translation>Stop receiving</translation>
    </message>
    <message>
        <source>高级设置 ▾</source>
        <translation>Advanced ▾</translation>
    </message>
    <message>
        <source>改用 WASAPI</source>
        <translation>Switch to WASAPI</translation>
    </message>
    <message>
        <source>换一个端口</source>
        <translation>Use another port</translation>
    </message>
    <message>
        <source>改用共享通道</source>
        <translation>Switch to shared</translation>
    </message>
    <message>
        <source>换设备</source>
        <translation>Change device</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>会话 / 格式</source>
        <translation>Session / format</translation>
    </message>
    <message>
        <source>设备实际容器</source>
        <translation>Actual device container</translation>
    </message>
    <message>
        <source>接收 / 播出（帧）</source>
        <translation>Received / played (frames)</translation>
    </message>
    <message>
        <source>丢帧 / 溢出 / 欠载</source>
        <translation>Dropped / late / underruns</translation>
    </message>
    <message>
        <source>时钟修正</source>
        <translation>Clock correction</translation>
    </message>
    <message>
        <source>（尚未打开）</source>
        <translation>(not opened yet)</translation>
    </message>
    <message>
        <source>高级设置 ▴</source>
        <translation>Advanced ▴</translation>
    </message>
    <message>
        <source>[界面] 语言已保存: %1 —— 重启输出桥后生效</source>
        <translation>[ui] language saved: %1 -- restart the bridge to apply</translation>
    </message>
    <message>
        <source>语言已保存，重启输出桥后生效。</source>
        <translation>Language saved. Restart the output bridge to apply.</translation>
    </message>
    <message>
        <source>%1    （在运算机上填：%2:%3）</source>
        <translation>%1    (fill this in on the computing machine: %2:%3)</translation>
    </message>
    <message>
        <source>无设备（只测通路，不出声）</source>
        <translation>No device (pipeline test only, silent)</translation>
    </message>
    <message>
        <source>[界面] 设备探测没有返回内容（库内 probe 失败或被拒）</source>
        <translation>[UI] Device probe returned nothing (in-process probe failed or was refused)</translation>
    </message>
    <message>
        <source>[界面] ASIO 驱动 %1 个（来自 -list-asio；没有就是这台机器没装 ASIO）</source>
        <translation>[UI] ASIO drivers: %1 (from -list-asio; none means no ASIO installed)</translation>
    </message>
    <message>
        <source>[界面] 设备 %1 台（库内只读探测 %2）</source>
        <translation>[UI] Devices: %1 (read-only in-process probe %2)</translation>
    </message>
    <message>
        <source>[界面] 重新开始接收(设备沿用上一次打开的, 不重开)</source>
        <translation>[UI] Restarted receiving (kept the device already opened)</translation>
    </message>
    <message>
        <source>[界面] 重新开始失败, 改为重新建立一次</source>
        <translation>[UI] Restart failed, creating the receiver again</translation>
    </message>
    <message>
        <source>启动失败（看日志）</source>
        <translation>Start failed (see the log)</translation>
    </message>
    <message>
        <source>正在接收</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>[界面] 局域网广播起不来(UDP 7401 绑定失败或被占用) —— 播放器「扫描局域网」将找不到这台, 只能手填地址</source>
        <translation>[UI] LAN announcements could not start (UDP 7401 could not be bound or is taken) -- the player&apos;s LAN scan will not find this machine; enter its address by hand</translation>
    </message>
    <message>
        <source>[界面] 已停止（设备保持打开，再点开始可秒接）</source>
        <translation>[UI] Stopped (device kept open, pressing start reconnects instantly)</translation>
    </message>
    <message>
        <source>ASIO 驱动打不开（这台机器上没装好或初始化失败）。改用 WASAPI 现在就能出声；要 ASIO 请先装 ASIO4ALL 或修好驱动。</source>
        <translation>The ASIO driver cannot be opened (not installed properly, or it failed to initialise on this machine). Switching to WASAPI gives sound right now; for ASIO, install ASIO4ALL or fix the driver.</translation>
    </message>
    <message>
        <source>这台设备不支持独占（蓝牙/系统混音端点都是这样）。改用共享通道可以立即出声。</source>
        <translation>This device does not support exclusive mode (Bluetooth and system-mixer endpoints behave this way). Switching to shared works immediately.</translation>
    </message>
    <message>
        <source>输出设备打不开：换一台设备，或先确认它没被别的程序占着。</source>
        <translation>The output device cannot be opened: choose another device, or check that no other program is holding it.</translation>
    </message>
    <message>
        <source>端口被占用：另一个 Farlink 或别的程序占着它。换一个端口即可继续。</source>
        <translation>Port in use: another Farlink or another program holds it. Choose another port to go on.</translation>
    </message>
    <message>
        <source>&#x3000;—— 独占不可用(蓝牙/系统混音端点), 已走共享通道</source>
        <translation> — exclusive unavailable (Bluetooth/system-mixer endpoint), using shared mode</translation>
    </message>
    <message>
        <source>设备：%1</source>
        <translation>Device: %1</translation>
    </message>
    <message>
        <source>运算机：%1</source>
        <translation>Computing machine: %1</translation>
    </message>
    <message>
        <source>等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」</source>
        <translation>Waiting for the computing machine… On it: Output device → “Output Bridge” → choose “%1”</translation>
    </message>
    <message>
        <source>正在接收 · %1</source>
        <translation>Receiving · %1</translation>
    </message>
    <message>
        <source>[界面] 上次的输出设备「%1」现在不在列表里 —— 请重新选一台</source>
        <translation>[UI] The last output device “%1” is not in the list now -- please choose one again</translation>
    </message>
    <message>
        <source>[界面] 已恢复上次设置 (端口 %1, 缓冲 %2 ms, 后端 %3, %4)</source>
        <translation>[UI] Restored previous settings (port %1, buffer %2 ms, backend %3, %4)</translation>
    </message>
    <message>
        <source>独占/直出</source>
        <translation>Exclusive / direct</translation>
    </message>
    <message>
        <source>共享通道</source>
        <translation>Shared</translation>
    </message>
    <message>
        <source>写自启动项失败(权限?)</source>
        <translation>Writing the autostart entry failed (permissions?)</translation>
    </message>
    <message>
        <source>写注册表失败(权限?)</source>
        <translation>Writing the registry failed (permissions?)</translation>
    </message>
    <message>
        <source>QARN 输出桥（输出机）</source>
        <translation>QARN Output Bridge (output machine)</translation>
    </message>
    <message>
        <source>显示窗口</source>
        <translation>Show window</translation>
    </message>
    <message>
        <source>接收中</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>[界面] 已开启：启动后自动开始接收</source>
        <translation>[UI] Enabled: start receiving on launch</translation>
    </message>
    <message>
        <source>[界面] 已关闭：启动后自动开始接收</source>
        <translation>[UI] Disabled: start receiving on launch</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>[界面] 已启用系统托盘（关窗口=收起）</source>
        <translation>[UI] System tray enabled (closing the window only hides it)</translation>
    </message>
    <message>
        <source>[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）</source>
        <translation>[UI] System tray disabled (closing the window quits and releases the device)</translation>
    </message>
    <message>
        <source>[界面] 开机自启动设置失败: %1</source>
        <translation>[UI] Failed to set autostart: %1</translation>
    </message>
    <message>
        <source>[界面] 已设置为开机自启动</source>
        <translation>[UI] Autostart enabled</translation>
    </message>
    <message>
        <source>[界面] 已取消开机自启动</source>
        <translation>[UI] Autostart disabled</translation>
    </message>
    <message>
        <source>已收起到托盘，仍在接收（右键托盘可退出）</source>
        <translation>Hidden to tray, still receiving (right-click the tray icon to quit)</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 接收中 %1</source>
        <translation>QARN Output Bridge (receiver) · receiving %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 未接收</source>
        <translation>QARN Output Bridge (receiver) · not receiving</translation>
    </message>
    <message>
        <source>[界面] 接收端日志太多, 有 %1 行没有显示</source>
        <translation>[UI] Too many receiver log lines: %1 not shown</translation>
    </message>
    <message>
        <source>已有别的程序的同名自启动项 %1, 没有改动它</source>
        <translation>Another program&apos;s autostart entry of that name exists (%1); it was left unchanged</translation>
    </message>
</context>
</TS>
