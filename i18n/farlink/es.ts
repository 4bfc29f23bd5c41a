<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>BridgeWindow</name>
    <message>
        <source>写自启动项失败(权限?)</source>
        <translation>Error al escribir la entrada de inicio automático (¿permisos?)</translation>
    </message>
    <message>
        <source>写注册表失败(权限?)</source>
        <translation>Error al escribir en el registro de Windows (¿permisos?)</translation>
    </message>
    <message>
        <source>QARN 输出桥 · 接收端（输出机）</source>
        <translation>Puente de salida QARN · Receptor (equipo de salida)</translation>
    </message>
    <message>
        <source>QARN 输出桥</source>
        <translation>Puente de salida QARN</translation>
    </message>
    <message>
        <source>接收端 · 输出机</source>
        <translation>Receptor · equipo de salida</translation>
    </message>
    <message>
        <source>最小化（关窗口 = 收起到托盘）</source>
        <translation>Minimizar (al cerrar la ventana sigue en la bandeja)</translation>
    </message>
    <message>
        <source>收到托盘（托盘右键可退出）</source>
        <translation>Oculto en la bandeja (clic derecho en el icono para salir)</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Puerto de escucha</translation>
    </message>
    <message>
        <source>本机地址</source>
        <translation>Dirección local</translation>
    </message>
    <message>
        <source>抖动缓冲</source>
        <translation>Búfer de jitter</translation>
    </message>
    <message>
        <source>自动（平台默认）</source>
        <translation>Auto (predet. de la plataforma)</translation>
    </message>
    <message>
        <source>ASIO（Windows，需装驱动）</source>
        <translation>ASIO (Windows, requiere controlador)</translation>
    </message>
    <message>
        <source>后端</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>独占（直出）</source>
        <translation>Exclusivo (directo)</translation>
    </message>
    <message>
        <source>自动（源位深，不行降 16）</source>
        <translation>Auto (bits del origen, si no 16)</translation>
    </message>
    <message>
        <source>输出位深</source>
        <translation>Bits de salida</translation>
    </message>
    <message>
        <source>界面语言（与播放器/打包器共用同一个设置）; 改完重启输出桥生效。</source>
        <translation>Idioma de la interfaz (compartido con el reproductor/empaquetador); reinicie el puente para aplicarlo.</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Iniciar con el sistema</translation>
    </message>
    <message>
        <source>启动后自动开始接收</source>
        <translation>Recibir al arrancar</translation>
    </message>
    <message>
        <source>使用系统托盘（关窗口时收起到托盘）</source>
        <translation>Usar la bandeja del sistema (al cerrar la ventana se oculta en la bandeja)</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Actualizar dispositivos</translation>
    </message>
    <message>
        <source>汇聚设备</source>
        <translation>Dispositivo de salida</translation>
    </message>
    <message>
        <source>未接收</source>
        <translation>Sin recibir</translation>
    </message>
    <message>
        <source>房间名</source>
        <translation>Nombre de sala</translation>
    </message>
    <message>
        <source>例如：客厅-DAC（留空 = 本机计算机名）</source>
        <translation>p. ej. DAC del salón (vacío = nombre del equipo)</translation>
    </message>
    <message>
        <source>开始接收</source>
        <translation>Iniciar recepción</translation>
    </message>
    <message>
        <source>停止接收</source>
        <translation>Detener recepción</translation>
    </message>
    <message>
        <source>高级设置 ▾</source>
        <translation>Avanzado ▾</translation>
    </message>
    <message>
        <source>改用 WASAPI</source>
        <translation>Cambiar a WASAPI</translation>
    </message>
    <message>
        <source>换一个端口</source>
        <translation>Usar otro puerto</translation>
    </message>
    <message>
        <source>改用共享通道</source>
        <translation>Cambiar a compartido</translation>
    </message>
    <message>
        <source>换设备</source>
        <translation>Cambiar dispositivo</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>会话 / 格式</source>
        <translation>Sesión / formato</translation>
    </message>
    <message>
        <source>设备实际容器</source>
        <translation>Contenedor real del dispositivo</translation>
    </message>
    <message>
        <source>接收 / 播出（帧）</source>
        <translation>Recibidas / reproducidas (tramas)</translation>
    </message>
    <message>
        <source>丢帧 / 溢出 / 欠载</source>
        <translation>Perdidas / tardías / underruns</translation>
    </message>
    <message>
        <source>时钟修正</source>
        <translation>Corrección de reloj</translation>
    </message>
    <message>
        <source>（尚未打开）</source>
        <translation>(aún sin abrir)</translation>
    </message>
    <message>
        <source>高级设置 ▴</source>
        <translation>Avanzado ▴</translation>
    </message>
    <message>
        <source>[界面] 语言已保存: %1 —— 重启输出桥后生效</source>
        <translation>[interfaz] idioma guardado: %1 -- reinicie el puente para aplicarlo</translation>
    </message>
    <message>
        <source>语言已保存，重启输出桥后生效。</source>
        <translation>Idioma guardado. Reinicie el puente de salida para aplicarlo.</translation>
    </message>
    <message>
        <source>%1    （在运算机上填：%2:%3）</source>
        <translation>%1    (introduzca esto en el equipo de proceso: %2:%3)</translation>
    </message>
    <message>
        <source>无设备（只测通路，不出声）</source>
        <translation>Sin dispositivo (prueba, sin sonido)</translation>
    </message>
    <message>
        <source>[界面] 设备探测没有返回内容（库内 probe 失败或被拒）</source>
        <translation>[interfaz] La detección de dispositivos no devolvió nada (la detección en proceso falló o fue rechazada)</translation>
    </message>
    <message>
        <source>[界面] ASIO 驱动 %1 个（来自 -list-asio；没有就是这台机器没装 ASIO）</source>
        <translation>[interfaz] Controladores ASIO: %1 (de -list-asio; ninguno = ASIO no instalado)</translation>
    </message>
    <message>
        <source>[界面] 设备 %1 台（库内只读探测 %2）</source>
        <translation>[interfaz] Dispositivos: %1 (detección en proceso de solo lectura %2)</translation>
    </message>
    <message>
        <source>[界面] 重新开始接收(设备沿用上一次打开的, 不重开)</source>
        <translation>[interfaz] Recepción reiniciada (se mantiene el dispositivo ya abierto)</translation>
    </message>
    <message>
        <source>[界面] 重新开始失败, 改为重新建立一次</source>
        <translation>[interfaz] Error al reiniciar; se vuelve a crear el receptor</translation>
    </message>
    <message>
        <source>启动失败（看日志）</source>
        <translation>Error al iniciar (véase el registro)</translation>
    </message>
    <message>
        <source>正在接收</source>
        <translation>Recibiendo</translation>
    </message>
    <message>
        <source>[界面] 局域网广播起不来(UDP 7401 绑定失败或被占用) —— 播放器「扫描局域网」将找不到这台, 只能手填地址</source>
        <translation>[interfaz] No se pudieron iniciar los anuncios en la LAN (no se pudo enlazar UDP 7401 o está ocupado) -- la búsqueda en la LAN del reproductor no encontrará este equipo; introduzca su dirección a mano</translation>
    </message>
    <message>
        <source>[界面] 已停止（设备保持打开，再点开始可秒接）</source>
        <translation>[interfaz] Detenido (dispositivo abierto; al pulsar iniciar se reconecta al instante)</translation>
    </message>
    <message>
        <source>ASIO 驱动打不开（这台机器上没装好或初始化失败）。改用 WASAPI 现在就能出声；要 ASIO 请先装 ASIO4ALL 或修好驱动。</source>
        <translation>No se puede abrir el controlador ASIO (no está bien instalado o no se pudo inicializar en este equipo). Cambiar a WASAPI da sonido ahora mismo; para ASIO, instale ASIO4ALL o repare el controlador.</translation>
    </message>
    <message>
        <source>这台设备不支持独占（蓝牙/系统混音端点都是这样）。改用共享通道可以立即出声。</source>
        <translation>Este dispositivo no admite el modo exclusivo (los dispositivos Bluetooth y los del mezclador del sistema son así). Cambiar a compartido funciona de inmediato.</translation>
    </message>
    <message>
        <source>输出设备打不开：换一台设备，或先确认它没被别的程序占着。</source>
        <translation>No se puede abrir el dispositivo de salida: elija otro dispositivo o compruebe que ningún otro programa lo esté usando.</translation>
    </message>
    <message>
        <source>端口被占用：另一个 Farlink 或别的程序占着它。换一个端口即可继续。</source>
        <translation>Puerto en uso: lo ocupa otro Farlink u otro programa. Elija otro puerto para continuar.</translation>
    </message>
    <message>
        <source>&#x3000;—— 独占不可用(蓝牙/系统混音端点), 已走共享通道</source>
        <translation> — exclusivo no disponible (dispositivo Bluetooth/mezclador del sistema), se usa el modo compartido</translation>
    </message>
    <message>
        <source>设备：%1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>运算机：%1</source>
        <translation>Equipo de proceso: %1</translation>
    </message>
    <message>
        <source>等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」</source>
        <translation>Esperando al equipo de proceso… En él: Dispositivo de salida → «Puente de salida» → elija «%1»</translation>
    </message>
    <message>
        <source>正在接收 · %1</source>
        <translation>Recibiendo · %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（输出机）</source>
        <translation>Puente de salida QARN (equipo de salida)</translation>
    </message>
    <message>
        <source>显示窗口</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>接收中</source>
        <translation>Recibiendo</translation>
    </message>
    <message>
        <source>[界面] 已开启：启动后自动开始接收</source>
        <translation>[interfaz] Activado: recibir al arrancar</translation>
    </message>
    <message>
        <source>[界面] 已关闭：启动后自动开始接收</source>
        <translation>[interfaz] Desactivado: recibir al arrancar</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>[界面] 已启用系统托盘（关窗口=收起）</source>
        <translation>[interfaz] Bandeja del sistema activada (cerrar la ventana solo la oculta)</translation>
    </message>
    <message>
        <source>[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）</source>
        <translation>[interfaz] Bandeja del sistema desactivada (cerrar la ventana sale y libera el dispositivo)</translation>
    </message>
    <message>
        <source>[界面] 开机自启动设置失败: %1</source>
        <translation>[interfaz] Error al configurar el inicio automático: %1</translation>
    </message>
    <message>
        <source>[界面] 已设置为开机自启动</source>
        <translation>[interfaz] Inicio automático activado</translation>
    </message>
    <message>
        <source>[界面] 已取消开机自启动</source>
        <translation>[interfaz] Inicio automático desactivado</translation>
    </message>
    <message>
        <source>已收起到托盘，仍在接收（右键托盘可退出）</source>
        <translation>Oculto en la bandeja, sigue recibiendo (clic derecho en el icono para salir)</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 接收中 %1</source>
        <translation>Puente de salida QARN (receptor) · recibiendo %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 未接收</source>
        <translation>Puente de salida QARN (receptor) · sin recibir</translation>
    </message>
    <message>
        <source>[界面] 上次的输出设备「%1」现在不在列表里 —— 请重新选一台</source>
        <translation>[interfaz] El último dispositivo de salida «%1» ya no está en la lista -- elija uno de nuevo</translation>
    </message>
    <message>
        <source>[界面] 已恢复上次设置 (端口 %1, 缓冲 %2 ms, 后端 %3, %4)</source>
        <translation>[interfaz] Configuración anterior restaurada (puerto %1, búfer %2 ms, backend %3, %4)</translation>
    </message>
    <message>
        <source>独占/直出</source>
        <translation>Exclusivo / directo</translation>
    </message>
    <message>
        <source>共享通道</source>
        <translation>Compartido</translation>
    </message>
    <message>
        <source>[界面] 接收端日志太多, 有 %1 行没有显示</source>
        <translation>[interfaz] Demasiadas líneas de registro del receptor: %1 sin mostrar</translation>
    </message>
    <message>
        <source>已有别的程序的同名自启动项 %1, 没有改动它</source>
        <translation>Ya existe una entrada de inicio automático con ese nombre (%1) de otro programa; no se ha modificado</translation>
    </message>
</context>
</TS>
