<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>BridgeWindow</name>
    <message>
        <source>写自启动项失败(权限?)</source>
        <translation>Не удалось записать автозапуск (нет прав?)</translation>
    </message>
    <message>
        <source>写注册表失败(权限?)</source>
        <translation>Не удалось записать в реестр (нет прав?)</translation>
    </message>
    <message>
        <source>QARN 输出桥 · 接收端（输出机）</source>
        <translation>Мост вывода QARN · приёмник (компьютер вывода)</translation>
    </message>
    <message>
        <source>QARN 输出桥</source>
        <translation>Мост вывода QARN</translation>
    </message>
    <message>
        <source>接收端 · 输出机</source>
        <translation>Приёмник · компьютер вывода</translation>
    </message>
    <message>
        <source>最小化（关窗口 = 收起到托盘）</source>
        <translation>Свернуть (при закрытии окна программа остаётся в трее)</translation>
    </message>
    <message>
        <source>收到托盘（托盘右键可退出）</source>
        <translation>Свёрнуто в трей (выход — правой кнопкой по значку в трее)</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Порт приёма</translation>
    </message>
    <message>
        <source>本机地址</source>
        <translation>Локальный адрес</translation>
    </message>
    <message>
        <source>抖动缓冲</source>
        <translation>Джиттер-буфер</translation>
    </message>
    <message>
        <source>自动（平台默认）</source>
        <translation>Авто (по умолчанию платформы)</translation>
    </message>
    <message>
        <source>ASIO（Windows，需装驱动）</source>
        <translation>ASIO (Windows, нужен драйвер)</translation>
    </message>
    <message>
        <source>后端</source>
        <translation>Бэкенд</translation>
    </message>
    <message>
        <source>独占（直出）</source>
        <translation>Монопольный (напрямую)</translation>
    </message>
    <message>
        <source>自动（源位深，不行降 16）</source>
        <translation>Авто (как у источника, иначе 16 бит)</translation>
    </message>
    <message>
        <source>输出位深</source>
        <translation>Разрядность вывода</translation>
    </message>
    <message>
        <source>界面语言（与播放器/打包器共用同一个设置）; 改完重启输出桥生效。</source>
        <translation>Язык интерфейса (общий с плеером/упаковщиком); применяется после перезапуска моста.</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Запуск с системой</translation>
    </message>
    <message>
        <source>启动后自动开始接收</source>
        <translation>Приём при запуске</translation>
    </message>
    <message>
        <source>使用系统托盘（关窗口时收起到托盘）</source>
        <translation>Сворачивать в трей</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Обновить устройства</translation>
    </message>
    <message>
        <source>汇聚设备</source>
        <translation>Устройство вывода</translation>
    </message>
    <message>
        <source>未接收</source>
        <translation>Нет приёма</translation>
    </message>
    <message>
        <source>房间名</source>
        <translation>Имя комнаты</translation>
    </message>
    <message>
        <source>例如：客厅-DAC（留空 = 本机计算机名）</source>
        <translation>например: Гостиная-DAC (пусто = имя компьютера)</translation>
    </message>
    <message>
        <source>开始接收</source>
        <translation>Начать приём</translation>
    </message>
    <message>
        <source>停止接收</source>
        <translation>Остановить приём</translation>
    </message>
    <message>
        <source>高级设置 ▾</source>
        <translation>Дополнительно ▾</translation>
    </message>
    <message>
        <source>改用 WASAPI</source>
        <translation>Перейти на WASAPI</translation>
    </message>
    <message>
        <source>换一个端口</source>
        <translation>Другой порт</translation>
    </message>
    <message>
        <source>改用共享通道</source>
        <translation>Перейти в общий режим</translation>
    </message>
    <message>
        <source>换设备</source>
        <translation>Другое устройство</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>会话 / 格式</source>
        <translation>Сеанс / формат</translation>
    </message>
    <message>
        <source>设备实际容器</source>
        <translation>Фактический контейнер устройства</translation>
    </message>
    <message>
        <source>接收 / 播出（帧）</source>
        <translation>Принято / воспроизведено (кадры)</translation>
    </message>
    <message>
        <source>丢帧 / 溢出 / 欠载</source>
        <translation>Пропуски / переполнения / недогрузки</translation>
    </message>
    <message>
        <source>时钟修正</source>
        <translation>Коррекция часов</translation>
    </message>
    <message>
        <source>（尚未打开）</source>
        <translation>(ещё не открыто)</translation>
    </message>
    <message>
        <source>高级设置 ▴</source>
        <translation>Дополнительно ▴</translation>
    </message>
    <message>
        <source>[界面] 语言已保存: %1 —— 重启输出桥后生效</source>
        <translation>[интерфейс] язык сохранён: %1 — перезапустите мост, чтобы применить</translation>
    </message>
    <message>
        <source>语言已保存，重启输出桥后生效。</source>
        <translation>Язык сохранён. Перезапустите мост вывода, чтобы применить его.</translation>
    </message>
    <message>
        <source>%1    （在运算机上填：%2:%3）</source>
        <translation>%1    (для компьютера обработки: %2:%3)</translation>
    </message>
    <message>
        <source>无设备（只测通路，不出声）</source>
        <translation>Без устройства (тест, без звука)</translation>
    </message>
    <message>
        <source>[界面] 设备探测没有返回内容（库内 probe 失败或被拒）</source>
        <translation>[интерфейс] Опрос устройств ничего не вернул (опрос в процессе не удался или был отклонён)</translation>
    </message>
    <message>
        <source>[界面] ASIO 驱动 %1 个（来自 -list-asio；没有就是这台机器没装 ASIO）</source>
        <translation>[интерфейс] Драйверов ASIO: %1 (из -list-asio; если их нет, ASIO на этой машине не установлен)</translation>
    </message>
    <message>
        <source>[界面] 设备 %1 台（库内只读探测 %2）</source>
        <translation>[интерфейс] Устройств: %1 (опрос в процессе, только чтение %2)</translation>
    </message>
    <message>
        <source>[界面] 重新开始接收(设备沿用上一次打开的, 不重开)</source>
        <translation>[интерфейс] Приём перезапущен (использовано уже открытое устройство)</translation>
    </message>
    <message>
        <source>[界面] 重新开始失败, 改为重新建立一次</source>
        <translation>[интерфейс] Перезапуск не удался, приёмник создаётся заново</translation>
    </message>
    <message>
        <source>启动失败（看日志）</source>
        <translation>Ошибка запуска (см. журнал)</translation>
    </message>
    <message>
        <source>正在接收</source>
        <translation>Идёт приём</translation>
    </message>
    <message>
        <source>[界面] 局域网广播起不来(UDP 7401 绑定失败或被占用) —— 播放器「扫描局域网」将找不到这台, 只能手填地址</source>
        <translation>[интерфейс] Объявления в локальной сети не запустились (UDP 7401 не удалось привязать или порт занят) — сканирование сети в плеере не найдёт эту машину; введите её адрес вручную</translation>
    </message>
    <message>
        <source>[界面] 已停止（设备保持打开，再点开始可秒接）</source>
        <translation>[интерфейс] Остановлено (устройство остаётся открытым, «Начать» снова подключит мгновенно)</translation>
    </message>
    <message>
        <source>ASIO 驱动打不开（这台机器上没装好或初始化失败）。改用 WASAPI 现在就能出声；要 ASIO 请先装 ASIO4ALL 或修好驱动。</source>
        <translation>Драйвер ASIO не открывается (не установлен как следует или не инициализировался на этой машине). С WASAPI звук будет сразу; для ASIO установите ASIO4ALL или исправьте драйвер.</translation>
    </message>
    <message>
        <source>这台设备不支持独占（蓝牙/系统混音端点都是这样）。改用共享通道可以立即出声。</source>
        <translation>Это устройство не поддерживает монопольный режим (так ведут себя Bluetooth и конечные точки системного микшера). В общем режиме звук будет сразу.</translation>
    </message>
    <message>
        <source>输出设备打不开：换一台设备，或先确认它没被别的程序占着。</source>
        <translation>Устройство вывода не открывается: выберите другое устройство или убедитесь, что его не занимает другая программа.</translation>
    </message>
    <message>
        <source>端口被占用：另一个 Farlink 或别的程序占着它。换一个端口即可继续。</source>
        <translation>Порт занят: его держит другой Farlink или другая программа. Выберите другой порт, чтобы продолжить.</translation>
    </message>
    <message>
        <source>&#x3000;—— 独占不可用(蓝牙/系统混音端点), 已走共享通道</source>
        <translation> — монопольный режим недоступен (Bluetooth/конечная точка системного микшера), используется общий режим</translation>
    </message>
    <message>
        <source>设备：%1</source>
        <translation>Устройство: %1</translation>
    </message>
    <message>
        <source>运算机：%1</source>
        <translation>Компьютер обработки: %1</translation>
    </message>
    <message>
        <source>等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」</source>
        <translation>Ожидание подключения компьютера обработки… На нём: Устройство вывода → «Мост вывода» → выберите «%1»</translation>
    </message>
    <message>
        <source>正在接收 · %1</source>
        <translation>Идёт приём · %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（输出机）</source>
        <translation>Мост вывода QARN (компьютер вывода)</translation>
    </message>
    <message>
        <source>显示窗口</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>接收中</source>
        <translation>Идёт приём</translation>
    </message>
    <message>
        <source>[界面] 已开启：启动后自动开始接收</source>
        <translation>[интерфейс] Включено: начинать приём при запуске</translation>
    </message>
    <message>
        <source>[界面] 已关闭：启动后自动开始接收</source>
        <translation>[интерфейс] Выключено: начинать приём при запуске</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>[界面] 已启用系统托盘（关窗口=收起）</source>
        <translation>[интерфейс] Системный трей включён (закрытие окна только сворачивает его)</translation>
    </message>
    <message>
        <source>[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）</source>
        <translation>[интерфейс] Системный трей выключен (закрытие окна завершает программу и освобождает устройство)</translation>
    </message>
    <message>
        <source>[界面] 开机自启动设置失败: %1</source>
        <translation>[интерфейс] Не удалось настроить автозапуск: %1</translation>
    </message>
    <message>
        <source>[界面] 已设置为开机自启动</source>
        <translation>[интерфейс] Автозапуск включён</translation>
    </message>
    <message>
        <source>[界面] 已取消开机自启动</source>
        <translation>[интерфейс] Автозапуск выключен</translation>
    </message>
    <message>
        <source>已收起到托盘，仍在接收（右键托盘可退出）</source>
        <translation>Свёрнуто в трей, приём продолжается (выход — правой кнопкой по значку в трее)</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 接收中 %1</source>
        <translation>Мост вывода QARN (приёмник) · приём %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 未接收</source>
        <translation>Мост вывода QARN (приёмник) · нет приёма</translation>
    </message>
    <message>
        <source>[界面] 上次的输出设备「%1」现在不在列表里 —— 请重新选一台</source>
        <translation>[интерфейс] Прежнего устройства вывода «%1» сейчас нет в списке — выберите устройство заново</translation>
    </message>
    <message>
        <source>[界面] 已恢复上次设置 (端口 %1, 缓冲 %2 ms, 后端 %3, %4)</source>
        <translation>[интерфейс] Восстановлены прежние настройки (порт %1, буфер %2 мс, бэкенд %3, %4)</translation>
    </message>
    <message>
        <source>独占/直出</source>
        <translation>Монопольный / напрямую</translation>
    </message>
    <message>
        <source>共享通道</source>
        <translation>Общий</translation>
    </message>
    <message>
        <source>[界面] 接收端日志太多, 有 %1 行没有显示</source>
        <translation>[интерфейс] Слишком много строк журнала приёмника: %1 не показано</translation>
    </message>
    <message>
        <source>已有别的程序的同名自启动项 %1, 没有改动它</source>
        <translation>Запись автозапуска %1 с тем же именем принадлежит другой программе; она не изменена</translation>
    </message>
</context>
</TS>
