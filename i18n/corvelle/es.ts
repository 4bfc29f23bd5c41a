<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EngineSession</name>
    <message>
        <source>已有进程内任务在运行, 本任务改用子进程: %1</source>
        <translation>Ya hay una tarea en proceso en ejecución; esta tarea usa un proceso hijo: %1</translation>
    </message>
    <message>
        <source>已有进程内任务在运行, 且找不到可用的子进程程序</source>
        <translation>Ya hay una tarea en proceso en ejecución y no se encontró ningún programa para un proceso hijo</translation>
    </message>
    <message>
        <source>进程内会话起不来 (rc=%1)</source>
        <translation>la sesión en proceso no se pudo iniciar (rc=%1)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(引擎没有返回内容)</source>
        <translation>(el motor no devolvió nada)</translation>
    </message>
    <message>
        <source>正在取值… (库内直调, 不启动外部程序)
</source>
        <translation>Leyendo… (en proceso, sin programa externo)
</translation>
    </message>
    <message>
        <source>关于 / 诊断</source>
        <translation>Acerca de / Diagnóstico</translation>
    </message>
    <message>
        <source>进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>En proceso (llama directamente a qarn_engine_core, no inicia QarnEngine.exe)</translation>
    </message>
    <message>
        <source>独立进程 (启动 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)</source>
        <translation>Proceso aparte (inicia QarnEngine.exe; elegido con QARN_GUI_INPROC=0)</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具
运行方式: %1
下面的查询都直接在库内完成, 不启动任何外部程序; 结果是异步回来的, 点完可以继续操作界面。</source>
        <translation>Corvelle — herramienta de conversión de audio
Modo de ejecución: %1
Las consultas de abajo se hacen en proceso, sin iniciar ningún programa externo; los resultados llegan de forma asíncrona, así que puede seguir usando la ventana.</translation>
    </message>
    <message>
        <source>点下面任一按钮看引擎的回答</source>
        <translation>Pulse cualquier botón de abajo para ver la respuesta del motor</translation>
    </message>
    <message>
        <source>引擎版本 (--version)</source>
        <translation>Versión del motor (--version)</translation>
    </message>
    <message>
        <source>列出音频设备 (--list-devices)</source>
        <translation>Listar dispositivos de audio (--list-devices)</translation>
    </message>
    <message>
        <source>命令行帮助 (在线文档)</source>
        <translation>Ayuda de la línea de comandos (documentación en línea)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Iniciar conversión</translation>
    </message>
    <message>
        <source>── 引擎日志 (末尾 %1 行): %2 ──</source>
        <translation>── Registro del motor (últimas %1 líneas): %2 ──</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具</source>
        <translation>Corvelle — Herramienta de conversión de audio</translation>
    </message>
    <message>
        <source>参数保存位置: %1</source>
        <translation>Archivo de configuración: %1</translation>
    </message>
    <message>
        <source>引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>Núcleo del motor: en proceso (llama directamente a qarn_engine_core, no inicia QarnEngine.exe)</translation>
    </message>
    <message>
        <source>找到 QarnEngine (音频转换引擎): %1</source>
        <translation>QarnEngine encontrado (motor de conversión de audio): %1</translation>
    </message>
    <message>
        <source>警告: 未找到 QarnEngine — 转换功能不可用。请将其放在程序同目录、或加入 PATH。</source>
        <translation>Aviso: no se encontró QarnEngine; la conversión no está disponible. Colóquelo junto a este programa o añádalo al PATH.</translation>
    </message>
    <message>
        <source>未找到 QarnEngine</source>
        <translation>QarnEngine no encontrado</translation>
    </message>
    <message>
        <source>基本参数</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>均衡器</source>
        <translation>Ecualizador</translation>
    </message>
    <message>
        <source>空间与音调</source>
        <translation>Espacial &amp;&amp; tono</translation>
    </message>
    <message>
        <source>声道</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>添加文件…</source>
        <translation>Añadir archivos…</translation>
    </message>
    <message>
        <source>添加目录…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>添加光盘/镜像…</source>
        <translation>Añadir disco/imagen…</translation>
    </message>
    <message>
        <source>从音频 CD（光驱，或 .bin/.cue 镜像）或数据盘镜像（含 WAV/AIFF/FLAC 的 .iso）取音频
DSD 通路与普通文件完全相同（引擎用同样的读取器）</source>
        <translation>Toma el audio de un CD de audio (unidad, o imagen .bin/.cue) o de una imagen de disco de datos (.iso con WAV/AIFF/FLAC)
la ruta DSD es idéntica a la de los archivos normales (el motor usa los mismos lectores)</translation>
    </message>
    <message>
        <source>移除选中</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>波形/频谱预览…</source>
        <translation>Onda/espectro…</translation>
    </message>
    <message>
        <source>逐轨预设…</source>
        <translation>Preajustes por pista…</translation>
    </message>
    <message>
        <source>给队列里的每个文件单独指定预设
预设只改编码/DSP 参数；输出目录/格式和标签仍取自面板</source>
        <translation>Asigna a cada archivo de la cola su propio preajuste
Un preajuste solo cambia los parámetros de codificación/DSP; la carpeta/formato de salida y las etiquetas siguen viniendo del panel</translation>
    </message>
    <message>
        <source>0 个文件</source>
        <translation>0 archivo(s)</translation>
    </message>
    <message>
        <source>支持拖入音频文件或文件夹</source>
        <translation>Arrastre aquí archivos o carpetas de audio</translation>
    </message>
    <message>
        <source>输出文件:</source>
        <translation>Archivo de salida:</translation>
    </message>
    <message>
        <source>输出 .dsf / .dff 文件</source>
        <translation>Archivo de salida .dsf / .dff</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>外部解码库:</source>
        <translation>Decodificador externo:</translation>
    </message>
    <message>
        <source>未设置（m4a/AAC/MP3/DTS/APE 需要它才能转换；%1）</source>
        <translation>Sin definir (m4a/AAC/MP3/DTS/APE lo necesitan para poder convertirse; %1)</translation>
    </message>
    <message>
        <source>由你自行提供的解码库（插件 ABI 或裸 ffmpeg）。本程序不捆绑、也不链接任何第三方解码器；
选定后，每次转换都带 -ext-decoder &lt;路径&gt; 运行。</source>
        <translation>Una biblioteca de decodificación aportada por usted (ABI de complemento o un ffmpeg sin más). Este programa no incluye ni enlaza ningún decodificador de terceros;
una vez elegida, cada conversión se ejecuta con -ext-decoder &lt;ruta&gt;.</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>输出目录:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>留空 = 用上面的输出文件; 填了就按命名模板给每个输入算输出文件名</source>
        <translation>Vacío = usar el archivo de salida de arriba; si se rellena, cada entrada recibe su nombre de la plantilla de nombres</translation>
    </message>
    <message>
        <source>批量输出: 所有输入写进这个目录, 文件名由下面的命名模板算</source>
        <translation>Salida por lotes: todas las entradas se escriben en esta carpeta, con nombres según la plantilla de abajo</translation>
    </message>
    <message>
        <source>浏览目录…</source>
        <translation>Examinar carpeta…</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>Formato de salida:</translation>
    </message>
    <message>
        <source>输出目录模式下每个文件的扩展名 (引擎按扩展名认格式)</source>
        <translation>Extensión de archivo usada en el modo carpeta de salida (el motor elige el formato por la extensión)</translation>
    </message>
    <message>
        <source>命名模板:</source>
        <translation>Plantilla de nombre:</translation>
    </message>
    <message>
        <source>变量: {input} 输入文件名  {ext} 输出格式  {track} / {track:02} 队列序号  {artist} {title} 界面字段
留空 = {input}; 没有值的变量退回输入文件名; 模板里可以带子目录</source>
        <translation>Variables: {input} nombre del archivo de entrada  {ext} formato de salida  {track} / {track:02} posición en la cola  {artist} {title} campos de la interfaz
Vacío = {input}; una variable sin valor vuelve al nombre del archivo de entrada; las plantillas pueden incluir subcarpetas</translation>
    </message>
    <message>
        <source>艺术家:</source>
        <translation>Artista:</translation>
    </message>
    <message>
        <source>标签: DFF→COMT, DSF→ID3</source>
        <translation>Etiquetas: DFF→COMT, DSF→ID3</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>专辑:</source>
        <translation>Álbum:</translation>
    </message>
    <message>
        <source>流派:</source>
        <translation>Género:</translation>
    </message>
    <message>
        <source>年份:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>0 = 不写曲目号 (引擎只接受 1..998)</source>
        <translation>0 = sin número de pista (el motor solo acepta 1..998)</translation>
    </message>
    <message>
        <source>曲目号:</source>
        <translation>Pista:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>写入标签的说明文字</source>
        <translation>Texto que se escribe en la etiqueta</translation>
    </message>
    <message>
        <source>从输入文件读取标签</source>
        <translation>Leer etiquetas de la entrada</translation>
    </message>
    <message>
        <source>传 --metadata-from-input: 输入文件自带的标签填补上面留空的字段
(上面填了的值优先, 绝不会被覆盖)</source>
        <translation>Envía --metadata-from-input: las etiquetas del archivo de entrada rellenan los campos vacíos de arriba
(los valores escritos arriba tienen prioridad y nunca se sobrescriben)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>详细日志 (--verbose)</source>
        <translation>Detallado (--verbose)</translation>
    </message>
    <message>
        <source>给引擎加 --verbose: 日志从约 81 行增加到约 163 行 (实测)
(--quiet 实测只少 1 行, 所以不提供)</source>
        <translation>Añade --verbose al motor: el registro pasa de unas 81 líneas a unas 163 (medido)
(--quiet solo quitó 1 línea en la medición, por eso no se ofrece)</translation>
    </message>
    <message>
        <source>保留引擎日志（退出不删）</source>
        <translation>Conservar registro del motor</translation>
    </message>
    <message>
        <source>关（默认）：引擎日志写在系统临时目录里的一次性目录中，退出即清；
开：写到 %1 下并保留，便于把日志发给厂商排障。</source>
        <translation>Desactivado (predeterminado): el registro del motor va a una carpeta de un solo uso en la carpeta temporal del sistema y se borra al salir;
Activado: se escribe en %1 y se conserva, para poder enviarlo al fabricante y diagnosticar problemas.</translation>
    </message>
    <message>
        <source>关于/诊断…</source>
        <translation>Acerca de/Diagnóstico…</translation>
    </message>
    <message>
        <source>看引擎版本 / 列音频设备 / 显示引擎帮助</source>
        <translation>Ver la versión del motor / listar dispositivos de audio / mostrar la ayuda del motor</translation>
    </message>
    <message>
        <source>源码许可…</source>
        <translation>Licencias...</translation>
    </message>
    <message>
        <source>第三方组件与开源许可清单</source>
        <translation>Componentes de terceros y licencias de código abierto</translation>
    </message>
    <message>
        <source>子进程: QarnEngine</source>
        <translation>Proceso hijo: QarnEngine</translation>
    </message>
    <message>
        <source>本界面通过 QProcess 调用同目录/环境变量指定的 QarnEngine</source>
        <translation>Esta ventana llama a QarnEngine (misma carpeta / desde la variable de entorno) mediante QProcess</translation>
    </message>
    <message>
        <source>选择外部解码库</source>
        <translation>Elegir una biblioteca de decodificación externa</translation>
    </message>
    <message>
        <source>动态库 (%1);;所有文件 (*)</source>
        <translation>Biblioteca compartida (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>四声道模式: 重置声道数已自动设为 4</source>
        <translation>Modo cuadrafónico: «Fijar canales» se ha puesto en 4 automáticamente</translation>
    </message>
    <message>
        <source>噪声本底分析</source>
        <translation>Análisis del ruido de fondo</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「添加 PDF 报告」</source>
        <translation>El análisis del ruido de fondo solo funciona con el informe PDF marcado
Active «Añadir informe PDF»</translation>
    </message>
    <message>
        <source>启用均衡器 (--eq 频段 f,g,bw{单位})</source>
        <translation>Ecualizador activado (--eq banda f,g,bw{unidad})</translation>
    </message>
    <message>
        <source>禁用均衡器</source>
        <translation>Ecualizador desactivado</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf &lt;mono|ms|stereo&gt;)</source>
        <translation>Activando audio espacial HRTF (--hrtf &lt;mono|ms|stereo&gt;)</translation>
    </message>
    <message>
        <source>禁用 HRTF 空间音频</source>
        <translation>Audio espacial HRTF desactivado</translation>
    </message>
    <message>
        <source>启用环绕 (--surround delayMs mix side balance)</source>
        <translation>Activando envolvente (--surround delayMs mix side balance)</translation>
    </message>
    <message>
        <source>禁用环绕</source>
        <translation>Envolvente desactivado</translation>
    </message>
    <message>
        <source>启用 DSRE (--dsre mix)</source>
        <translation>Activando DSRE (--dsre mix)</translation>
    </message>
    <message>
        <source>禁用 DSRE</source>
        <translation>DSRE desactivado</translation>
    </message>
    <message>
        <source>启用混响 (--reverb 潮湿,过滤,淡入淡出,预延时,预延时混合,大小,混合比)</source>
        <translation>Reverberación activada (--reverb húmedo,filtro,fundido,predelay,mezcla predelay,tamaño,mezcla)</translation>
    </message>
    <message>
        <source>禁用混响</source>
        <translation>Reverberación desactivada</translation>
    </message>
    <message>
        <source>%1 个文件</source>
        <translation>%1 archivo(s)</translation>
    </message>
    <message>
        <source>DST 压缩</source>
        <translation>Compresión DST</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出格式将自动更改为 DFF</source>
        <translation>La compresión DST solo admite el formato DFF
El formato de salida se cambiará automáticamente a DFF</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出文件将自动更改为 DFF 格式</source>
        <translation>La compresión DST solo admite el formato DFF
El archivo de salida se cambiará automáticamente al formato DFF</translation>
    </message>
    <message>
        <source>启用 DST 压缩模式</source>
        <translation>Modo de compresión DST activado</translation>
    </message>
    <message>
        <source>禁用 DST 压缩模式</source>
        <translation>Modo de compresión DST desactivado</translation>
    </message>
    <message>
        <source>PCM 音频 (*.wav *.w64 *.flac);;所有文件 (*)</source>
        <translation>Audio PCM (*.wav *.w64 *.flac);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>DSDIFF (*.dff);;DSD Stream (*.dsf);;所有文件 (*)</source>
        <translation>DSDIFF (*.dff);;DSD Stream (*.dsf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>选择输出文件</source>
        <translation>Seleccionar archivo de salida</translation>
    </message>
    <message>
        <source>设置输出文件: %1</source>
        <translation>Archivo de salida definido: %1</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Elegir carpeta de salida</translation>
    </message>
    <message>
        <source>选择伴奏文件</source>
        <translation>Elegir la pista de acompañamiento</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有文件 (*)</source>
        <translation>Archivos de audio (*.wav *.flac *.aiff *.aif *.tta *.wv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>DSD 采样率:</source>
        <translation>Frecuencia DSD:</translation>
    </message>
    <message>
        <source>输出基频</source>
        <translation>Frecuencia base de salida</translation>
    </message>
    <message>
        <source>自动 (跟随输入)</source>
        <translation>Auto (según la entrada)</translation>
    </message>
    <message>
        <source>44.1 kHz 族</source>
        <translation>Familia 44.1 kHz</translation>
    </message>
    <message>
        <source>48 kHz 族</source>
        <translation>Familia 48 kHz</translation>
    </message>
    <message>
        <source>目标 DSD 族 = 基频 × 过采样倍数。44.1k 族 → 2.8224 / 5.6448 / 11.2896 MHz;
48k 族 → 3.072 / 6.144 / 12.288 MHz。多数 DAC 只接受 44.1k 族 —— 选 48k 前先确认设备。
自动 = 不转换 (44.1k 的输入仍留在 44.1k 族)。</source>
        <translation>Familia DSD de destino = frecuencia base × sobremuestreo. Familia 44.1k → 2.8224 / 5.6448 / 11.2896 MHz;
familia 48k → 3.072 / 6.144 / 12.288 MHz. La mayoría de los DAC solo aceptan la familia 44.1k: compruebe el dispositivo antes de elegir 48k.
Auto = sin conversión (una entrada de 44.1k se queda en la familia 44.1k).</translation>
    </message>
    <message>
        <source>Taps 数 (0=引擎默认):</source>
        <translation>Taps (0=predet. del motor):</translation>
    </message>
    <message>
        <source>0=自动</source>
        <translation>0=Auto</translation>
    </message>
    <message>
        <source>0 = 自动: Remez 时引擎在 512-2048 之间选 (收敛包络以内); 窗口法时按采样率取 2 的幂 (DSD64=8192)。给 Remez 显式指定很大的 taps (如 8192) 会不收敛, 错误会如实报告。</source>
        <translation>0 = auto: con Remez el motor elige entre 512 y 2048 (dentro de la envolvente de convergencia); con el método de ventana toma una potencia de dos según la frecuencia (DSD64=8192). Si se da a Remez un número de taps explícito grande (p. ej. 8192) no converge, y el error se notifica tal cual.</translation>
    </message>
    <message>
        <source>调制器:</source>
        <translation>Modulador:</translation>
    </message>
    <message>
        <source>单环 (NS, --order 9)</source>
        <translation>lazo simple (NS, --order 9)</translation>
    </message>
    <message>
        <source>单环: 传 --order 9 (旧默认); 实测带内比 SOS-EF NS15 高 11.4 dB</source>
        <translation>Lazo simple: pasa --order 9 (antiguo valor predeterminado); ruido en banda medido 11.4 dB mayor que SOS-EF NS15</translation>
    </message>
    <message>
        <source>SOS cascade + error feedback, NS15 profile (引擎默认): 实测带内噪声比单环 NS9 低 11.4 dB</source>
        <translation>Cascada SOS + realimentación de error, perfil NS15 (predeterminado del motor): ruido en banda medido 11.4 dB menor que el lazo simple NS9</translation>
    </message>
    <message>
        <source>CIFB 单环 9 阶: 探针 −162.7 dBFS, 但拓扑脆弱 —— 到 −6 dBFS 会退化到约 −31; 满幅素材请用 CRFB 或默认的 SOS-EF</source>
        <translation>CIFB de lazo simple, orden 9: sonda −162.7 dBFS, pero la topología es frágil: a −6 dBFS se degrada hasta unos −31; para material a escala completa use CRFB o el SOS-EF predeterminado</translation>
    </message>
    <message>
        <source>CRFB (9 阶)</source>
        <translation>CRFB (orden 9)</translation>
    </message>
    <message>
        <source>CRFB 单环 9 阶: 探针 −162.9 dBFS, −6 dBFS 时仍有 −161.8 (不像 CIFB 那样崩溃); 满幅素材的首选。命令行还可用 5/7/9/11 阶</source>
        <translation>CRFB de lazo simple, orden 9: sonda −162.9 dBFS y aún −161.8 a −6 dBFS (no se hunde como CIFB); primera opción para material a escala completa. En la línea de comandos hay también órdenes 5/7/9/11</translation>
    </message>
    <message>
        <source>Chebyshev 多项式压缩 (可与 MASH 叠加)</source>
        <translation>Compresión polinómica de Chebyshev (combinable con MASH)</translation>
    </message>
    <message>
        <source>母带预设:</source>
        <translation>Masterización:</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>Clásica</translation>
    </message>
    <message>
        <source>古典: DSD-256, 131072 taps, 高带宽</source>
        <translation>Clásica: DSD-256, 131072 taps, ancho de banda alto</translation>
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
        <source>预设管理器…</source>
        <translation>Gestor de preajustes…</translation>
    </message>
    <message>
        <source>DST 压缩 (仅 .dff 输出)</source>
        <translation>Compresión DST (solo salida DFF)</translation>
    </message>
    <message>
        <source>DXD 输出 (高解析 PCM)</source>
        <translation>Salida DXD (PCM de alta resolución)</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM)</source>
        <translation>Modo inverso (PDM2PCM)</translation>
    </message>
    <message>
        <source>输入 DSD(DSF/DFF), 输出 PCM/WAV —— 与 PCM→PDM 无关</source>
        <translation>Toma DSD (DSF/DFF) y genera PCM/WAV; no tiene relación con PCM→PDM</translation>
    </message>
    <message>
        <source>DST 压缩等级 (0=关闭):</source>
        <translation>Nivel de compresión DST (0=desact.):</translation>
    </message>
    <message>
        <source>高带宽模式</source>
        <translation>Modo de ancho de banda alto</translation>
    </message>
    <message>
        <source>OpenCL 加速 (GPU)</source>
        <translation>Aceleración OpenCL (GPU)</translation>
    </message>
    <message>
        <source>CUDA 加速 (GPU, NVIDIA)</source>
        <translation>Aceleración CUDA (GPU, NVIDIA)</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 CUDA 支持</source>
        <translation>Esta versión del motor se compiló sin soporte CUDA</translation>
    </message>
    <message>
        <source>添加 PDF 报告</source>
        <translation>Añadir informe PDF</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 PDF 报告 (需要 rsvg+cairo)</source>
        <translation>Esta versión del motor no admite informes PDF (requiere rsvg+cairo)</translation>
    </message>
    <message>
        <source>分析报告 (--report)</source>
        <translation>Informe de análisis (--report)</translation>
    </message>
    <message>
        <source>噪声本底分析 (需 PDF 报告)</source>
        <translation>Análisis del ruido de fondo (requiere informe PDF)</translation>
    </message>
    <message>
        <source>降噪: 关</source>
        <translation>Reducción de ruido: desactivada</translation>
    </message>
    <message>
        <source>降噪: 轻 (-12dB 地板, 最保真)</source>
        <translation>Reducción de ruido: ligera (suelo de -12dB, la más fiel)</translation>
    </message>
    <message>
        <source>降噪: 标准 (-18dB 地板)</source>
        <translation>Reducción de ruido: estándar (suelo de -18dB)</translation>
    </message>
    <message>
        <source>降噪: 强 (感知加权地板, 最深)</source>
        <translation>Reducción de ruido: fuerte (suelo con ponderación perceptual, la más profunda)</translation>
    </message>
    <message>
        <source>保留乐器泛音 (降噪时保住泛音与泛音列)</source>
        <translation>Conservar armónicos de instrumentos (protege los armónicos y la serie armónica al reducir ruido)</translation>
    </message>
    <message>
        <source>与播放器同一个开关。开: 双层保护 (谱峰 + 基频), 峰与峰之间的嘶声照样降; 关 (默认) = 旧行为, 泛音和嘶声一起被削掉。</source>
        <translation>El mismo interruptor que en el reproductor. Activado: protección doble (picos espectrales + fundamental); el siseo entre picos se sigue reduciendo; Desactivado (predeterminado) = comportamiento anterior, los armónicos se recortan junto con el siseo.</translation>
    </message>
    <message>
        <source>只改 PDF 报告, 音频码流不动 (实测: 开不开 dsf 逐字节相同); 另在 PDF 旁写一份机器可读的 JSON (轮廓 / 驱动余量 / 文件指纹)</source>
        <translation>Solo cambia el informe PDF; el flujo de bits de audio no se toca (medido: el dsf es idéntico byte a byte en ambos casos); además escribe junto al PDF un JSON legible por máquina (perfil / margen de excitación / huella del archivo)</translation>
    </message>
    <message>
        <source>报告里加峰值 (--peak)</source>
        <translation>Añadir nivel de pico al informe (--peak)</translation>
    </message>
    <message>
        <source>报告里加 RMS (--rms)</source>
        <translation>Añadir nivel RMS al informe (--rms)</translation>
    </message>
    <message>
        <source>报告里不要动态范围一节 (--no-dynamic-range)</source>
        <translation>Omitir la sección de rango dinámico del informe (--no-dynamic-range)</translation>
    </message>
    <message>
        <source>预计 %1 MHz（DSD%2 · %3k 族）</source>
        <translation>Estimado %1 MHz (DSD%2, familia %3k)</translation>
    </message>
    <message>
        <source>预计 %1 / %2 MHz（44.1k / 48k 源）</source>
        <translation>Estimado %1 / %2 MHz (fuentes 44.1k / 48k)</translation>
    </message>
    <message>
        <source>强制原始声道数</source>
        <translation>Forzar canales originales</translation>
    </message>
    <message>
        <source>重置声道数 (0=不动):</source>
        <translation>Fijar canales (0=sin cambio):</translation>
    </message>
    <message>
        <source>四声道模式 (需重置声道数=4)</source>
        <translation>Modo cuadrafónico (requiere fijar canales = 4)</translation>
    </message>
    <message>
        <source>添加环绕声道</source>
        <translation>Añadir canales envolventes</translation>
    </message>
    <message>
        <source>声道交换</source>
        <translation>Intercambiar canales</translation>
    </message>
    <message>
        <source>启用均衡器 (EQ)</source>
        <translation>Activar ecualizador (EQ)</translation>
    </message>
    <message>
        <source>添加频段</source>
        <translation>Añadir banda</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>中心频率 (Hz)</source>
        <translation>F. central (Hz)</translation>
    </message>
    <message>
        <source>增益 (dB)</source>
        <translation>Ganancia (dB)</translation>
    </message>
    <message>
        <source>带宽</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>预览按 44.1 kHz 估算 — 引擎槽位: 首段低架, 满 10 段时末段高架</source>
        <translation>Vista previa estimada a 44.1 kHz; posiciones del motor: la primera banda es de estante bajo; la última es de estante alto solo con 10 bandas</translation>
    </message>
    <message>
        <source>算法:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>窗口法 (Window Method)</source>
        <translation>Método de ventana</translation>
    </message>
    <message>
        <source>最小相位 (Min-Phase)</source>
        <translation>Fase mínima (Min-Phase)</translation>
    </message>
    <message>
        <source>滤波类型:</source>
        <translation>Tipo de filtro:</translation>
    </message>
    <message>
        <source>应用预失真处理</source>
        <translation>Aplicar predistorsión</translation>
    </message>
    <message>
        <source>窗口法参数</source>
        <translation>Parámetros del método de ventana</translation>
    </message>
    <message>
        <source>窗口类型:</source>
        <translation>Tipo de ventana:</translation>
    </message>
    <message>
        <source>Remez 算法参数</source>
        <translation>Parámetros del algoritmo Remez</translation>
    </message>
    <message>
        <source>最大迭代次数:</source>
        <translation>Iteraciones máx.:</translation>
    </message>
    <message>
        <source>网格密度:</source>
        <translation>Densidad de la rejilla:</translation>
    </message>
    <message>
        <source>停止带衰减 (A_stop)</source>
        <translation>Atenuación de banda de rechazo (A_stop)</translation>
    </message>
    <message>
        <source>停止带衰减 (dB):</source>
        <translation>Atenuación de rechazo (dB):</translation>
    </message>
    <message>
        <source>0=不发</source>
        <translation>0=no enviar</translation>
    </message>
    <message>
        <source>发送 --stopgain-alpha (dB): 窗口法 (Kaiser/taps 估算) 与 Remez 模式 (权重与 taps 估算) 共用; 权重上限 180 dB。
0 = 不发: 引擎按采样率/位深自己选。</source>
        <translation>Envía --stopgain-alpha (dB): lo comparten el método de ventana (estimación Kaiser/taps) y el modo Remez (pesos y estimación de taps; pesos limitados a 180 dB).
0 = no se envía: el motor elige un valor según la frecuencia/profundidad de bits.</translation>
    </message>
    <message>
        <source>过渡带 (截止频率)</source>
        <translation>Banda de transición (frecuencias de corte)</translation>
    </message>
    <message>
        <source>通带截止 (Hz):</source>
        <translation>Corte de banda de paso (Hz):</translation>
    </message>
    <message>
        <source>发送 --passband-cutoff (Hz): 通带上沿。0 = 自动 (窗口法: 22050 Hz)。过渡带越窄需要的 taps 越多; 不够时引擎会如实报告。</source>
        <translation>Envía --passband-cutoff (Hz): el borde superior de la banda de paso. 0 = auto (método de ventana: 22050 Hz). Una banda de transición estrecha necesita más taps; si no bastan, el motor lo notifica tal cual.</translation>
    </message>
    <message>
        <source>阻带截止 (Hz):</source>
        <translation>Corte de banda de rechazo (Hz):</translation>
    </message>
    <message>
        <source>发送 --stopband-cutoff (Hz): 阻带下沿 (必须高于通带截止)。0 = 自动 (窗口法: 通带+100 Hz; Remez: 通带+4096 Hz)。</source>
        <translation>Envía --stopband-cutoff (Hz): el borde inferior de la banda de rechazo (debe superar el corte de la banda de paso). 0 = auto (ventana: banda de paso+100 Hz; Remez: banda de paso+4096 Hz).</translation>
    </message>
    <message>
        <source>增益 (ABS)</source>
        <translation>Ganancia (ABS)</translation>
    </message>
    <message>
        <source>绝对值增益:</source>
        <translation>Ganancia absoluta:</translation>
    </message>
    <message>
        <source>输入绝对增益: 乘在整条 DSD 链上。0 = 自动 (−5.585 dB: 把 PCM 0 dBFS 校准到 SACD 0 dB 参考 = 一半调制深度)。推到 −5.5 dB 以上先碰到链首的限幅器 (上限 0.58 = −4.73 dBFS, 11 阶调制器的线性极限), 日志会打印 </source>
        <translation>Ganancia absoluta de entrada: multiplica toda la cadena DSD. 0 = auto (−5.585 dB: calibra 0 dBFS de PCM a la referencia de 0 dB de SACD = la mitad de la profundidad de modulación). Si se sube por encima de −5.5 dB, primero actúa el limitador de la cabecera de la cadena (techo 0.58 = −4.73 dBFS, el límite lineal del modulador de orden 11) y el registro muestra </translation>
    </message>
    <message>
        <source>; 再往上就进入调制器的饱和区 (谐波崩塌 / 底噪抬升)。右边的单位: x = 发送 --abs, dB = 发送 --absdb。</source>
        <translation>; más allá se entra en la zona de saturación del modulador (colapso de armónicos / subida del ruido de fondo). Unidad a la derecha: x = envía --abs, dB = envía --absdb.</translation>
    </message>
    <message>
        <source>单位: x = 线性倍数 (--abs), dB = 分贝 (--absdb)。</source>
        <translation>Unidad: x = multiplicador lineal (--abs), dB = decibelios (--absdb).</translation>
    </message>
    <message>
        <source>DAC 设备:</source>
        <translation>Dispositivo DAC:</translation>
    </message>
    <message>
        <source>设备名直接传给 QarnPlayer -dev</source>
        <translation>Nombre de dispositivo que se pasa a QarnPlayer como -dev</translation>
    </message>
    <message>
        <source>流式播放模式 (-stream)</source>
        <translation>Modo de reproducción en streaming (-stream)</translation>
    </message>
    <message>
        <source>播放源 = 上方「输出文件」 (镜像 GTK: 播放刚转换的 DSF/DFF)</source>
        <translation>Origen de reproducción = el campo «Archivo de salida» de arriba (como en GTK: reproduce el DSF/DFF recién convertido)</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Detener reproducción</translation>
    </message>
    <message>
        <source>录音后端: 未检测</source>
        <translation>Backend de grabación: sin detectar</translation>
    </message>
    <message>
        <source>检测录音支持 / 列出输入设备</source>
        <translation>Detectar grabación / listar dispositivos de entrada</translation>
    </message>
    <message>
        <source>在库内列出可用输入/输出设备(不启动外部程序), 并判断本构建有没有录音后端</source>
        <translation>Lista los dispositivos de entrada/salida disponibles desde la propia biblioteca (sin programa externo) e indica si esta versión tiene backend de grabación</translation>
    </message>
    <message>
        <source>采集设备(留空=default)。别选系统输出环回/立体声混音 —— 那里没有人声</source>
        <translation>Dispositivo de captura (vacío = default). No elija un bucle de retorno / mezcla estéreo de la salida del sistema: ahí no hay voz</translation>
    </message>
    <message>
        <source>录音设备 (空=默认):</source>
        <translation>Disp. de grabación (vacío = predet.):</translation>
    </message>
    <message>
        <source>录音后端: WASAPI —— 默认共享；勾选「直通模式」= PCM 独占；DSD 直录 = DoP 独占（设备须支持）</source>
        <translation>Backend de grabación: WASAPI; compartido por defecto; marcar «Modo exclusivo» = PCM exclusivo; grabación DSD directa = DoP exclusivo (el dispositivo debe admitirlo)</translation>
    </message>
    <message>
        <source>声道数 (0=自动):</source>
        <translation>Canales (0 = auto):</translation>
    </message>
    <message>
        <source>软件增益, 监听与录音都吃。设备没有硬件旋钮就用它(推高会抬底噪)</source>
        <translation>Ganancia por software; se aplica a la escucha y a la grabación. Úsela si el dispositivo no tiene mando de ganancia (subirla eleva el ruido de fondo)</translation>
    </message>
    <message>
        <source>麦克风输入增益 (dB):</source>
        <translation>Ganancia de micrófono (dB):</translation>
    </message>
    <message>
        <source>采样率 Hz (0=自动):</source>
        <translation>Frecuencia Hz (0 = auto):</translation>
    </message>
    <message>
        <source>时长秒 (0=手动):</source>
        <translation>Duración en s (0 = manual):</translation>
    </message>
    <message>
        <source>头空间 dB:</source>
        <translation>Margen dB:</translation>
    </message>
    <message>
        <source>缓冲帧:</source>
        <translation>Tramas de búfer:</translation>
    </message>
    <message>
        <source>直通模式 (--record-exclusive)</source>
        <translation>Modo exclusivo (--record-exclusive)</translation>
    </message>
    <message>
        <source>独占采集: 绕过系统混音, 位完美; 设备不支持独占时引擎会如实失败</source>
        <translation>Captura exclusiva: evita el mezclador del sistema, bit a bit exacta; si el dispositivo no admite el modo exclusivo, el motor falla sin disimulo</translation>
    </message>
    <message>
        <source>DSD 直录 (否则 PCM2PDM)</source>
        <translation>Grabación DSD directa (si no, PCM2PDM)</translation>
    </message>
    <message>
        <source>PCM2PDM 录音: 按这个倍数调制 (64/128/256/512)。DSD 直录: 采集载波率由它推出 (DoP = DSD/16, Native = DSD/32); 太高时设备会拒绝, 引擎把原因写进日志。48k 族的输入按同样的倍数得到 3.072 MHz 系列。</source>
        <translation>Grabación PCM2PDM: modula con este factor (64/128/256/512). DSD directo: la frecuencia portadora de captura se deriva de él (DoP = DSD/16, Native = DSD/32); si es demasiado alta, el dispositivo la rechaza y el motor escribe el motivo en el registro. Las entradas de la familia 48k dan la serie de 3.072 MHz con los mismos factores.</translation>
    </message>
    <message>
        <source>DSD 输出率:</source>
        <translation>Frecuencia DSD de salida:</translation>
    </message>
    <message>
        <source>启用效果 (降噪→EQ→宽度→混响)</source>
        <translation>Activar efectos (reducción de ruido → EQ → anchura → reverberación)</translation>
    </message>
    <message>
        <source>顺序由引擎固定: 降噪 → EQ → 宽度 → 混响; 全关时与不启用逐字节相同</source>
        <translation>El orden lo fija el motor: reducción de ruido → EQ → anchura → reverberación; con todo desactivado, el resultado es idéntico byte a byte a no activarlo</translation>
    </message>
    <message>
        <source>录音效果:</source>
        <translation>Efectos de grabación:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>轻 (-12dB 地板, 最保真)</source>
        <translation>Ligera (suelo de -12 dB, la más fiel)</translation>
    </message>
    <message>
        <source>标准 (-18dB 地板)</source>
        <translation>Estándar (suelo de -18 dB)</translation>
    </message>
    <message>
        <source>强 (感知加权, 最深)</source>
        <translation>Fuerte (ponderación perceptual, la más profunda)</translation>
    </message>
    <message>
        <source>流式降噪: 开头 1.5 s 学噪声, 之后冻结(学噪期先不降噪)</source>
        <translation>Reducción de ruido en streaming: aprende el ruido de fondo durante los primeros 1.5 s y luego se congela (sin reducción mientras aprende)</translation>
    </message>
    <message>
        <source>降噪:</source>
        <translation>Reducción de ruido:</translation>
    </message>
    <message>
        <source>应用「均衡器」页的频段</source>
        <translation>Aplicar las bandas de la página Ecualizador</translation>
    </message>
    <message>
        <source>直接把均衡器页当前的频段表传给录音链(与转换同一套段表)</source>
        <translation>Pasa directamente la tabla de bandas actual de la página Ecualizador a la cadena de grabación (la misma tabla que usa el conversor)</translation>
    </message>
    <message>
        <source>宽度 (1.00=原样):</source>
        <translation>Anchura (1.00 = sin cambio):</translation>
    </message>
    <message>
        <source>混响</source>
        <translation>Reverberación</translation>
    </message>
    <message>
        <source>潮湿</source>
        <translation>Húmedo</translation>
    </message>
    <message>
        <source>湿声电平 0..200; 100 = 标称, 还能往上推</source>
        <translation>Nivel húmedo 0..200; 100 = nominal, se puede subir más</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>混响回路的一阶低通 = 高频衰减(阻尼) 0..100</source>
        <translation>Paso bajo de primer orden en el lazo de reverberación = amortiguación de agudos, 0..100</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>湿声进入/离开的过渡 0..100 (映射 0..2000 ms)</source>
        <translation>Fundido de entrada/salida de la señal húmeda 0..100 (equivale a 0..2000 ms)</translation>
    </message>
    <message>
        <source>预延时</source>
        <translation>Predelay</translation>
    </message>
    <message>
        <source>干声先走多久再进混响 0..100 (映射 0..120 ms)</source>
        <translation>Retardo previo antes de la ruta húmeda, 0..100 (equivale a 0..120 ms)</translation>
    </message>
    <message>
        <source>预延时混合</source>
        <translation>Mezcla predelay</translation>
    </message>
    <message>
        <source>进混响的输入里预延时那份的占比 0..100 (50 = 一半, 100 = 纯预延时)</source>
        <translation>Proporción de la señal con predelay que alimenta la reverberación, 0..100 (50 = la mitad, 100 = solo predelay)</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>房间大小/反馈量 0..100</source>
        <translation>Tamaño de sala / realimentación 0..100</translation>
    </message>
    <message>
        <source>混合比</source>
        <translation>Mezcla</translation>
    </message>
    <message>
        <source>干湿比 0..100 (0 = 全干 = 原样)</source>
        <translation>Seco/húmedo 0..100 (0 = todo seco = sin cambio)</translation>
    </message>
    <message>
        <source>WAV 文件; 播放给监听, 默认不进录音</source>
        <translation>Archivo de audio; se reproduce en la escucha, no se graba por defecto</translation>
    </message>
    <message>
        <source>伴奏 (只听不录):</source>
        <translation>Acompañamiento (solo escucha):</translation>
    </message>
    <message>
        <source>伴奏电平 dB:</source>
        <translation>Nivel de acompañamiento (dB):</translation>
    </message>
    <message>
        <source>伴奏也进录音</source>
        <translation>Grabar también el acompañamiento</translation>
    </message>
    <message>
        <source>勾选(默认): 录音里有人声+伴奏; 取消: 录音里只有人声, 伴奏仅监听。伴奏进录音后无法事后分离</source>
        <translation>Marcado (predeterminado): la grabación lleva voz + acompañamiento; desmarcado: solo voz, el acompañamiento es solo para la escucha. Una vez mezclado, el acompañamiento no se puede separar después</translation>
    </message>
    <message>
        <source>监听输入</source>
        <translation>Escuchar la entrada</translation>
    </message>
    <message>
        <source>只改**监听**这一路的音量, 录音文件不受影响; 运行中拖动立刻生效</source>
        <translation>Solo afecta a la ruta de ESCUCHA; el archivo grabado no cambia; mover el control en marcha se aplica al instante</translation>
    </message>
    <message>
        <source>监听音量 (dB):</source>
        <translation>Volumen de escucha (dB):</translation>
    </message>
    <message>
        <source>监听输出缓冲。0 = 自动 (经系统混音约 20 ms / 独占 120 ms)。
要低延迟, 就和录音缓冲一起调小 (例如 128 / 10 ms ⇒ 总共约 30 ms);
开降噪时再加一个 FFT 块 (44.1k 下约 46 ms)。
缓冲太小会让 USB DAC 间歇地喷白噪声。</source>
        <translation>Búfer de salida de escucha. 0 = auto (unos 20 ms a través del mezclador del sistema / 120 ms en exclusivo).
Para baja latencia, redúzcalo junto con el búfer de grabación (p. ej. 128 / 10 ms ⇒ unos 30 ms en total);
con reducción de ruido, añada un bloque FFT más (unos 46 ms a 44.1k).
Un búfer demasiado pequeño hace que los DAC USB suelten ruido blanco de forma intermitente.</translation>
    </message>
    <message>
        <source>监听缓冲 ms (0=自动):</source>
        <translation>Búfer de escucha ms (0 = auto):</translation>
    </message>
    <message>
        <source>点 &quot;刷新&quot; 从引擎拉取输出设备列表; 也可以手动输入设备名 (引擎按名字精确匹配)</source>
        <translation>Pulse «Actualizar» para obtener del motor la lista de dispositivos de salida; también puede escribir un nombre de dispositivo a mano (el motor busca el nombre exacto)</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>检测: 只放 1 秒 1 kHz, 用来确认这台监听设备能不能出声(不是听音乐)</source>
        <translation>Prueba: reproduce solo 1 s de 1 kHz para confirmar que este dispositivo de escucha suena (no es para escuchar música)</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>不录音, 只把麦克风+伴奏送到监听设备(排练/试音/测麦克风通不通)</source>
        <translation>Sin grabar: solo envía micrófono + acompañamiento al dispositivo de escucha (ensayo / prueba de sonido / prueba del micrófono)</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>重新枚举音频设备 (调引擎 list-devices)</source>
        <translation>Volver a enumerar los dispositivos de audio (llama a list-devices del motor)</translation>
    </message>
    <message>
        <source>监听输出设备:</source>
        <translation>Salida de escucha:</translation>
    </message>
    <message>
        <source>监听后端: WASAPI 共享 (系统混音) 或 ASIO (低延迟, 需要装好 ASIO 驱动)。录音本身仍走 WASAPI; ASIO 只用于**监听输出** (多数 DAC 的 ASIO 驱动只提供输出)。</source>
        <translation>Backend de escucha: WASAPI compartido (mezclador del sistema) o ASIO (baja latencia, requiere un controlador ASIO instalado). La grabación en sí sigue usando WASAPI; ASIO solo se usa para la **salida de escucha** (los controladores ASIO de la mayoría de los DAC solo ofrecen salidas).</translation>
    </message>
    <message>
        <source>WASAPI 共享（默认，系统混音）</source>
        <translation>WASAPI compartido (predet., mezclador del sistema)</translation>
    </message>
    <message>
        <source>ASIO（低延迟，需 ASIO 驱动）</source>
        <translation>ASIO (baja latencia, requiere controlador ASIO)</translation>
    </message>
    <message>
        <source>ASIO 只切换**监听输出**这一侧; 录音仍走 WASAPI。
选 ASIO 时由引擎打开驱动; 打不开就退回 WASAPI 并在日志里说明原因 —— 绝不悄无声息。</source>
        <translation>ASIO solo cambia el lado de la **salida de escucha**; la grabación sigue usando WASAPI.
Con ASIO el motor abre el controlador; si no puede, vuelve a WASAPI y explica el motivo en el registro: nunca en silencio.</translation>
    </message>
    <message>
        <source>留空 = 第一个可用的 ASIO 驱动（见 --list-devices）</source>
        <translation>Vacío = el primer controlador ASIO disponible (véase --list-devices)</translation>
    </message>
    <message>
        <source>监听后端:</source>
        <translation>Backend de escucha:</translation>
    </message>
    <message>
        <source>ASIO 驱动:</source>
        <translation>Controlador ASIO:</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>录音输出 = 上方「输出文件」(必须 .dsf); 停止时进程内发 stop、子进程发 &apos;q&apos; 优雅收尾</source>
        <translation>Salida de la grabación = el «Archivo de salida» de arriba (debe ser .dsf); al detener, el motor en proceso recibe «stop» y un proceso aparte recibe &apos;q&apos;, de modo que el archivo se cierra limpiamente</translation>
    </message>
    <message>
        <source>DSD 直录: 采样率由上面的「DSD 输出率」决定(设备给的是载波帧)</source>
        <translation>DSD directo: la frecuencia viene de la «Frecuencia DSD de salida» de arriba (el dispositivo entrega tramas portadoras)</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf)</source>
        <translation>Activar audio espacial HRTF (--hrtf)</translation>
    </message>
    <message>
        <source>实测: 三种模式各自产生不同的输出; 省略模式词或传数字 → 引擎 rc=255
</source>
        <translation>Medido: cada uno de los tres modos produce una salida distinta; omitir la palabra del modo o pasar un número → rc=255 del motor
</translation>
    </message>
    <message>
        <source> (模式词区分大小写)。</source>
        <translation> (la palabra del modo distingue mayúsculas y minúsculas).</translation>
    </message>
    <message>
        <source>HRTF 空间音频</source>
        <translation>Audio espacial HRTF</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>mono = 单声道→双耳 (正前方 HRIR)
ms   = M/S + HRTF (中→前方, 侧→扩散)
stereo = 独立立体声 + 空间扩展</source>
        <translation>mono = mono→binaural (HRIR frontal)
ms   = M/S + HRTF (centro→frente, lados→difuso)
stereo = estéreo independiente + expansión espacial</translation>
    </message>
    <message>
        <source>干湿比 (dry/wet):</source>
        <translation>Mezcla seco/húmedo:</translation>
    </message>
    <message>
        <source>--hrtf-mix [0,1]: 实测 0.4 与默认 1.0 不同。</source>
        <translation>--hrtf-mix [0,1]: medido, 0.4 difiere del valor predeterminado 1.0.</translation>
    </message>
    <message>
        <source>侧向扩散比:</source>
        <translation>Mezcla lateral/difusión:</translation>
    </message>
    <message>
        <source>--hrtf-side-mix [0,1]: 实测 0.3 与默认不同。</source>
        <translation>--hrtf-side-mix [0,1]: medido, 0.3 difiere del valor predeterminado.</translation>
    </message>
    <message>
        <source>深度 (+1前 / 0耳位 / -1后):</source>
        <translation>Profundidad (+1 delante / 0 oídos / -1 detrás):</translation>
    </message>
    <message>
        <source>--hrtf-depth [-1,1]: 实测在 mono/ms 下会改变输出;
stereo 模式下测不出差别 (那里请改用模式/扩散)。</source>
        <translation>--hrtf-depth [-1,1]: medido, cambia la salida en mono/ms;
en modo stereo no hay diferencia medible (use ahí modo/difusión).</translation>
    </message>
    <message>
        <source>注: 没有提供自定义 .sofa HRIR (--hrtf-load) —— Windows 构建没有 libmysofa
(0 个符号), 选了也不起作用; 一套一致的说法胜过两套不同的。</source>
        <translation>Nota: no se ofrece HRIR .sofa personalizado (--hrtf-load); la versión de Windows no tiene libmysofa
(0 símbolos), así que elegirlo no haría nada; mejor una versión coherente que dos distintas.</translation>
    </message>
    <message>
        <source>启用环绕 (--surround)</source>
        <translation>Activar envolvente (--surround)</translation>
    </message>
    <message>
        <source>注意: 需要配套的引擎版本才生效 —— 旧引擎里整个 --surround 选项是死的
(输出与基线逐字节相同); 配套的引擎修复在同一批提交里。</source>
        <translation>Nota: requiere una versión del motor a juego para surtir efecto; en motores antiguos toda la opción --surround no hacía nada
(la salida era idéntica byte a byte a la de referencia); la corrección del motor a juego está en el mismo lote de commits.</translation>
    </message>
    <message>
        <source>环绕</source>
        <translation>Envolvente</translation>
    </message>
    <message>
        <source>延迟 (ms):</source>
        <translation>Retardo (ms):</translation>
    </message>
    <message>
        <source>--surround 的第一个参数 delayMs (帮助里的例子用 15)。</source>
        <translation>Primer argumento de --surround, delayMs (el ejemplo de la ayuda usa 15).</translation>
    </message>
    <message>
        <source>混合 (%):</source>
        <translation>Mezcla (%):</translation>
    </message>
    <message>
        <source>侧向 (side)</source>
        <translation>Lateral (side)</translation>
    </message>
    <message>
        <source>平衡 (-100~100, 0=不发):</source>
        <translation>Balance (-100..100, 0=no enviar):</translation>
    </message>
    <message>
        <source>0 = 不发送这个参数。
引擎那边它是**可选的位置参数**, 会吞掉紧跟其后的第一个非选项词 ——
本界面把整组参数放在输出文件之后发送, 所以是安全的。</source>
        <translation>0 = no se envía el argumento.
En el motor es un **argumento posicional opcional** y se traga la primera palabra que no sea opción tras él;
esta interfaz envía todo el grupo después del archivo de salida, así que es seguro.</translation>
    </message>
    <message>
        <source>音调 (shelving)</source>
        <translation>Tono (shelving)</translation>
    </message>
    <message>
        <source>低音 (dB):</source>
        <translation>Graves (dB):</translation>
    </message>
    <message>
        <source>--bass: 实测 +6 / -6 确实改变输出; 0 与基线逐字节相同。
引擎帮助写的是 -24 ~ +24 dB。</source>
        <translation>--bass: medido, +6 / -6 sí cambian la salida; 0 es idéntico byte a byte a la referencia.
La ayuda del motor indica -24 ~ +24 dB.</translation>
    </message>
    <message>
        <source>高音 (dB):</source>
        <translation>Agudos (dB):</translation>
    </message>
    <message>
        <source>--treble: 实测 +6 确实改变输出 (0 = 不发这个参数)。</source>
        <translation>--treble: medido, +6 sí cambia la salida (0 = no se envía la opción).</translation>
    </message>
    <message>
        <source>EQ 前置衰减 (dB):</source>
        <translation>Atenuación previa EQ (dB):</translation>
    </message>
    <message>
        <source>--eq-precut: 实测**单独使用时不起作用** (与基线逐字节相同);
只有均衡器开着时才生效 ⇒ 本界面只在勾选 EQ 时才发送它。</source>
        <translation>--eq-precut: medido, **no hace nada por sí solo** (idéntico byte a byte a la referencia);
solo surte efecto con el ecualizador activado ⇒ esta interfaz solo lo envía si EQ está marcado.</translation>
    </message>
    <message>
        <source>丢掉 DSD 尾部填充 (--trim-tail-padding)</source>
        <translation>Quitar el relleno final DSD (--trim-tail-padding)</translation>
    </message>
    <message>
        <source>SACD 抽取工具按整块写入并把它们计进 sampleCount, 所以文件结尾常有几百字节全是 0x00/0xFF
不处理的话, 这段填充会在输出末尾留下约 0.6 ms 的直流台阶 (有实测样例为证)
开启后, 播放前先预扫最后一个 DSD 块, 这一段 (连同滤波器的前导瞬态) 不输出。
默认关: 它会让输出短几十到几百帧。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>Los extractores de SACD escriben bloques enteros y los cuentan en sampleCount, por lo que los archivos suelen acabar con unos cientos de bytes todos a 0x00/0xFF
Si no se trata, este relleno deja un escalón de continua de unos 0.6 ms al final de la salida (lo demuestra un ejemplo medido)
Activado: antes de reproducir se analiza el último bloque DSD y esa parte (junto con el transitorio inicial del filtro) no se emite.
Desactivado por defecto: acorta la salida de decenas a cientos de tramas. Solo tiene sentido en la decodificación inversa PDM2PCM.</translation>
    </message>
    <message>
        <source>头空间: 解码后不硬削 (--headroom)</source>
        <translation>Margen: sin recorte duro tras decodificar (--headroom)</translation>
    </message>
    <message>
        <source>解码增益之后样本不再被钳在 ±1.0; 只留一道 ±4.0 的护栏, 过冲留在浮点输出里
交给下游的真峰值限幅器 (−1.00 dBTP)。
整数容器 (WAV 16/24/32) 仍在满幅处钳位, 整数不会溢出。
默认关: 不勾选时命令行与以前的构建逐字节相同。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>Tras la ganancia de decodificación, las muestras ya no se limitan a ±1.0; solo queda un tope de ±4.0, de modo que el exceso se conserva en la salida en coma flotante
y queda para el limitador de pico real posterior (−1.00 dBTP).
Los contenedores enteros (WAV 16/24/32) se siguen limitando a escala completa, así que los enteros no pueden desbordarse.
Desactivado por defecto: sin marcar, la línea de comandos es idéntica byte a byte a la de versiones anteriores. Solo tiene sentido en la decodificación inversa PDM2PCM.</translation>
    </message>
    <message>
        <source>启用混响 (--reverb)</source>
        <translation>Activar reverberación (--reverb)</translation>
    </message>
    <message>
        <source>PCM2DSD 转换和 PDM2PCM 逆向解码都适用; 七个旋钮与录音机/播放器一致。
关, 或混合比为 0 ⇒ 不发送任何参数, 输出与不带混响播放逐字节相同。
DSD 直通/原生输出从不经过 PCM 效果链 —— 这里只影响 PCM 域。</source>
        <translation>Se aplica tanto a la conversión PCM2DSD como a la decodificación inversa PDM2PCM; los siete controles coinciden con los de la grabadora/reproductor.
Desactivada, o con mezcla 0 ⇒ no se envía ningún parámetro y la salida es idéntica byte a byte a reproducir sin reverberación.
La salida DSD directa/nativa nunca pasa por la cadena de efectos PCM: esto solo afecta al dominio PCM.</translation>
    </message>
    <message>
        <source>混响 (七件)</source>
        <translation>Reverberación (7 controles)</translation>
    </message>
    <message>
        <source>潮湿 (0-200, 100=标称):</source>
        <translation>Húmedo (0-200, 100 = nominal):</translation>
    </message>
    <message>
        <source>过滤 (0-100, 高频衰减):</source>
        <translation>Filtro (0-100, amort. de agudos):</translation>
    </message>
    <message>
        <source>淡入淡出 (0-100):</source>
        <translation>Fundido (0-100):</translation>
    </message>
    <message>
        <source>预延时 (0-100):</source>
        <translation>Predelay (0-100):</translation>
    </message>
    <message>
        <source>预延时混合 (0-100):</source>
        <translation>Mezcla predelay (0-100):</translation>
    </message>
    <message>
        <source>大小 (0-100):</source>
        <translation>Tamaño (0-100):</translation>
    </message>
    <message>
        <source>混合比 (0-100, 0=全干):</source>
        <translation>Mezcla (0-100, 0 = seco):</translation>
    </message>
    <message>
        <source>启用 DSRE 数字频谱共振增强 (--dsre)</source>
        <translation>Activar realce de resonancia espectral DSRE (--dsre)</translation>
    </message>
    <message>
        <source>干湿比 (0=dry, 1=全效果):</source>
        <translation>Mezcla seco/húmedo (0=dry, 1=efecto total):</translation>
    </message>
    <message>
        <source>--dsre [mix]: 实测 --dsre 0.3 与 --dsre-mix 0.3 结果相同
(在引擎里走同一个分支), 且与关闭 DSRE 不同。</source>
        <translation>--dsre [mix]: medido, --dsre 0.3 y --dsre-mix 0.3 dan el mismo resultado
(ambos pasan por la misma rama del motor) y difieren de DSRE desactivado.</translation>
    </message>
    <message>
        <source>错误: QARN_AI_PLAYTEST 指定的文件不存在: %1</source>
        <translation>Error: el archivo indicado por QARN_AI_PLAYTEST no existe: %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>  ⟨独占✓⟩</source>
        <translation>  ⟨exclusivo✓⟩</translation>
    </message>
    <message>
        <source>  ⟨仅共享⟩</source>
        <translation>  ⟨solo compartido⟩</translation>
    </message>
    <message>
        <source>  ⟨独占?⟩</source>
        <translation>  ⟨¿exclusivo?⟩</translation>
    </message>
    <message>
        <source>监听输出设备: %1 个 (下拉可换)</source>
        <translation>Dispositivos de salida de escucha: %1 (elija otro en la lista)</translation>
    </message>
    <message>
        <source>录音设备: %1 个可选 (当前: %2)</source>
        <translation>Dispositivos de captura: %1 disponibles (actual: %2)</translation>
    </message>
    <message>
        <source>(空=默认)</source>
        <translation>(vacío = predeterminado)</translation>
    </message>
    <message>
        <source>引擎没有给出设备清单</source>
        <translation>el motor no devolvió ninguna lista de dispositivos</translation>
    </message>
    <message>
        <source>%1 个输入设备(已列在日志里)</source>
        <translation>%1 dispositivo(s) de entrada, listados en el registro</translation>
    </message>
    <message>
        <source>录音后端: 可用 — %1</source>
        <translation>Backend de grabación: disponible -- %1</translation>
    </message>
    <message>
        <source>录音后端: 不可用 — %1</source>
        <translation>Backend de grabación: no disponible -- %1</translation>
    </message>
    <message>
        <source>录音模式: 独占(直通) —— 设备必须支持独占采集</source>
        <translation>Modo de grabación: exclusivo (directo); el dispositivo debe admitir la captura exclusiva</translation>
    </message>
    <message>
        <source>录音模式: 共享(系统混音)</source>
        <translation>Modo de grabación: compartido (mezclador del sistema)</translation>
    </message>
    <message>
        <source>录音设备清单: %1 个 (模式=%2)</source>
        <translation>Dispositivos de grabación: %1 (modo=%2)</translation>
    </message>
    <message>
        <source>独占</source>
        <translation>exclusivo</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>compartido</translation>
    </message>
    <message>
        <source>录音中不要做设备检测 — 先停止录音</source>
        <translation>No pruebe dispositivos mientras graba: detenga primero la grabación</translation>
    </message>
    <message>
        <source>检测还在进行中(1 秒)</source>
        <translation>Todavía hay una prueba en curso (1 s)</translation>
    </message>
    <message>
        <source>检测不可用: 找不到引擎</source>
        <translation>Prueba no disponible: no se encuentra el motor</translation>
    </message>
    <message>
        <source>检测: 向 &apos;%1&apos; 放 1 秒 1 kHz%2</source>
        <translation>Prueba: reproduciendo 1 s de 1 kHz en &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source>(默认输出)</source>
        <translation>(salida predeterminada)</translation>
    </message>
    <message>
        <source>(带效果)</source>
        <translation>(con efectos)</translation>
    </message>
    <message>
        <source>检测起不来: %1</source>
        <translation>No se pudo iniciar la prueba: %1</translation>
    </message>
    <message>
        <source>检测结束: 1 kHz 已送到 &apos;%1&apos; — 听到说明这台设备/这条线是通的</source>
        <translation>Prueba terminada: se envió 1 kHz a &apos;%1&apos;; si lo oye, este dispositivo/ruta funciona</translation>
    </message>
    <message>
        <source>检测失败 (rc=%1): &apos;%2&apos; 打不开或不出声 — 换一台再试</source>
        <translation>Prueba fallida (rc=%1): &apos;%2&apos; no se puede abrir o no suena; pruebe otro dispositivo</translation>
    </message>
    <message>
        <source>播放正在进行中, 请先停止当前播放</source>
        <translation>Ya hay una reproducción en curso; deténgala primero</translation>
    </message>
    <message>
        <source>错误: 播放文件不存在或无法读取: %1</source>
        <translation>Error: archivo inexistente o ilegible: %1</translation>
    </message>
    <message>
        <source>(未设置输出文件)</source>
        <translation>(archivo de salida sin definir)</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnPlayer — 请放在程序同目录或加入 PATH (或设 QARN_PLAYER_BIN)</source>
        <translation>Error: no se encontró QarnPlayer; colóquelo junto a este programa o añádalo al PATH (o defina QARN_PLAYER_BIN)</translation>
    </message>
    <message>
        <source>启动播放器: %1 %2</source>
        <translation>Iniciando reproductor: %1 %2</translation>
    </message>
    <message>
        <source>开始播放: %1</source>
        <translation>Reproduciendo: %1</translation>
    </message>
    <message>
        <source>试听会话: %1</source>
        <translation>Sesión de escucha previa: %1</translation>
    </message>
    <message>
        <source>进程内(直接调库)</source>
        <translation>en proceso (llamada directa a la biblioteca)</translation>
    </message>
    <message>
        <source>子进程</source>
        <translation>subproceso</translation>
    </message>
    <message>
        <source>错误: 无法启动播放器 — %1</source>
        <translation>Error: no se pudo iniciar el reproductor -- %1</translation>
    </message>
    <message>
        <source>当前没有播放任务</source>
        <translation>No hay ninguna reproducción en curso</translation>
    </message>
    <message>
        <source>正在停止播放器…</source>
        <translation>Deteniendo el reproductor…</translation>
    </message>
    <message>
        <source>[控制] %1</source>
        <translation>[control] %1</translation>
    </message>
    <message>
        <source>[控制] %1 未送达: %2</source>
        <translation>[control] %1 no entregado: %2</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾 (本次在进程内运行, 无法强制结束)</source>
        <translation>El reproductor no terminó en %1 s (esta vez se ejecuta en proceso, por lo que no se puede forzar su cierre)</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾, 强制结束</source>
        <translation>El reproductor no terminó su cierre en %1 s; forzando la salida</translation>
    </message>
    <message>
        <source>仍无响应, 强制结束播放器</source>
        <translation>Sigue sin responder; cerrando el reproductor a la fuerza</translation>
    </message>
    <message>
        <source>播放完成</source>
        <translation>Reproducción terminada</translation>
    </message>
    <message>
        <source>播放已停止</source>
        <translation>Reproducción detenida</translation>
    </message>
    <message>
        <source>播放器异常退出, 代码: %1</source>
        <translation>El reproductor terminó de forma anómala, código: %1</translation>
    </message>
    <message>
        <source>本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音</source>
        <translation>El motor de esta versión no tiene backend de grabación (véase la línea de estado de la pestaña Grabación): no se puede iniciar la grabación</translation>
    </message>
    <message>
        <source>录音正在进行中</source>
        <translation>Ya hay una grabación en curso</translation>
    </message>
    <message>
        <source>请先在上方「输出文件」设置录音保存路径</source>
        <translation>Defina primero la ruta de grabación en el campo «Archivo de salida» de arriba</translation>
    </message>
    <message>
        <source>录音输出文件必须是 .dsf 格式</source>
        <translation>La salida de la grabación debe ser .dsf</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnEngine (录音需要引擎录音支持)</source>
        <translation>Error: no se encontró QarnEngine (la grabación requiere el soporte de grabación del motor)</translation>
    </message>
    <message>
        <source>[DLL 进程内] 录音参数: %1</source>
        <translation>[DLL en proceso] argumentos de grabación: %1</translation>
    </message>
    <message>
        <source>录音命令: %1 %2</source>
        <translation>Comando de grabación: %1 %2</translation>
    </message>
    <message>
        <source>开始录音 → %1</source>
        <translation>Grabación iniciada → %1</translation>
    </message>
    <message>
        <source>提示: 停止时发送 &apos;q&apos; 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)</source>
        <translation>Nota: al detener se envía &apos;q&apos; para un cierre ordenado (el motor deja de procesar PCM y luego escribe el DSF)</translation>
    </message>
    <message>
        <source>录音中…</source>
        <translation>Grabando…</translation>
    </message>
    <message>
        <source>录音会话: %1</source>
        <translation>Sesión de grabación: %1</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 (录音) — %1</source>
        <translation>Error: no se pudo iniciar el motor (grabación) — %1</translation>
    </message>
    <message>
        <source>停止监听…</source>
        <translation>Deteniendo la escucha…</translation>
    </message>
    <message>
        <source>当前没有录音任务</source>
        <translation>No hay ninguna grabación en curso</translation>
    </message>
    <message>
        <source>录音引擎已不在运行</source>
        <translation>El motor de grabación ya no está en ejecución</translation>
    </message>
    <message>
        <source>请求停止录音 (进程内控制通道) — 等引擎写完 DSF 头…</source>
        <translation>Pidiendo al motor que se detenga (canal de control en proceso); esperando a que termine la cabecera DSF…</translation>
    </message>
    <message>
        <source>发送 &apos;q&apos; 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…</source>
        <translation>&apos;q&apos; enviado al motor; esperando el cierre ordenado (escritura del DSF y salida)…</translation>
    </message>
    <message>
        <source>正在收尾(写 DSF 头)… 完成后监听继续</source>
        <translation>Finalizando (escribiendo la cabecera DSF)… la escucha se reanuda al terminar</translation>
    </message>
    <message>
        <source>引擎未在 12s 内退出, 强制终止</source>
        <translation>El motor no terminó en 12 s; forzando el cierre</translation>
    </message>
    <message>
        <source>这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束</source>
        <translation>Esta grabación aún no ha terminado de escribirse (no se puede forzar en proceso); acabará sola en cuanto se escriba la cabecera DSF</translation>
    </message>
    <message>
        <source>录音进程异常退出 (崩溃/被终止)</source>
        <translation>El proceso de grabación terminó de forma anómala (fallo/terminado)</translation>
    </message>
    <message>
        <source>录音保存: %1</source>
        <translation>Grabación guardada: %1</translation>
    </message>
    <message>
        <source>录音已停止: %1 (按停止时写入的内容, 可直接播放)</source>
        <translation>Grabación detenida: %1 (lo escrito hasta ese momento se reproduce tal cual)</translation>
    </message>
    <message>
        <source>录音失败, 退出码: %1</source>
        <translation>Error de grabación, código de salida: %1</translation>
    </message>
    <message>
        <source>监听已停止</source>
        <translation>Escucha detenida</translation>
    </message>
    <message>
        <source>录音中已经在监听 — 先停止录音</source>
        <translation>La escucha ya está activa durante la grabación: detenga primero la grabación</translation>
    </message>
    <message>
        <source>监听不可用: 找不到引擎</source>
        <translation>Escucha no disponible: no se encuentra el motor</translation>
    </message>
    <message>
        <source>(默认)</source>
        <translation>(predeterminado)</translation>
    </message>
    <message>
        <source>开始监听(不录音): 采集 &apos;%1&apos; → 监听 &apos;%2&apos;%3</source>
        <translation>Escucha iniciada (sin grabar): captura &apos;%1&apos; → escucha &apos;%2&apos;%3</translation>
    </message>
    <message>
        <source> +伴奏</source>
        <translation> + acompañamiento</translation>
    </message>
    <message>
        <source>监听起不来: %1</source>
        <translation>No se pudo iniciar la escucha: %1</translation>
    </message>
    <message>
        <source>停止监听</source>
        <translation>Detener escucha</translation>
    </message>
    <message>
        <source>DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加</source>
        <translation>La captura DSD directa es un flujo de 1 bit: no hay muestras PCM, así que los efectos y el acompañamiento no tienen dónde aplicarse</translation>
    </message>
    <message>
        <source>效果参数下发失败: %1</source>
        <translation>Parámetros de efecto no aceptados: %1</translation>
    </message>
    <message>
        <source>已下发效果参数(立刻生效): %1</source>
        <translation>Parámetros de efecto enviados (en vivo): %1</translation>
    </message>
    <message>
        <source>错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径</source>
        <translation>Error: QARN_AI_RECTEST necesita una ruta de salida .dsf</translation>
    </message>
    <message>
        <source>均衡器: 段表全是 0 dB, 不添加 --eq</source>
        <translation>EQ: todas las bandas están a 0 dB; no se añade --eq</translation>
    </message>
    <message>
        <source>注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); 需要 %1 Hz 采集请用 PCM 模式</source>
        <translation>Nota: la grabación DSD siempre captura a la frecuencia base de la familia 44.1k/48k; %1 Hz se reducirá a %2 Hz (la frecuencia DSD de salida no cambia); use el modo PCM si necesita capturar a %1 Hz</translation>
    </message>
    <message>
        <source>DSD 直录档: 伴奏不参与(录音是 1-bit 直通)</source>
        <translation>Modo DSD directo: no se usa el acompañamiento (la grabación es un paso directo de 1 bit)</translation>
    </message>
    <message>
        <source>录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关</source>
        <translation>Grabación detenida: %1 (lista para reproducir); la escucha continúa; pulse «Detener escucha» para terminarla</translation>
    </message>
    <message>
        <source>Hz 带宽</source>
        <translation>Ancho de banda Hz</translation>
    </message>
    <message>
        <source>kHz 带宽</source>
        <translation>Ancho de banda kHz</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>Octavas</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>最多 %1 段 (引擎 DUDedeveduz 上限)</source>
        <translation>Como máximo %1 bandas (límite DUDedeveduz del motor)</translation>
    </message>
    <message>
        <source>转换进行中, 不能预览</source>
        <translation>No se puede previsualizar durante la conversión</translation>
    </message>
    <message>
        <source>请先添加文件</source>
        <translation>Añada archivos primero</translation>
    </message>
    <message>
        <source>没有可预览的文件</source>
        <translation>No hay ningún archivo que previsualizar</translation>
    </message>
    <message>
        <source>AUTORUN 参数不完整</source>
        <translation>Argumento AUTORUN incompleto</translation>
    </message>
    <message>
        <source>AUTORUN: %1 个输入 → %2</source>
        <translation>AUTORUN: %1 entrada(s) -&gt; %2</translation>
    </message>
    <message>
        <source>均衡器: %1 行无效 (需中心频率&gt;0) 已被跳过</source>
        <translation>Ecualizador: %1 fila(s) no válidas omitidas (la frecuencia central debe ser &gt; 0)</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改参数</source>
        <translation>No se pueden modificar los parámetros durante la conversión</translation>
    </message>
    <message>
        <source>已加载母带预设: %1</source>
        <translation>Preajuste de masterización cargado: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改文件列表</source>
        <translation>No se puede modificar la lista de archivos durante la conversión</translation>
    </message>
    <message>
        <source>从光盘/镜像添加音源</source>
        <translation>Añadir fuentes desde disco/imagen</translation>
    </message>
    <message>
        <source>光驱 /dev/sr0，或镜像 .iso / .bin / .cue</source>
        <translation>Unidad como /dev/sr0, o imagen .iso / .bin / .cue</translation>
    </message>
    <message>
        <source>光驱…</source>
        <translation>Unidad…</translation>
    </message>
    <message>
        <source>镜像…</source>
        <translation>Imagen…</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>勾选要转成 DSD 的项（默认全选），确定后加入队列。</source>
        <translation>Marque los elementos que convertir a DSD (todos marcados por defecto); Aceptar los añade a la cola.</translation>
    </message>
    <message>
        <source>列出内容</source>
        <translation>Listar contenido</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>光驱</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>设备路径</source>
        <translation>Ruta del dispositivo</translation>
    </message>
    <message>
        <source>选择镜像/镜像索引</source>
        <translation>Elegir imagen / hoja cue</translation>
    </message>
    <message>
        <source>光盘镜像 (*.iso *.bin *.img *.cue *.udf);;所有文件 (*)</source>
        <translation>Imágenes de disco (*.iso *.bin *.img *.cue *.udf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 关闭返回码=%1（1=OK、0=Cancel），列表 %2 项</source>
        <translation>Diálogo de disco/imagen: código de cierre=%1 (1=OK, 0=Cancel), %2 elementos</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 勾选 %1 项</source>
        <translation>Diálogo de disco/imagen: %1 elemento(s) marcados</translation>
    </message>
    <message>
        <source>没有选中项</source>
        <translation>No hay nada seleccionado</translation>
    </message>
    <message>
        <source>一个都没勾选，队列保持不变。</source>
        <translation>No se marcó nada; la cola no cambia.</translation>
    </message>
    <message>
        <source>光盘音源入列: 新增 %1 / 重复 %2 / 收到 %3（列表现有 %4）</source>
        <translation>Fuentes de disco a la cola: añadidas %1 / duplicadas %2 / recibidas %3 (la lista tiene ahora %4)</translation>
    </message>
    <message>
        <source>已添加 %1 个光盘音源</source>
        <translation>%1 fuente(s) de disco añadidas</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复项</source>
        <translation>%1 elemento(s) duplicados omitidos</translation>
    </message>
    <message>
        <source>已添加 %1 个文件</source>
        <translation>%1 archivo(s) añadidos</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复文件</source>
        <translation>%1 archivo(s) duplicados omitidos</translation>
    </message>
    <message>
        <source>镜像: %1</source>
        <translation>Imagen: %1</translation>
    </message>
    <message>
        <source>CD 第 %1 轨</source>
        <translation>CD, pista %1</translation>
    </message>
    <message>
        <source>CD 整盘</source>
        <translation>CD (disco completo)</translation>
    </message>
    <message>
        <source>DVD-Audio 第 %1 轨</source>
        <translation>DVD-Audio, pista %1</translation>
    </message>
    <message>
        <source>  ◇ 预设: %1</source>
        <translation>  ◇ preajuste: %1</translation>
    </message>
    <message>
        <source>选择输入文件</source>
        <translation>Seleccionar archivos de entrada</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;所有文件 (*)</source>
        <translation>Archivos de audio (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>目录中没有音频文件</source>
        <translation>No hay archivos de audio en esta carpeta</translation>
    </message>
    <message>
        <source>停止: 剩余 %1 个文件已跳过</source>
        <translation>Detenido: se omitieron los %1 archivo(s) restantes</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>不是 JSON 对象</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>逐轨预设《%1》</source>
        <translation>Preajuste por pista: %1</translation>
    </message>
    <message>
        <source>  预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>  el preajuste tiene %1 campo(s) no admitidos por esta versión; se ignoran</translation>
    </message>
    <message>
        <source>✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)</source>
        <translation>✗ Preajuste por pista ilegible; este archivo usa los parámetros actuales: %1 (%2)</translation>
    </message>
    <message>
        <source>✗ 输出文件就是输入文件本身, 不转换: %1</source>
        <translation>✗ El archivo de salida es el propio archivo de entrada; no se convierte: %1</translation>
    </message>
    <message>
        <source>✗ 无法创建输出目录: %1</source>
        <translation>✗ No se puede crear la carpeta de salida: %1</translation>
    </message>
    <message>
        <source>━━━ 转换 %1</source>
        <translation>━━━ Convirtiendo %1</translation>
    </message>
    <message>
        <source>输出会覆盖队列中的输入文件: %1, 改写到 %2</source>
        <translation>La salida sobrescribiría un archivo de entrada de la cola: %1; se escribe en %2</translation>
    </message>
    <message>
        <source>输出重名: %1 已被本批次的另一个文件占用, 改写到 %2</source>
        <translation>Nombre de salida duplicado: %1 ya lo usa otro archivo de este lote; se escribe en %2</translation>
    </message>
    <message>
        <source>[DLL 进程内] 参数: %1</source>
        <translation>[DLL en proceso] argumentos: %1</translation>
    </message>
    <message>
        <source>执行: %1 %2</source>
        <translation>Ejecutar: %1 %2</translation>
    </message>
    <message>
        <source>转换会话: %1</source>
        <translation>Sesión de conversión: %1</translation>
    </message>
    <message>
        <source>子进程(起 CLI)</source>
        <translation>subproceso (inicia la CLI)</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 — %1</source>
        <translation>Error: no se pudo iniciar el motor — %1</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (未完成的文件已删除)</source>
        <translation>■ Detenido (proceso forzado a terminar): %1 (se borró el archivo incompleto)</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)</source>
        <translation>■ Detenido (proceso forzado a terminar): %1 (archivo conservado, puede estar incompleto)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (未完成的文件已删除)</source>
        <translation>■ Detenido: %1 (se borró el archivo incompleto)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (文件保留, 可能不完整)</source>
        <translation>■ Detenido: %1 (archivo conservado, puede estar incompleto)</translation>
    </message>
    <message>
        <source>✓ %1 完成</source>
        <translation>✓ %1 terminado</translation>
    </message>
    <message>
        <source>✗ 退出码: %1</source>
        <translation>✗ código de salida: %1</translation>
    </message>
    <message>
        <source>✗ %1 异常退出 (崩溃/被终止)</source>
        <translation>✗ %1 terminó de forma anómala (fallo/terminado)</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败</source>
        <translation>
Terminado: %1 OK, %2 con error</translation>
    </message>
    <message>
        <source>
全部完成: %1 OK</source>
        <translation>
Todo terminado: %1 OK</translation>
    </message>
    <message>
        <source>转换已停止</source>
        <translation>Conversión detenida</translation>
    </message>
    <message>
        <source>转换 %1 个文件</source>
        <translation>%1 archivo(s) convertidos</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败</source>
        <translation>%1 archivo(s) convertidos, %2 con error</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>Conversión completada</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Abrir carpeta de salida</translation>
    </message>
    <message>
        <source>转换中</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>已有转换任务正在进行中, 请等待完成。</source>
        <translation>Ya hay una conversión en curso; espere a que termine.</translation>
    </message>
    <message>
        <source>需要外部解码库</source>
        <translation>Se requiere un decodificador externo</translation>
    </message>
    <message>
        <source>这些文件本端不解码，需要外部解码库才能转换：
  %1

请先在上面「外部解码库」选择用户自备的动态库（%2）。
没有它，引擎会以「本端不支持该容器」退出（退出码 -55），不会产生输出。</source>
        <translation>Estos archivos no se decodifican aquí y necesitan una biblioteca de decodificación externa para convertirse:
  %1

Elija primero su propia biblioteca compartida (%2) en «Decodificador externo», arriba.
Sin ella, el motor termina con «contenedor no admitido aquí» (código de salida -55) y no produce ninguna salida.</translation>
    </message>
    <message>
        <source>外部解码库的路径不存在：
  %1

请重新选择。</source>
        <translation>La ruta de la biblioteca de decodificación externa no existe:
  %1

Vuelva a elegirla.</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM) 的输出必须是 .wav 或 .flac</source>
        <translation>La salida del modo inverso (PDM2PCM) debe ser .wav o .flac</translation>
    </message>
    <message>
        <source>DXD 输出只支持 .wav / .w64 / .flac (引擎按扩展名认容器)</source>
        <translation>La salida DXD solo admite .wav / .w64 / .flac (el motor elige el contenedor por la extensión)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>错误: DST 压缩仅支持 DFF 格式输出
请把输出格式/扩展名改为 .dff 或禁用 DST 压缩</source>
        <translation>Error: la compresión DST solo admite salida DFF
Cambie el formato/extensión de salida a .dff o desactive la compresión DST</translation>
    </message>
    <message>
        <source>输出文件必须是 .dsf 或 .dff 格式</source>
        <translation>El archivo de salida debe ser .dsf o .dff</translation>
    </message>
    <message>
        <source>元数据</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <source>输出 .dff 必须填「艺术家」和「标题」两个值
(它们是 DFF 的 COMT 标签; 必填项, 不填不开始转换)</source>
        <translation>Una salida .dff necesita «Artista» y «Título»
(son las etiquetas COMT de DFF; obligatorias, la conversión no empieza sin ellas)</translation>
    </message>
    <message>
        <source>Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)</source>
        <translation>Taps debe ser par y al menos 512 (0 = valor predeterminado del motor)</translation>
    </message>
    <message>
        <source>过渡带</source>
        <translation>Banda de transición</translation>
    </message>
    <message>
        <source>阻带截止必须大于通带截止 (否则过渡带为零/负, 引擎会拒绝)</source>
        <translation>El corte de la banda de rechazo debe ser mayor que el de la banda de paso (si no, la banda de transición es nula o negativa y el motor la rechazará).</translation>
    </message>
    <message>
        <source>输入文件</source>
        <translation>Archivos de entrada</translation>
    </message>
    <message>
        <source>请选择输入文件</source>
        <translation>Seleccione archivos de entrada</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>无法创建输出目录:
%1</source>
        <translation>No se puede crear la carpeta de salida:
%1</translation>
    </message>
    <message>
        <source>输出文件</source>
        <translation>Archivo de salida</translation>
    </message>
    <message>
        <source>请选择输出文件</source>
        <translation>Seleccione un archivo de salida</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「PDF 报告」开关</source>
        <translation>El análisis del ruido de fondo solo funciona con el informe PDF marcado
Active la opción «Informe PDF»</translation>
    </message>
    <message>
        <source>启用了均衡器但没有有效频段
请添加至少一个频段 (中心频率 &gt; 0), 或禁用均衡器</source>
        <translation>El ecualizador está activado pero no tiene ninguna banda válida
Añada al menos una banda (frecuencia central &gt; 0) o desactive el ecualizador</translation>
    </message>
    <message>
        <source>引擎缺失</source>
        <translation>Falta el motor</translation>
    </message>
    <message>
        <source>未找到 QarnEngine。请将其放在程序同目录、或加入 PATH,
也可设置环境变量 QARN_ENGINE_BIN 指向其完整路径。</source>
        <translation>No se encontró QarnEngine. Colóquelo junto a este programa o añádalo al PATH,
o defina la variable de entorno QARN_ENGINE_BIN con su ruta completa.</translation>
    </message>
    <message>
        <source>引擎日志: %1</source>
        <translation>Registro del motor: %1</translation>
    </message>
    <message>
        <source>(交给引擎默认)</source>
        <translation>(según el valor predeterminado del motor)</translation>
    </message>
    <message>
        <source>待转换文件: %1 个</source>
        <translation>Archivos por convertir: %1</translation>
    </message>
    <message>
        <source>输出目录: %1 (命名模板: %2, 格式: %3)</source>
        <translation>Carpeta de salida: %1 (plantilla de nombre: %2, formato: %3)</translation>
    </message>
    <message>
        <source>当前没有运行的进程</source>
        <translation>No hay ningún proceso en ejecución</translation>
    </message>
    <message>
        <source>正在停止转换进程…</source>
        <translation>Deteniendo el proceso de conversión…</translation>
    </message>
    <message>
        <source>终止当前转换进程…</source>
        <translation>Terminando el proceso de conversión actual…</translation>
    </message>
    <message>
        <source>正在通知引擎停止…</source>
        <translation>Pidiendo al motor que se detenga...</translation>
    </message>
    <message>
        <source>引擎 2 秒内没有确认停止 —— 仍在收尾(可再点一次, 或关闭程序)。</source>
        <translation>El motor no confirmó la detención en 2 s -- sigue terminando (pulse de nuevo o cierre el programa).</translation>
    </message>
    <message>
        <source>预设管理器</source>
        <translation>Gestor de preajustes</translation>
    </message>
    <message>
        <source>预设为 JSON 文件 (与 GTK 版同目录同键名, 可互读)
写入目录: %1</source>
        <translation>Los preajustes son archivos JSON (misma carpeta y nombres de clave que la versión GTK, intercambiables)
Carpeta de escritura: %1</translation>
    </message>
    <message>
        <source>加载选中</source>
        <translation>Cargar selección</translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>保存当前为…</source>
        <translation>Guardar actual como…</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>No se puede leer: %1</translation>
    </message>
    <message>
        <source>预设文件解析失败: %1</source>
        <translation>Error al analizar el archivo de preajuste: %1</translation>
    </message>
    <message>
        <source>已加载预设: %1</source>
        <translation>Preajuste cargado: %1</translation>
    </message>
    <message>
        <source>预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>El preajuste tiene %1 campo(s) no admitidos por esta versión; se ignoran</translation>
    </message>
    <message>
        <source>删除预设</source>
        <translation>Eliminar preajuste</translation>
    </message>
    <message>
        <source>确定删除预设 %1 ?</source>
        <translation>¿Eliminar el preajuste %1 ?</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>Error al eliminar: %1</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>预设名称:</source>
        <translation>Nombre del preajuste:</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Error al guardar: %1</translation>
    </message>
    <message>
        <source>预设 %1 已存在, 覆盖?</source>
        <translation>El preajuste %1 ya existe. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>已保存预设: %1</source>
        <translation>Preajuste guardado: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改预设</source>
        <translation>No se pueden modificar los preajustes durante la conversión</translation>
    </message>
    <message>
        <source>转换进行中, 不能改逐轨预设。</source>
        <translation>Conversión en curso: ahora no se pueden cambiar los preajustes por pista.</translation>
    </message>
    <message>
        <source>请先添加输入文件</source>
        <translation>Añada archivos de entrada primero</translation>
    </message>
    <message>
        <source>逐轨预设 (每个文件可各用一套)</source>
        <translation>Preajustes por pista (un preajuste por archivo)</translation>
    </message>
    <message>
        <source>每行给一个文件挑一套预设; 「(用当前参数)」= 跟随主面板。
预设只换编码/DSP 参数 —— 输出目录/输出格式与标签仍按主面板。</source>
        <translation>Cada fila elige un preajuste para un archivo; «(usar parámetros actuales)» = seguir el panel principal.
Un preajuste solo cambia los parámetros de codificación/DSP: la carpeta/formato de salida y las etiquetas siguen viniendo del panel principal.</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>(用当前参数)</source>
        <translation>(usar parámetros actuales)</translation>
    </message>
    <message>
        <source>(预设目录里没有预设 —— 先在上面「母带预设」里保存一套)</source>
        <translation>(no hay preajustes: guarde primero uno en «Masterización» arriba)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>逐轨预设: 已全部改回「用当前参数」</source>
        <translation>Preajustes por pista: todos vuelven a «usar parámetros actuales»</translation>
    </message>
    <message>
        <source>逐轨预设: %1 个文件各用一套</source>
        <translation>Preajustes por pista: %1 archivo(s) tienen su propio preajuste</translation>
    </message>
    <message>
        <source>名称不能包含 / 或 \</source>
        <translation>un nombre no puede contener / ni \</translation>
    </message>
    <message>
        <source>名称不能是 . 或 ..</source>
        <translation>un nombre no puede ser . ni ..</translation>
    </message>
    <message>
        <source> …(此行过长, 已截去 %1 个字符)</source>
        <translation> … (línea demasiado larga, %1 caracteres recortados)</translation>
    </message>
    <message>
        <source>预设有 %1 个均衡频段, 只取前 %2 个 (引擎上限)</source>
        <translation>El preajuste tiene %1 bandas de ecualizador; solo se usan las %2 primeras (límite del motor)</translation>
    </message>
    <message>
        <source>不读取预设: %1
%2</source>
        <translation>Preajuste no leído: %1
%2</translation>
    </message>
    <message>
        <source>文件过大 (%1 MiB, 上限 %2 MiB)</source>
        <translation>archivo demasiado grande (%1 MiB, límite %2 MiB)</translation>
    </message>
    <message>
        <source>切换界面语言会重启程序，正在进行的转换、播放或录音会被停止。
现在切换并重启吗？</source>
        <translation>Cambiar el idioma de la interfaz reinicia el programa; se detendrá la conversión, reproducción o grabación en curso.
¿Cambiar y reiniciar ahora?</translation>
    </message>
    <message>
        <source>停止并重启</source>
        <translation>Detener y reiniciar</translation>
    </message>
    <message>
        <source>程序关闭: 停止正在进行的转换</source>
        <translation>Cerrando: se detiene la conversión en curso</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但没有写出输出文件: %1</source>
        <translation>✗ El motor informó de éxito, pero no escribió ningún archivo de salida: %1</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但输出文件是空的: %1</source>
        <translation>✗ El motor informó de éxito, pero el archivo de salida está vacío: %1</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败, %3 已停止</source>
        <translation>
Terminado: %1 OK, %2 con error, %3 detenidos</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 已停止</source>
        <translation>
Terminado: %1 OK, %2 detenidos</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败, %3 个已停止</source>
        <translation>%1 archivo(s) convertidos, %2 con error, %3 detenidos</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个已停止</source>
        <translation>%1 archivo(s) convertidos, %2 detenidos</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>预览: %1</source>
        <translation>Vista previa: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 — %2 Hz / %3 ch, 预览 %4 s (上限 30 s)</source>
        <translation>%1 — %2 Hz / %3 can., vista previa %4 s (máx. 30 s)</translation>
    </message>
    <message>
        <source>该格式 (%1) 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)</source>
        <translation>La vista previa de este formato (%1) llegará más adelante; por ahora solo WAV (la decodificación DSD es un hito posterior)</translation>
    </message>
    <message>
        <source>解码失败: %1</source>
        <translation>Error de decodificación: %1</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Espectro</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>光盘/镜像的内容列表过长</source>
        <translation>La lista de contenido del disco/imagen es demasiado larga</translation>
    </message>
    <message>
        <source>这张盘/镜像里没有可转的音频</source>
        <translation>No hay audio convertible en este disco/imagen</translation>
    </message>
</context>
<context>
    <name>ReferencesGui</name>
    <message>
        <source>参考标准</source>
        <translation>Normas de referencia</translation>
    </message>
    <message>
        <source>参考标准…</source>
        <translation>Referencias…</translation>
    </message>
    <message>
        <source>产品参照的公开标准与文献</source>
        <translation>Normas públicas y bibliografía en las que se basa este producto</translation>
    </message>
</context>
<context>
    <name>ThirdPartyGui</name>
    <message>
        <source>源码许可</source>
        <translation>Licencias del código</translation>
    </message>
</context>
<context>
    <name>UiLangRow</name>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>界面语言。切换后程序会重启一次以便整套界面换语言。</source>
        <translation>Idioma de la interfaz. Tras un cambio, el programa se reinicia una vez para que toda la interfaz cambie.</translation>
    </message>
    <message>
        <source>界面语言已切换，程序将自动重启一次以生效。</source>
        <translation>Se ha cambiado el idioma de la interfaz; el programa se reiniciará una vez para aplicarlo.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>无法获取更新清单: %1</source>
        <translation>No se pudo obtener el manifiesto de actualización: %1</translation>
    </message>
    <message>
        <source>更新清单格式不对 (%1)</source>
        <translation>El manifiesto de actualización está mal formado (%1)</translation>
    </message>
    <message>
        <source>更新清单里没有版本号</source>
        <translation>El manifiesto de actualización no tiene número de versión</translation>
    </message>
    <message>
        <source>清单里没有适用于本机 (%1) 的更新载荷</source>
        <translation>El manifiesto no tiene ninguna carga de actualización para este equipo (%1)</translation>
    </message>
    <message>
        <source>清单里既没有覆盖载荷也没有安装包</source>
        <translation>El manifiesto no tiene ni carga de superposición ni instalador</translation>
    </message>
    <message>
        <source>下载失败: %1</source>
        <translation>Error de descarga: %1</translation>
    </message>
    <message>
        <source>无法写入临时文件: %1</source>
        <translation>No se puede escribir el archivo temporal: %1</translation>
    </message>
    <message>
        <source>无法读取下载的文件: %1</source>
        <translation>No se puede leer el archivo descargado: %1</translation>
    </message>
    <message>
        <source>计算校验和失败: %1</source>
        <translation>Error al calcular la suma de verificación: %1</translation>
    </message>
    <message>
        <source>校验和不匹配, 已丢弃 (期望 %1, 实际 %2)</source>
        <translation>La suma de verificación no coincide; descartado (esperada %1, obtenida %2)</translation>
    </message>
    <message>
        <source>下载文件大小不符 (期望 %1 字节, 实际 %2)</source>
        <translation>El archivo descargado tiene un tamaño incorrecto (esperado %1 bytes, obtenido %2)</translation>
    </message>
    <message>
        <source>覆盖载荷不可用 (%1)，改用安装包</source>
        <translation>La carga de superposición no se puede usar (%1); se usa el instalador</translation>
    </message>
    <message>
        <source>没有可用的更新载荷</source>
        <translation>No hay ninguna carga de actualización utilizable</translation>
    </message>
    <message>
        <source>无法写更新脚本: %1</source>
        <translation>No se puede escribir el script de actualización: %1</translation>
    </message>
    <message>
        <source>提权启动更新失败 (错误码 %1)。载荷已下载并校验通过, 可手动更新:</source>
        <translation>No se pudo iniciar la actualización con privilegios elevados (código de error %1). La carga está descargada y verificada; puede actualizar a mano:</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。</source>
        <translation>La actualización está descargada y verificada. El programa se cerrará y se reiniciará solo cuando el sistema haya terminado la actualización.</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。

更新需要管理员权限：如果系统弹出&quot;用户账户控制&quot;窗口，请点&quot;是&quot;。
程序现在退出，更新完成后会自动重新启动。</source>
        <translation>La actualización está descargada y verificada.

La actualización requiere permisos de administrador: si el sistema muestra una ventana de «Control de cuentas de usuario», pulse «Sí».
El programa se cierra ahora y se reiniciará solo cuando termine la actualización.</translation>
    </message>
    <message>
        <source>没有配置更新地址</source>
        <translation>No hay ninguna dirección de actualización configurada</translation>
    </message>
    <message>
        <source>只接受 HTTPS 地址</source>
        <translation>Solo se aceptan direcciones HTTPS</translation>
    </message>
    <message>
        <source>重定向到不安全的地址, 已拒绝</source>
        <translation>Redirección a una dirección no segura rechazada</translation>
    </message>
    <message>
        <source>更新清单太大 (超过 %1 字节)</source>
        <translation>El manifiesto de actualización es demasiado grande (más de %1 bytes)</translation>
    </message>
    <message>
        <source>找不到更新脚本需要的程序: %1。载荷已下载并校验通过, 可手动更新:</source>
        <translation>El script de actualización necesita programas que no están instalados: %1. La carga está descargada y verificada; puede actualizar a mano:</translation>
    </message>
    <message>
        <source>服务器在 %1 秒内没有响应</source>
        <translation>el servidor no respondió en %1 s</translation>
    </message>
</context>
<context>
    <name>UpdateUi</name>
    <message>
        <source>检查更新</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>已是最新版本 (%1)。服务器上的最新版本为 %2。</source>
        <translation>Tiene la versión más reciente (%1). La versión más reciente en el servidor es %2.</translation>
    </message>
    <message>
        <source>检查更新失败：</source>
        <translation>Error al buscar actualizaciones:</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Descargando la actualización…</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Descargar actualización</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>程序现在退出。</source>
        <translation>El programa se cierra ahora.</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>发现新版本 %1（当前 %2）。</source>
        <translation>Nueva versión %1 disponible (actual: %2).</translation>
    </message>
    <message>
        <source>发布日期：%1</source>
        <translation>Fecha de publicación: %1</translation>
    </message>
    <message>
        <source>更新说明：%1</source>
        <translation>Notas de la versión: %1</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>下载并更新</source>
        <translation>Descargar y actualizar</translation>
    </message>
    <message>
        <source>打开下载页</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
</context>
</TS>
