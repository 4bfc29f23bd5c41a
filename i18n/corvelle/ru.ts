<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EngineSession</name>
    <message>
        <source>已有进程内任务在运行, 本任务改用子进程: %1</source>
        <translation>Уже выполняется задание внутри процесса; это задание запущено в дочернем процессе: %1</translation>
    </message>
    <message>
        <source>已有进程内任务在运行, 且找不到可用的子进程程序</source>
        <translation>Уже выполняется задание внутри процесса, а программа для дочернего процесса не найдена</translation>
    </message>
    <message>
        <source>进程内会话起不来 (rc=%1)</source>
        <translation>сеанс внутри процесса не запустился (rc=%1)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(引擎没有返回内容)</source>
        <translation>(движок ничего не вернул)</translation>
    </message>
    <message>
        <source>正在取值… (库内直调, 不启动外部程序)
</source>
        <translation>Запрос… (внутри процесса, без внешних программ)
</translation>
    </message>
    <message>
        <source>关于 / 诊断</source>
        <translation>О программе / диагностика</translation>
    </message>
    <message>
        <source>进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>Внутри процесса (qarn_engine_core вызывается напрямую, QarnEngine.exe не запускается)</translation>
    </message>
    <message>
        <source>独立进程 (启动 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)</source>
        <translation>Отдельный процесс (запускается QarnEngine.exe; задано через QARN_GUI_INPROC=0)</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具
运行方式: %1
下面的查询都直接在库内完成, 不启动任何外部程序; 结果是异步回来的, 点完可以继续操作界面。</source>
        <translation>Corvelle — аудиоконвертер
Режим работы: %1
Запросы ниже выполняются внутри процесса, внешние программы не запускаются; результаты приходят асинхронно, так что окном можно пользоваться дальше.</translation>
    </message>
    <message>
        <source>点下面任一按钮看引擎的回答</source>
        <translation>Нажмите любую кнопку ниже, чтобы увидеть ответ движка</translation>
    </message>
    <message>
        <source>引擎版本 (--version)</source>
        <translation>Версия движка (--version)</translation>
    </message>
    <message>
        <source>列出音频设备 (--list-devices)</source>
        <translation>Список аудиоустройств (--list-devices)</translation>
    </message>
    <message>
        <source>命令行帮助 (在线文档)</source>
        <translation>Справка командной строки (онлайн)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Начать конвертацию</translation>
    </message>
    <message>
        <source>── 引擎日志 (末尾 %1 行): %2 ──</source>
        <translation>── Журнал движка (последних строк: %1): %2 ──</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具</source>
        <translation>Corvelle — аудиоконвертер</translation>
    </message>
    <message>
        <source>参数保存位置: %1</source>
        <translation>Файл настроек: %1</translation>
    </message>
    <message>
        <source>引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>Ядро движка: внутри процесса (qarn_engine_core вызывается напрямую, QarnEngine.exe не запускается)</translation>
    </message>
    <message>
        <source>找到 QarnEngine (音频转换引擎): %1</source>
        <translation>Найден QarnEngine (движок конвертации аудио): %1</translation>
    </message>
    <message>
        <source>警告: 未找到 QarnEngine — 转换功能不可用。请将其放在程序同目录、或加入 PATH。</source>
        <translation>Внимание: QarnEngine не найден — конвертация недоступна. Поместите его рядом с программой или добавьте в PATH.</translation>
    </message>
    <message>
        <source>未找到 QarnEngine</source>
        <translation>QarnEngine не найден</translation>
    </message>
    <message>
        <source>基本参数</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>均衡器</source>
        <translation>Эквалайзер</translation>
    </message>
    <message>
        <source>空间与音调</source>
        <translation>Объём &amp;&amp; тембр</translation>
    </message>
    <message>
        <source>声道</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>添加文件…</source>
        <translation>Добавить файлы…</translation>
    </message>
    <message>
        <source>添加目录…</source>
        <translation>Добавить папку…</translation>
    </message>
    <message>
        <source>添加光盘/镜像…</source>
        <translation>Диск/образ…</translation>
    </message>
    <message>
        <source>从音频 CD（光驱，或 .bin/.cue 镜像）或数据盘镜像（含 WAV/AIFF/FLAC 的 .iso）取音频
DSD 通路与普通文件完全相同（引擎用同样的读取器）</source>
        <translation>Взять аудио с аудио-CD (привод или образ .bin/.cue) или из образа диска с данными (.iso с WAV/AIFF/FLAC)
тракт DSD такой же, как для обычных файлов (движок читает их теми же модулями)</translation>
    </message>
    <message>
        <source>移除选中</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>波形/频谱预览…</source>
        <translation>Волна/спектр…</translation>
    </message>
    <message>
        <source>逐轨预设…</source>
        <translation>Пресеты дорожек…</translation>
    </message>
    <message>
        <source>给队列里的每个文件单独指定预设
预设只改编码/DSP 参数；输出目录/格式和标签仍取自面板</source>
        <translation>Назначить свой пресет каждому файлу в очереди
Пресет меняет только параметры кодирования/DSP; папка и формат вывода и теги по-прежнему берутся с панели</translation>
    </message>
    <message>
        <source>0 个文件</source>
        <translation>Файлов: 0</translation>
    </message>
    <message>
        <source>支持拖入音频文件或文件夹</source>
        <translation>Перетащите сюда аудиофайлы или папки</translation>
    </message>
    <message>
        <source>输出文件:</source>
        <translation>Выходной файл:</translation>
    </message>
    <message>
        <source>输出 .dsf / .dff 文件</source>
        <translation>Выходной файл .dsf / .dff</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>外部解码库:</source>
        <translation>Внешний декодер:</translation>
    </message>
    <message>
        <source>未设置（m4a/AAC/MP3/DTS/APE 需要它才能转换；%1）</source>
        <translation>Не задан (без него m4a/AAC/MP3/DTS/APE не конвертируются; %1)</translation>
    </message>
    <message>
        <source>由你自行提供的解码库（插件 ABI 或裸 ffmpeg）。本程序不捆绑、也不链接任何第三方解码器；
选定后，每次转换都带 -ext-decoder &lt;路径&gt; 运行。</source>
        <translation>Библиотека декодера, которую вы предоставляете сами (ABI плагина или чистый ffmpeg). Программа не содержит и не компонует никаких сторонних декодеров;
после выбора каждая конвертация запускается с -ext-decoder &lt;путь&gt;.</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>输出目录:</source>
        <translation>Папка вывода:</translation>
    </message>
    <message>
        <source>留空 = 用上面的输出文件; 填了就按命名模板给每个输入算输出文件名</source>
        <translation>Пусто — используется выходной файл выше; если задано, имя каждого выходного файла строится по шаблону имени</translation>
    </message>
    <message>
        <source>批量输出: 所有输入写进这个目录, 文件名由下面的命名模板算</source>
        <translation>Пакетный вывод: все входные файлы записываются в эту папку, имена строятся по шаблону ниже</translation>
    </message>
    <message>
        <source>浏览目录…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>Формат вывода:</translation>
    </message>
    <message>
        <source>输出目录模式下每个文件的扩展名 (引擎按扩展名认格式)</source>
        <translation>Расширение файлов в режиме папки вывода (движок определяет формат по расширению)</translation>
    </message>
    <message>
        <source>命名模板:</source>
        <translation>Шаблон имени:</translation>
    </message>
    <message>
        <source>变量: {input} 输入文件名  {ext} 输出格式  {track} / {track:02} 队列序号  {artist} {title} 界面字段
留空 = {input}; 没有值的变量退回输入文件名; 模板里可以带子目录</source>
        <translation>Переменные: {input} имя входного файла  {ext} формат вывода  {track} / {track:02} номер в очереди  {artist} {title} поля интерфейса
Пусто = {input}; переменная без значения заменяется именем входного файла; шаблон может содержать подпапки</translation>
    </message>
    <message>
        <source>艺术家:</source>
        <translation>Исполнитель:</translation>
    </message>
    <message>
        <source>标签: DFF→COMT, DSF→ID3</source>
        <translation>Теги: DFF→COMT, DSF→ID3</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>专辑:</source>
        <translation>Альбом:</translation>
    </message>
    <message>
        <source>流派:</source>
        <translation>Жанр:</translation>
    </message>
    <message>
        <source>年份:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>0 = 不写曲目号 (引擎只接受 1..998)</source>
        <translation>0 = без номера дорожки (движок принимает только 1..998)</translation>
    </message>
    <message>
        <source>曲目号:</source>
        <translation>Дорожка:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>写入标签的说明文字</source>
        <translation>Текст, записываемый в тег</translation>
    </message>
    <message>
        <source>从输入文件读取标签</source>
        <translation>Читать теги из входного файла</translation>
    </message>
    <message>
        <source>传 --metadata-from-input: 输入文件自带的标签填补上面留空的字段
(上面填了的值优先, 绝不会被覆盖)</source>
        <translation>Передаёт --metadata-from-input: теги входного файла заполняют поля, оставленные пустыми выше
(значения, заполненные выше, важнее и никогда не перезаписываются)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Очистить журнал</translation>
    </message>
    <message>
        <source>详细日志 (--verbose)</source>
        <translation>Подробно (--verbose)</translation>
    </message>
    <message>
        <source>给引擎加 --verbose: 日志从约 81 行增加到约 163 行 (实测)
(--quiet 实测只少 1 行, 所以不提供)</source>
        <translation>Добавляет движку --verbose: журнал растёт примерно с 81 до 163 строк (замерено)
(--quiet по замеру убирает лишь 1 строку, поэтому не предлагается)</translation>
    </message>
    <message>
        <source>保留引擎日志（退出不删）</source>
        <translation>Хранить журнал движка</translation>
    </message>
    <message>
        <source>关（默认）：引擎日志写在系统临时目录里的一次性目录中，退出即清；
开：写到 %1 下并保留，便于把日志发给厂商排障。</source>
        <translation>Выкл. (по умолчанию): журнал движка пишется в разовую папку во временной папке системы и удаляется при выходе;
Вкл.: журнал пишется в %1 и сохраняется, чтобы его можно было отправить производителю для диагностики.</translation>
    </message>
    <message>
        <source>关于/诊断…</source>
        <translation>О программе…</translation>
    </message>
    <message>
        <source>看引擎版本 / 列音频设备 / 显示引擎帮助</source>
        <translation>Версия движка / список аудиоустройств / справка движка</translation>
    </message>
    <message>
        <source>源码许可…</source>
        <translation>Лицензии…</translation>
    </message>
    <message>
        <source>第三方组件与开源许可清单</source>
        <translation>Сторонние компоненты и лицензии открытого ПО</translation>
    </message>
    <message>
        <source>子进程: QarnEngine</source>
        <translation>Подпроцесс: QarnEngine</translation>
    </message>
    <message>
        <source>本界面通过 QProcess 调用同目录/环境变量指定的 QarnEngine</source>
        <translation>Это окно вызывает QarnEngine (из той же папки / из переменной окружения) через QProcess</translation>
    </message>
    <message>
        <source>选择外部解码库</source>
        <translation>Выбор внешней библиотеки декодера</translation>
    </message>
    <message>
        <source>动态库 (%1);;所有文件 (*)</source>
        <translation>Динамическая библиотека (%1);;Все файлы (*)</translation>
    </message>
    <message>
        <source>四声道模式: 重置声道数已自动设为 4</source>
        <translation>Квадро: число каналов автоматически задано равным 4</translation>
    </message>
    <message>
        <source>噪声本底分析</source>
        <translation>Анализ уровня шума</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「添加 PDF 报告」</source>
        <translation>Анализ уровня шума работает только с включённым PDF-отчётом
Включите «Добавить PDF-отчёт»</translation>
    </message>
    <message>
        <source>启用均衡器 (--eq 频段 f,g,bw{单位})</source>
        <translation>Эквалайзер включён (--eq полоса f,g,bw{единица})</translation>
    </message>
    <message>
        <source>禁用均衡器</source>
        <translation>Эквалайзер выключен</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf &lt;mono|ms|stereo&gt;)</source>
        <translation>Включение пространственного звука HRTF (--hrtf &lt;mono|ms|stereo&gt;)</translation>
    </message>
    <message>
        <source>禁用 HRTF 空间音频</source>
        <translation>Пространственный звук HRTF выключен</translation>
    </message>
    <message>
        <source>启用环绕 (--surround delayMs mix side balance)</source>
        <translation>Включение объёмного звука (--surround delayMs mix side balance)</translation>
    </message>
    <message>
        <source>禁用环绕</source>
        <translation>Объёмный звук выключен</translation>
    </message>
    <message>
        <source>启用 DSRE (--dsre mix)</source>
        <translation>Включение DSRE (--dsre mix)</translation>
    </message>
    <message>
        <source>禁用 DSRE</source>
        <translation>DSRE выключен</translation>
    </message>
    <message>
        <source>启用混响 (--reverb 潮湿,过滤,淡入淡出,预延时,预延时混合,大小,混合比)</source>
        <translation>Реверберация включена (--reverb эффект,фильтр,плавность,предзадержка,микс предзадержки,размер,микс)</translation>
    </message>
    <message>
        <source>禁用混响</source>
        <translation>Реверберация выключена</translation>
    </message>
    <message>
        <source>%1 个文件</source>
        <translation>Файлов: %1</translation>
    </message>
    <message>
        <source>DST 压缩</source>
        <translation>Сжатие DST</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出格式将自动更改为 DFF</source>
        <translation>Сжатие DST поддерживается только в формате DFF
Формат вывода будет автоматически изменён на DFF</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出文件将自动更改为 DFF 格式</source>
        <translation>Сжатие DST поддерживается только в формате DFF
Выходной файл будет автоматически переведён в формат DFF</translation>
    </message>
    <message>
        <source>启用 DST 压缩模式</source>
        <translation>Режим сжатия DST включён</translation>
    </message>
    <message>
        <source>禁用 DST 压缩模式</source>
        <translation>Режим сжатия DST выключен</translation>
    </message>
    <message>
        <source>PCM 音频 (*.wav *.w64 *.flac);;所有文件 (*)</source>
        <translation>Аудио PCM (*.wav *.w64 *.flac);;Все файлы (*)</translation>
    </message>
    <message>
        <source>DSDIFF (*.dff);;DSD Stream (*.dsf);;所有文件 (*)</source>
        <translation>DSDIFF (*.dff);;DSD Stream (*.dsf);;Все файлы (*)</translation>
    </message>
    <message>
        <source>选择输出文件</source>
        <translation>Выбор выходного файла</translation>
    </message>
    <message>
        <source>设置输出文件: %1</source>
        <translation>Выходной файл задан: %1</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Выбор папки вывода</translation>
    </message>
    <message>
        <source>选择伴奏文件</source>
        <translation>Выбор файла аккомпанемента</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有文件 (*)</source>
        <translation>Аудиофайлы (*.wav *.flac *.aiff *.aif *.tta *.wv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>DSD 采样率:</source>
        <translation>Частота DSD:</translation>
    </message>
    <message>
        <source>输出基频</source>
        <translation>Базовая частота вывода</translation>
    </message>
    <message>
        <source>自动 (跟随输入)</source>
        <translation>Авто (как у входа)</translation>
    </message>
    <message>
        <source>44.1 kHz 族</source>
        <translation>Семейство 44.1 kHz</translation>
    </message>
    <message>
        <source>48 kHz 族</source>
        <translation>Семейство 48 kHz</translation>
    </message>
    <message>
        <source>目标 DSD 族 = 基频 × 过采样倍数。44.1k 族 → 2.8224 / 5.6448 / 11.2896 MHz;
48k 族 → 3.072 / 6.144 / 12.288 MHz。多数 DAC 只接受 44.1k 族 —— 选 48k 前先确认设备。
自动 = 不转换 (44.1k 的输入仍留在 44.1k 族)。</source>
        <translation>Целевое семейство DSD = базовая частота × кратность передискретизации. Семейство 44.1k → 2.8224 / 5.6448 / 11.2896 MHz;
семейство 48k → 3.072 / 6.144 / 12.288 MHz. Большинство DAC принимают только семейство 44.1k — проверьте устройство, прежде чем выбирать 48k.
Авто = без преобразования (вход 44.1k остаётся в семействе 44.1k).</translation>
    </message>
    <message>
        <source>Taps 数 (0=引擎默认):</source>
        <translation>Отводы (0=по умолчанию):</translation>
    </message>
    <message>
        <source>0=自动</source>
        <translation>0=авто</translation>
    </message>
    <message>
        <source>0 = 自动: Remez 时引擎在 512-2048 之间选 (收敛包络以内); 窗口法时按采样率取 2 的幂 (DSD64=8192)。给 Remez 显式指定很大的 taps (如 8192) 会不收敛, 错误会如实报告。</source>
        <translation>0 = авто: с Remez движок выбирает 512-2048 (в пределах области сходимости); для метода окна берётся степень двойки по частоте (DSD64=8192). Если задать для Remez большое число отводов (например, 8192), алгоритм не сойдётся, и ошибка будет честно показана.</translation>
    </message>
    <message>
        <source>调制器:</source>
        <translation>Модулятор:</translation>
    </message>
    <message>
        <source>单环 (NS, --order 9)</source>
        <translation>однопетлевой (NS, --order 9)</translation>
    </message>
    <message>
        <source>单环: 传 --order 9 (旧默认); 实测带内比 SOS-EF NS15 高 11.4 dB</source>
        <translation>Однопетлевой: передаёт --order 9 (прежнее значение по умолчанию); шум в полосе по замеру на 11.4 dB выше, чем у SOS-EF NS15</translation>
    </message>
    <message>
        <source>SOS cascade + error feedback, NS15 profile (引擎默认): 实测带内噪声比单环 NS9 低 11.4 dB</source>
        <translation>SOS cascade + error feedback, профиль NS15 (по умолчанию в движке): шум в полосе по замеру на 11.4 dB ниже, чем у однопетлевого NS9</translation>
    </message>
    <message>
        <source>CIFB 单环 9 阶: 探针 −162.7 dBFS, 但拓扑脆弱 —— 到 −6 dBFS 会退化到约 −31; 满幅素材请用 CRFB 或默认的 SOS-EF</source>
        <translation>CIFB, однопетлевой, 9-й порядок: зонд −162.7 dBFS, но топология хрупкая — при −6 dBFS ухудшается примерно до −31; для материала с полной амплитудой используйте CRFB или SOS-EF по умолчанию</translation>
    </message>
    <message>
        <source>CRFB (9 阶)</source>
        <translation>CRFB (9-й порядок)</translation>
    </message>
    <message>
        <source>CRFB 单环 9 阶: 探针 −162.9 dBFS, −6 dBFS 时仍有 −161.8 (不像 CIFB 那样崩溃); 满幅素材的首选。命令行还可用 5/7/9/11 阶</source>
        <translation>CRFB, однопетлевой, 9-й порядок: зонд −162.9 dBFS и всё ещё −161.8 при −6 dBFS (не разваливается, как CIFB); лучший выбор для материала с полной амплитудой. В командной строке доступны также порядки 5/7/9/11</translation>
    </message>
    <message>
        <source>Chebyshev 多项式压缩 (可与 MASH 叠加)</source>
        <translation>Полиномиальное сжатие Чебышёва (можно сочетать с MASH)</translation>
    </message>
    <message>
        <source>母带预设:</source>
        <translation>Мастеринг:</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>Классика</translation>
    </message>
    <message>
        <source>古典: DSD-256, 131072 taps, 高带宽</source>
        <translation>Классика: DSD-256, 131072 отвода, широкая полоса</translation>
    </message>
    <message>
        <source>流行</source>
        <translation>Поп</translation>
    </message>
    <message>
        <source>流行: DSD-128, 65536 taps</source>
        <translation>Поп: DSD-128, 65536 отводов</translation>
    </message>
    <message>
        <source>爵士</source>
        <translation>Джаз</translation>
    </message>
    <message>
        <source>爵士: DSD-128, 65536 taps</source>
        <translation>Джаз: DSD-128, 65536 отводов</translation>
    </message>
    <message>
        <source>预设管理器…</source>
        <translation>Менеджер пресетов…</translation>
    </message>
    <message>
        <source>DST 压缩 (仅 .dff 输出)</source>
        <translation>Сжатие DST (только вывод DFF)</translation>
    </message>
    <message>
        <source>DXD 输出 (高解析 PCM)</source>
        <translation>Вывод DXD (PCM высокого разрешения)</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM)</source>
        <translation>Обратный режим (PDM2PCM)</translation>
    </message>
    <message>
        <source>输入 DSD(DSF/DFF), 输出 PCM/WAV —— 与 PCM→PDM 无关</source>
        <translation>Принимает DSD (DSF/DFF), выводит PCM/WAV — не связан с PCM→PDM</translation>
    </message>
    <message>
        <source>DST 压缩等级 (0=关闭):</source>
        <translation>Уровень сжатия DST (0=выкл.):</translation>
    </message>
    <message>
        <source>高带宽模式</source>
        <translation>Широкополосный режим</translation>
    </message>
    <message>
        <source>OpenCL 加速 (GPU)</source>
        <translation>Ускорение OpenCL (GPU)</translation>
    </message>
    <message>
        <source>CUDA 加速 (GPU, NVIDIA)</source>
        <translation>Ускорение CUDA (GPU, NVIDIA)</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 CUDA 支持</source>
        <translation>Эта сборка движка скомпилирована без поддержки CUDA</translation>
    </message>
    <message>
        <source>添加 PDF 报告</source>
        <translation>Добавить PDF-отчёт</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 PDF 报告 (需要 rsvg+cairo)</source>
        <translation>Эта сборка движка не поддерживает PDF-отчёты (нужны rsvg+cairo)</translation>
    </message>
    <message>
        <source>分析报告 (--report)</source>
        <translation>Отчёт анализа (--report)</translation>
    </message>
    <message>
        <source>噪声本底分析 (需 PDF 报告)</source>
        <translation>Анализ уровня шума (нужен PDF-отчёт)</translation>
    </message>
    <message>
        <source>降噪: 关</source>
        <translation>Шумоподавление: выкл.</translation>
    </message>
    <message>
        <source>降噪: 轻 (-12dB 地板, 最保真)</source>
        <translation>Шумоподавление: лёгкое (порог -12dB, максимум точности)</translation>
    </message>
    <message>
        <source>降噪: 标准 (-18dB 地板)</source>
        <translation>Шумоподавление: стандартное (порог -18dB)</translation>
    </message>
    <message>
        <source>降噪: 强 (感知加权地板, 最深)</source>
        <translation>Шумоподавление: сильное (перцептивный порог, максимальное)</translation>
    </message>
    <message>
        <source>保留乐器泛音 (降噪时保住泛音与泛音列)</source>
        <translation>Сохранять обертоны (беречь гармонический ряд при шумоподавлении)</translation>
    </message>
    <message>
        <source>与播放器同一个开关。开: 双层保护 (谱峰 + 基频), 峰与峰之间的嘶声照样降; 关 (默认) = 旧行为, 泛音和嘶声一起被削掉。</source>
        <translation>Тот же переключатель, что и в плеере. Вкл.: двойная защита (спектральные пики + основной тон), шипение между пиками всё равно подавляется; Выкл. (по умолчанию) = прежнее поведение, обертоны срезаются вместе с шипением.</translation>
    </message>
    <message>
        <source>只改 PDF 报告, 音频码流不动 (实测: 开不开 dsf 逐字节相同); 另在 PDF 旁写一份机器可读的 JSON (轮廓 / 驱动余量 / 文件指纹)</source>
        <translation>Меняет только PDF-отчёт; аудиопоток не затрагивается (замерено: dsf побайтно одинаков в обоих случаях); кроме того, рядом с PDF пишется машиночитаемый JSON (профиль / запас по уровню / отпечаток файла)</translation>
    </message>
    <message>
        <source>报告里加峰值 (--peak)</source>
        <translation>Пиковый уровень в отчёте (--peak)</translation>
    </message>
    <message>
        <source>报告里加 RMS (--rms)</source>
        <translation>Уровень RMS в отчёте (--rms)</translation>
    </message>
    <message>
        <source>报告里不要动态范围一节 (--no-dynamic-range)</source>
        <translation>Без раздела динамического диапазона (--no-dynamic-range)</translation>
    </message>
    <message>
        <source>预计 %1 MHz（DSD%2 · %3k 族）</source>
        <translation>Ожидается %1 MHz (DSD%2 · семейство %3k)</translation>
    </message>
    <message>
        <source>预计 %1 / %2 MHz（44.1k / 48k 源）</source>
        <translation>Ожидается %1 / %2 MHz (источники 44.1k / 48k)</translation>
    </message>
    <message>
        <source>强制原始声道数</source>
        <translation>Сохранять исходное число каналов</translation>
    </message>
    <message>
        <source>重置声道数 (0=不动):</source>
        <translation>Число каналов (0=не менять):</translation>
    </message>
    <message>
        <source>四声道模式 (需重置声道数=4)</source>
        <translation>Квадро (нужно число каналов = 4)</translation>
    </message>
    <message>
        <source>添加环绕声道</source>
        <translation>Добавить каналы окружения</translation>
    </message>
    <message>
        <source>声道交换</source>
        <translation>Поменять каналы местами</translation>
    </message>
    <message>
        <source>启用均衡器 (EQ)</source>
        <translation>Включить эквалайзер (EQ)</translation>
    </message>
    <message>
        <source>添加频段</source>
        <translation>Добавить полосу</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>中心频率 (Hz)</source>
        <translation>Частота (Hz)</translation>
    </message>
    <message>
        <source>增益 (dB)</source>
        <translation>Усиление (dB)</translation>
    </message>
    <message>
        <source>带宽</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>预览按 44.1 kHz 估算 — 引擎槽位: 首段低架, 满 10 段时末段高架</source>
        <translation>Предпросмотр рассчитан для 44.1 kHz — слоты движка: первая полоса — полочный НЧ, последняя — полочный ВЧ только при 10 полосах</translation>
    </message>
    <message>
        <source>算法:</source>
        <translation>Алгоритм:</translation>
    </message>
    <message>
        <source>窗口法 (Window Method)</source>
        <translation>Метод окна (Window Method)</translation>
    </message>
    <message>
        <source>最小相位 (Min-Phase)</source>
        <translation>Минимальная фаза (Min-Phase)</translation>
    </message>
    <message>
        <source>滤波类型:</source>
        <translation>Тип фильтра:</translation>
    </message>
    <message>
        <source>应用预失真处理</source>
        <translation>Применить предыскажение</translation>
    </message>
    <message>
        <source>窗口法参数</source>
        <translation>Параметры метода окна</translation>
    </message>
    <message>
        <source>窗口类型:</source>
        <translation>Тип окна:</translation>
    </message>
    <message>
        <source>Remez 算法参数</source>
        <translation>Параметры алгоритма Remez</translation>
    </message>
    <message>
        <source>最大迭代次数:</source>
        <translation>Макс. итераций:</translation>
    </message>
    <message>
        <source>网格密度:</source>
        <translation>Плотность сетки:</translation>
    </message>
    <message>
        <source>停止带衰减 (A_stop)</source>
        <translation>Подавление в полосе задерживания (A_stop)</translation>
    </message>
    <message>
        <source>停止带衰减 (dB):</source>
        <translation>Подавление (dB):</translation>
    </message>
    <message>
        <source>0=不发</source>
        <translation>0=выкл.</translation>
    </message>
    <message>
        <source>发送 --stopgain-alpha (dB): 窗口法 (Kaiser/taps 估算) 与 Remez 模式 (权重与 taps 估算) 共用; 权重上限 180 dB。
0 = 不发: 引擎按采样率/位深自己选。</source>
        <translation>Передаёт --stopgain-alpha (dB): общий для метода окна (оценка Kaiser/числа отводов) и режима Remez (веса и оценка числа отводов; веса не выше 180 dB).
0 = не передаётся: движок сам выбирает значение по частоте и разрядности.</translation>
    </message>
    <message>
        <source>过渡带 (截止频率)</source>
        <translation>Переходная полоса (частоты среза)</translation>
    </message>
    <message>
        <source>通带截止 (Hz):</source>
        <translation>Граница пропускания (Hz):</translation>
    </message>
    <message>
        <source>发送 --passband-cutoff (Hz): 通带上沿。0 = 自动 (窗口法: 22050 Hz)。过渡带越窄需要的 taps 越多; 不够时引擎会如实报告。</source>
        <translation>Передаёт --passband-cutoff (Hz): верхняя граница полосы пропускания. 0 = авто (метод окна: 22050 Hz). Чем уже переходная полоса, тем больше нужно отводов; если их не хватает, движок честно сообщит об этом.</translation>
    </message>
    <message>
        <source>阻带截止 (Hz):</source>
        <translation>Граница задерживания (Hz):</translation>
    </message>
    <message>
        <source>发送 --stopband-cutoff (Hz): 阻带下沿 (必须高于通带截止)。0 = 自动 (窗口法: 通带+100 Hz; Remez: 通带+4096 Hz)。</source>
        <translation>Передаёт --stopband-cutoff (Hz): нижняя граница полосы задерживания (должна быть выше границы пропускания). 0 = авто (окно: пропускание+100 Hz; Remez: пропускание+4096 Hz).</translation>
    </message>
    <message>
        <source>增益 (ABS)</source>
        <translation>Усиление (ABS)</translation>
    </message>
    <message>
        <source>绝对值增益:</source>
        <translation>Абсолютное усиление:</translation>
    </message>
    <message>
        <source>输入绝对增益: 乘在整条 DSD 链上。0 = 自动 (−5.585 dB: 把 PCM 0 dBFS 校准到 SACD 0 dB 参考 = 一半调制深度)。推到 −5.5 dB 以上先碰到链首的限幅器 (上限 0.58 = −4.73 dBFS, 11 阶调制器的线性极限), 日志会打印 </source>
        <translation>Абсолютное входное усиление: умножает всю цепочку DSD. 0 = авто (−5.585 dB: привязывает PCM 0 dBFS к опорному уровню SACD 0 dB = половина глубины модуляции). Выше −5.5 dB сначала срабатывает лимитер в начале цепочки (потолок 0.58 = −4.73 dBFS, линейный предел модулятора 11-го порядка), и журнал выводит </translation>
    </message>
    <message>
        <source>; 再往上就进入调制器的饱和区 (谐波崩塌 / 底噪抬升)。右边的单位: x = 发送 --abs, dB = 发送 --absdb。</source>
        <translation>; дальше начинается зона насыщения модулятора (разрушение гармоник / рост шумового фона). Единица справа: x = передаёт --abs, dB = передаёт --absdb.</translation>
    </message>
    <message>
        <source>单位: x = 线性倍数 (--abs), dB = 分贝 (--absdb)。</source>
        <translation>Единица: x = линейный множитель (--abs), dB = децибелы (--absdb).</translation>
    </message>
    <message>
        <source>DAC 设备:</source>
        <translation>Устройство DAC:</translation>
    </message>
    <message>
        <source>设备名直接传给 QarnPlayer -dev</source>
        <translation>Имя устройства передаётся в QarnPlayer как -dev</translation>
    </message>
    <message>
        <source>流式播放模式 (-stream)</source>
        <translation>Потоковое воспроизведение (-stream)</translation>
    </message>
    <message>
        <source>播放源 = 上方「输出文件」 (镜像 GTK: 播放刚转换的 DSF/DFF)</source>
        <translation>Источник = поле «Выходной файл» выше (как в версии GTK: воспроизводится только что сконвертированный DSF/DFF)</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>录音后端: 未检测</source>
        <translation>Бэкенд записи: не проверен</translation>
    </message>
    <message>
        <source>检测录音支持 / 列出输入设备</source>
        <translation>Проверить запись</translation>
    </message>
    <message>
        <source>在库内列出可用输入/输出设备(不启动外部程序), 并判断本构建有没有录音后端</source>
        <translation>Перечислить доступные устройства ввода/вывода средствами библиотеки (без внешней программы) и определить, есть ли в этой сборке бэкенд записи</translation>
    </message>
    <message>
        <source>采集设备(留空=default)。别选系统输出环回/立体声混音 —— 那里没有人声</source>
        <translation>Устройство захвата (пусто = default). Не выбирайте петлю системного вывода / стереомикшер — голоса там нет</translation>
    </message>
    <message>
        <source>录音设备 (空=默认):</source>
        <translation>Устройство записи (пусто = по умолч.):</translation>
    </message>
    <message>
        <source>录音后端: WASAPI —— 默认共享；勾选「直通模式」= PCM 独占；DSD 直录 = DoP 独占（设备须支持）</source>
        <translation>Бэкенд записи: WASAPI — по умолчанию общий режим; отметка «Монопольный режим» = монопольный PCM; прямая запись DSD = монопольный DoP (устройство должно это поддерживать)</translation>
    </message>
    <message>
        <source>声道数 (0=自动):</source>
        <translation>Каналы (0 = авто):</translation>
    </message>
    <message>
        <source>软件增益, 监听与录音都吃。设备没有硬件旋钮就用它(推高会抬底噪)</source>
        <translation>Программное усиление; действует и на мониторинг, и на запись. Используйте, если у устройства нет аппаратного регулятора (повышение поднимает шумовой фон)</translation>
    </message>
    <message>
        <source>麦克风输入增益 (dB):</source>
        <translation>Усиление микрофона (dB):</translation>
    </message>
    <message>
        <source>采样率 Hz (0=自动):</source>
        <translation>Частота, Hz (0 = авто):</translation>
    </message>
    <message>
        <source>时长秒 (0=手动):</source>
        <translation>Длительность, с (0 = вручную):</translation>
    </message>
    <message>
        <source>头空间 dB:</source>
        <translation>Запас, dB:</translation>
    </message>
    <message>
        <source>缓冲帧:</source>
        <translation>Буфер, кадров:</translation>
    </message>
    <message>
        <source>直通模式 (--record-exclusive)</source>
        <translation>Монопольный режим (--record-exclusive)</translation>
    </message>
    <message>
        <source>独占采集: 绕过系统混音, 位完美; 设备不支持独占时引擎会如实失败</source>
        <translation>Монопольный захват: в обход системного микшера, бит-в-бит; если устройство не поддерживает монопольный режим, движок честно завершится с ошибкой</translation>
    </message>
    <message>
        <source>DSD 直录 (否则 PCM2PDM)</source>
        <translation>Прямая запись DSD (иначе PCM2PDM)</translation>
    </message>
    <message>
        <source>PCM2PDM 录音: 按这个倍数调制 (64/128/256/512)。DSD 直录: 采集载波率由它推出 (DoP = DSD/16, Native = DSD/32); 太高时设备会拒绝, 引擎把原因写进日志。48k 族的输入按同样的倍数得到 3.072 MHz 系列。</source>
        <translation>Запись PCM2PDM: модуляция с этой кратностью (64/128/256/512). Прямая запись DSD: из неё выводится несущая частота захвата (DoP = DSD/16, Native = DSD/32); если она слишком высока, устройство откажет, и движок запишет причину в журнал. Входы семейства 48k при тех же кратностях дают ряд 3.072 MHz.</translation>
    </message>
    <message>
        <source>DSD 输出率:</source>
        <translation>Выходная частота DSD:</translation>
    </message>
    <message>
        <source>启用效果 (降噪→EQ→宽度→混响)</source>
        <translation>Включить эффекты (шумоподавление → EQ → ширина → реверберация)</translation>
    </message>
    <message>
        <source>顺序由引擎固定: 降噪 → EQ → 宽度 → 混响; 全关时与不启用逐字节相同</source>
        <translation>Порядок задан движком: шумоподавление → EQ → ширина → реверберация; когда всё выключено, результат побайтно совпадает с отключёнными эффектами</translation>
    </message>
    <message>
        <source>录音效果:</source>
        <translation>Эффекты записи:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>轻 (-12dB 地板, 最保真)</source>
        <translation>Лёгкое (порог -12 dB, максимум точности)</translation>
    </message>
    <message>
        <source>标准 (-18dB 地板)</source>
        <translation>Стандартное (порог -18 dB)</translation>
    </message>
    <message>
        <source>强 (感知加权, 最深)</source>
        <translation>Сильное (перцептивное взвешивание, максимальное)</translation>
    </message>
    <message>
        <source>流式降噪: 开头 1.5 s 学噪声, 之后冻结(学噪期先不降噪)</source>
        <translation>Потоковое шумоподавление: первые 1.5 с изучает шум, затем фиксирует профиль (пока изучает, не подавляет)</translation>
    </message>
    <message>
        <source>降噪:</source>
        <translation>Шумоподавление:</translation>
    </message>
    <message>
        <source>应用「均衡器」页的频段</source>
        <translation>Применить полосы со страницы «Эквалайзер»</translation>
    </message>
    <message>
        <source>直接把均衡器页当前的频段表传给录音链(与转换同一套段表)</source>
        <translation>Передать текущую таблицу полос страницы «Эквалайзер» прямо в цепочку записи (та же таблица, что и при конвертации)</translation>
    </message>
    <message>
        <source>宽度 (1.00=原样):</source>
        <translation>Ширина (1.00 = без изменений):</translation>
    </message>
    <message>
        <source>混响</source>
        <translation>Реверберация</translation>
    </message>
    <message>
        <source>潮湿</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>湿声电平 0..200; 100 = 标称, 还能往上推</source>
        <translation>Уровень обработанного сигнала 0..200; 100 = номинал, можно выше</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>混响回路的一阶低通 = 高频衰减(阻尼) 0..100</source>
        <translation>ФНЧ первого порядка в петле реверберации = демпфирование высоких частот, 0..100</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>Плавность</translation>
    </message>
    <message>
        <source>湿声进入/离开的过渡 0..100 (映射 0..2000 ms)</source>
        <translation>Плавное нарастание/спад обработанного сигнала 0..100 (соответствует 0..2000 мс)</translation>
    </message>
    <message>
        <source>预延时</source>
        <translation>Предзадержка</translation>
    </message>
    <message>
        <source>干声先走多久再进混响 0..100 (映射 0..120 ms)</source>
        <translation>Задержка перед обработанным трактом, 0..100 (соответствует 0..120 мс)</translation>
    </message>
    <message>
        <source>预延时混合</source>
        <translation>Микс предзадержки</translation>
    </message>
    <message>
        <source>进混响的输入里预延时那份的占比 0..100 (50 = 一半, 100 = 纯预延时)</source>
        <translation>Доля задержанного сигнала на входе реверберации, 0..100 (50 = половина, 100 = только предзадержка)</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>房间大小/反馈量 0..100</source>
        <translation>Размер помещения / обратная связь 0..100</translation>
    </message>
    <message>
        <source>混合比</source>
        <translation>Микс</translation>
    </message>
    <message>
        <source>干湿比 0..100 (0 = 全干 = 原样)</source>
        <translation>Сухой/обработанный 0..100 (0 = полностью сухой = без изменений)</translation>
    </message>
    <message>
        <source>WAV 文件; 播放给监听, 默认不进录音</source>
        <translation>Аудиофайл; воспроизводится в мониторы, по умолчанию не записывается</translation>
    </message>
    <message>
        <source>伴奏 (只听不录):</source>
        <translation>Аккомпанемент (только слушать):</translation>
    </message>
    <message>
        <source>伴奏电平 dB:</source>
        <translation>Уровень аккомпанемента (dB):</translation>
    </message>
    <message>
        <source>伴奏也进录音</source>
        <translation>Записывать и аккомпанемент</translation>
    </message>
    <message>
        <source>勾选(默认): 录音里有人声+伴奏; 取消: 录音里只有人声, 伴奏仅监听。伴奏进录音后无法事后分离</source>
        <translation>Отмечено (по умолчанию): в записи голос + аккомпанемент; снято: только голос, аккомпанемент только в мониторах. Смешанный с записью аккомпанемент потом не отделить</translation>
    </message>
    <message>
        <source>监听输入</source>
        <translation>Мониторинг входа</translation>
    </message>
    <message>
        <source>只改**监听**这一路的音量, 录音文件不受影响; 运行中拖动立刻生效</source>
        <translation>Влияет только на тракт МОНИТОРИНГА — записанный файл не меняется; перемещение во время работы действует сразу</translation>
    </message>
    <message>
        <source>监听音量 (dB):</source>
        <translation>Громкость мониторинга (dB):</translation>
    </message>
    <message>
        <source>监听输出缓冲。0 = 自动 (经系统混音约 20 ms / 独占 120 ms)。
要低延迟, 就和录音缓冲一起调小 (例如 128 / 10 ms ⇒ 总共约 30 ms);
开降噪时再加一个 FFT 块 (44.1k 下约 46 ms)。
缓冲太小会让 USB DAC 间歇地喷白噪声。</source>
        <translation>Буфер вывода мониторинга. 0 = авто (около 20 мс через системный микшер / 120 мс в монопольном режиме).
Для малой задержки уменьшайте его вместе с буфером записи (например, 128 / 10 мс ⇒ всего около 30 мс);
с шумоподавлением добавьте ещё один блок FFT (около 46 мс при 44.1k).
Слишком малый буфер заставляет USB DAC периодически выдавать белый шум.</translation>
    </message>
    <message>
        <source>监听缓冲 ms (0=自动):</source>
        <translation>Буфер мониторинга, мс (0 = авто):</translation>
    </message>
    <message>
        <source>点 &quot;刷新&quot; 从引擎拉取输出设备列表; 也可以手动输入设备名 (引擎按名字精确匹配)</source>
        <translation>Нажмите «Обновить», чтобы получить от движка список устройств вывода; имя устройства можно ввести и вручную (движок ищет точное совпадение)</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>检测: 只放 1 秒 1 kHz, 用来确认这台监听设备能不能出声(不是听音乐)</source>
        <translation>Тест: воспроизводит только 1 с сигнала 1 kHz, чтобы убедиться, что это устройство мониторинга звучит (не для прослушивания музыки)</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <source>不录音, 只把麦克风+伴奏送到监听设备(排练/试音/测麦克风通不通)</source>
        <translation>Без записи — только подаёт микрофон + аккомпанемент на устройство мониторинга (репетиция / саундчек / проверка микрофона)</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>重新枚举音频设备 (调引擎 list-devices)</source>
        <translation>Заново перечислить аудиоустройства (вызывает list-devices движка)</translation>
    </message>
    <message>
        <source>监听输出设备:</source>
        <translation>Устройство мониторинга:</translation>
    </message>
    <message>
        <source>监听后端: WASAPI 共享 (系统混音) 或 ASIO (低延迟, 需要装好 ASIO 驱动)。录音本身仍走 WASAPI; ASIO 只用于**监听输出** (多数 DAC 的 ASIO 驱动只提供输出)。</source>
        <translation>Бэкенд мониторинга: WASAPI общий (системный микшер) или ASIO (малая задержка, нужен установленный драйвер ASIO). Сама запись по-прежнему идёт через WASAPI; ASIO используется только для **вывода мониторинга** (ASIO-драйверы большинства DAC дают только выходы).</translation>
    </message>
    <message>
        <source>WASAPI 共享（默认，系统混音）</source>
        <translation>WASAPI общий (по умолчанию)</translation>
    </message>
    <message>
        <source>ASIO（低延迟，需 ASIO 驱动）</source>
        <translation>ASIO (малая задержка, нужен драйвер)</translation>
    </message>
    <message>
        <source>ASIO 只切换**监听输出**这一侧; 录音仍走 WASAPI。
选 ASIO 时由引擎打开驱动; 打不开就退回 WASAPI 并在日志里说明原因 —— 绝不悄无声息。</source>
        <translation>ASIO переключает только сторону **вывода мониторинга**; запись по-прежнему идёт через WASAPI.
С ASIO драйвер открывает движок; если это не удаётся, он возвращается к WASAPI и пишет причину в журнал — никогда молча.</translation>
    </message>
    <message>
        <source>留空 = 第一个可用的 ASIO 驱动（见 --list-devices）</source>
        <translation>Пусто = первый доступный драйвер ASIO (см. --list-devices)</translation>
    </message>
    <message>
        <source>监听后端:</source>
        <translation>Бэкенд мониторинга:</translation>
    </message>
    <message>
        <source>ASIO 驱动:</source>
        <translation>Драйвер ASIO:</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>录音输出 = 上方「输出文件」(必须 .dsf); 停止时进程内发 stop、子进程发 &apos;q&apos; 优雅收尾</source>
        <translation>Вывод записи = «Выходной файл» выше (только .dsf); при остановке движок в процессе получает &quot;stop&quot;, а отдельный процесс — &apos;q&apos;, и файл корректно завершается</translation>
    </message>
    <message>
        <source>DSD 直录: 采样率由上面的「DSD 输出率」决定(设备给的是载波帧)</source>
        <translation>Прямая запись DSD: частота задаётся полем «Выходная частота DSD» выше (устройство отдаёт кадры несущей)</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf)</source>
        <translation>Включить пространственный звук HRTF (--hrtf)</translation>
    </message>
    <message>
        <source>实测: 三种模式各自产生不同的输出; 省略模式词或传数字 → 引擎 rc=255
</source>
        <translation>Замерено: три режима дают разный результат; без слова режима или с числом → движок rc=255
</translation>
    </message>
    <message>
        <source> (模式词区分大小写)。</source>
        <translation> (слово режима чувствительно к регистру).</translation>
    </message>
    <message>
        <source>HRTF 空间音频</source>
        <translation>Пространственный звук HRTF</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>mono = 单声道→双耳 (正前方 HRIR)
ms   = M/S + HRTF (中→前方, 侧→扩散)
stereo = 独立立体声 + 空间扩展</source>
        <translation>mono = моно→бинаурально (HRIR спереди)
ms   = M/S + HRTF (середина→фронт, бока→рассеяние)
stereo = независимое стерео + пространственное расширение</translation>
    </message>
    <message>
        <source>干湿比 (dry/wet):</source>
        <translation>Сухой/обработанный:</translation>
    </message>
    <message>
        <source>--hrtf-mix [0,1]: 实测 0.4 与默认 1.0 不同。</source>
        <translation>--hrtf-mix [0,1]: по замеру 0.4 отличается от значения по умолчанию 1.0.</translation>
    </message>
    <message>
        <source>侧向扩散比:</source>
        <translation>Микс боков/рассеяния:</translation>
    </message>
    <message>
        <source>--hrtf-side-mix [0,1]: 实测 0.3 与默认不同。</source>
        <translation>--hrtf-side-mix [0,1]: по замеру 0.3 отличается от значения по умолчанию.</translation>
    </message>
    <message>
        <source>深度 (+1前 / 0耳位 / -1后):</source>
        <translation>Глубина (+1 фронт / 0 уши / -1 тыл):</translation>
    </message>
    <message>
        <source>--hrtf-depth [-1,1]: 实测在 mono/ms 下会改变输出;
stereo 模式下测不出差别 (那里请改用模式/扩散)。</source>
        <translation>--hrtf-depth [-1,1]: по замеру меняет результат в mono/ms;
в режиме stereo разница не измеряется (там используйте режим/рассеяние).</translation>
    </message>
    <message>
        <source>注: 没有提供自定义 .sofa HRIR (--hrtf-load) —— Windows 构建没有 libmysofa
(0 个符号), 选了也不起作用; 一套一致的说法胜过两套不同的。</source>
        <translation>Примечание: собственный HRIR .sofa (--hrtf-load) не предлагается — в сборке для Windows нет libmysofa
(0 символов), выбор ничего бы не дал; лучше одно последовательное поведение, чем два разных.</translation>
    </message>
    <message>
        <source>启用环绕 (--surround)</source>
        <translation>Включить объёмный звук (--surround)</translation>
    </message>
    <message>
        <source>注意: 需要配套的引擎版本才生效 —— 旧引擎里整个 --surround 选项是死的
(输出与基线逐字节相同); 配套的引擎修复在同一批提交里。</source>
        <translation>Внимание: работает только с соответствующей версией движка — в старых движках весь параметр --surround не действовал
(результат побайтно совпадал с базовым); исправление движка входит в ту же серию коммитов.</translation>
    </message>
    <message>
        <source>环绕</source>
        <translation>Объёмный звук</translation>
    </message>
    <message>
        <source>延迟 (ms):</source>
        <translation>Задержка (мс):</translation>
    </message>
    <message>
        <source>--surround 的第一个参数 delayMs (帮助里的例子用 15)。</source>
        <translation>Первый аргумент --surround, delayMs (в примере справки — 15).</translation>
    </message>
    <message>
        <source>混合 (%):</source>
        <translation>Микс (%):</translation>
    </message>
    <message>
        <source>侧向 (side)</source>
        <translation>Боковые (side)</translation>
    </message>
    <message>
        <source>平衡 (-100~100, 0=不发):</source>
        <translation>Баланс (-100..100, 0=выкл.):</translation>
    </message>
    <message>
        <source>0 = 不发送这个参数。
引擎那边它是**可选的位置参数**, 会吞掉紧跟其后的第一个非选项词 ——
本界面把整组参数放在输出文件之后发送, 所以是安全的。</source>
        <translation>0 = аргумент не передаётся.
Для движка это **необязательный позиционный аргумент**, он поглощает первое следующее за ним слово, не являющееся параметром —
это окно передаёт всю группу после выходного файла, поэтому это безопасно.</translation>
    </message>
    <message>
        <source>音调 (shelving)</source>
        <translation>Тембр (shelving)</translation>
    </message>
    <message>
        <source>低音 (dB):</source>
        <translation>Низкие (dB):</translation>
    </message>
    <message>
        <source>--bass: 实测 +6 / -6 确实改变输出; 0 与基线逐字节相同。
引擎帮助写的是 -24 ~ +24 dB。</source>
        <translation>--bass: по замеру +6 / -6 действительно меняют результат; 0 побайтно совпадает с базовым.
В справке движка указано -24 ~ +24 dB.</translation>
    </message>
    <message>
        <source>高音 (dB):</source>
        <translation>Высокие (dB):</translation>
    </message>
    <message>
        <source>--treble: 实测 +6 确实改变输出 (0 = 不发这个参数)。</source>
        <translation>--treble: по замеру +6 действительно меняет результат (0 = параметр не передаётся).</translation>
    </message>
    <message>
        <source>EQ 前置衰减 (dB):</source>
        <translation>Предослабление EQ (dB):</translation>
    </message>
    <message>
        <source>--eq-precut: 实测**单独使用时不起作用** (与基线逐字节相同);
只有均衡器开着时才生效 ⇒ 本界面只在勾选 EQ 时才发送它。</source>
        <translation>--eq-precut: по замеру **сам по себе ничего не делает** (побайтно совпадает с базовым);
действует только при включённом эквалайзере ⇒ это окно передаёт его, только когда отмечен EQ.</translation>
    </message>
    <message>
        <source>丢掉 DSD 尾部填充 (--trim-tail-padding)</source>
        <translation>Убрать хвост DSD (--trim-tail-padding)</translation>
    </message>
    <message>
        <source>SACD 抽取工具按整块写入并把它们计进 sampleCount, 所以文件结尾常有几百字节全是 0x00/0xFF
不处理的话, 这段填充会在输出末尾留下约 0.6 ms 的直流台阶 (有实测样例为证)
开启后, 播放前先预扫最后一个 DSD 块, 这一段 (连同滤波器的前导瞬态) 不输出。
默认关: 它会让输出短几十到几百帧。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>Программы извлечения SACD пишут целые блоки и учитывают их в sampleCount, поэтому файлы часто заканчиваются несколькими сотнями байт 0x00/0xFF
Если ничего не делать, это заполнение оставляет в конце вывода ступеньку постоянной составляющей длиной около 0.6 мс (есть замеренный пример)
Если включено, последний блок DSD перед воспроизведением предварительно сканируется, и этот участок (вместе с начальным переходным процессом фильтра) не выводится.
По умолчанию выкл.: вывод становится короче на десятки–сотни кадров. Имеет смысл только для обратного декодирования PDM2PCM.</translation>
    </message>
    <message>
        <source>头空间: 解码后不硬削 (--headroom)</source>
        <translation>Запас: без клиппинга после декодирования (--headroom)</translation>
    </message>
    <message>
        <source>解码增益之后样本不再被钳在 ±1.0; 只留一道 ±4.0 的护栏, 过冲留在浮点输出里
交给下游的真峰值限幅器 (−1.00 dBTP)。
整数容器 (WAV 16/24/32) 仍在满幅处钳位, 整数不会溢出。
默认关: 不勾选时命令行与以前的构建逐字节相同。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>После усиления декодера отсчёты больше не ограничиваются на ±1.0; остаётся лишь предел ±4.0, поэтому выбросы сохраняются в выводе с плавающей точкой
и передаются следующему лимитеру истинных пиков (−1.00 dBTP).
Целочисленные контейнеры (WAV 16/24/32) по-прежнему ограничиваются на полной шкале, переполнения не будет.
По умолчанию выкл.: без отметки командная строка побайтно совпадает с прежними сборками. Имеет смысл только для обратного декодирования PDM2PCM.</translation>
    </message>
    <message>
        <source>启用混响 (--reverb)</source>
        <translation>Включить реверберацию (--reverb)</translation>
    </message>
    <message>
        <source>PCM2DSD 转换和 PDM2PCM 逆向解码都适用; 七个旋钮与录音机/播放器一致。
关, 或混合比为 0 ⇒ 不发送任何参数, 输出与不带混响播放逐字节相同。
DSD 直通/原生输出从不经过 PCM 效果链 —— 这里只影响 PCM 域。</source>
        <translation>Действует и при конвертации PCM2DSD, и при обратном декодировании PDM2PCM; семь регуляторов — как в рекордере и плеере.
Выкл. или микс 0 ⇒ параметры не передаются, и результат побайтно совпадает с воспроизведением без реверберации.
Прямой/нативный вывод DSD никогда не проходит через цепочку эффектов PCM — это влияет только на область PCM.</translation>
    </message>
    <message>
        <source>混响 (七件)</source>
        <translation>Реверберация (7 регуляторов)</translation>
    </message>
    <message>
        <source>潮湿 (0-200, 100=标称):</source>
        <translation>Эффект (0-200, 100 = номинал):</translation>
    </message>
    <message>
        <source>过滤 (0-100, 高频衰减):</source>
        <translation>Фильтр (0-100, демпф. ВЧ):</translation>
    </message>
    <message>
        <source>淡入淡出 (0-100):</source>
        <translation>Плавность (0-100):</translation>
    </message>
    <message>
        <source>预延时 (0-100):</source>
        <translation>Предзадержка (0-100):</translation>
    </message>
    <message>
        <source>预延时混合 (0-100):</source>
        <translation>Микс предзадержки (0-100):</translation>
    </message>
    <message>
        <source>大小 (0-100):</source>
        <translation>Размер (0-100):</translation>
    </message>
    <message>
        <source>混合比 (0-100, 0=全干):</source>
        <translation>Микс (0-100, 0 = сухой):</translation>
    </message>
    <message>
        <source>启用 DSRE 数字频谱共振增强 (--dsre)</source>
        <translation>Включить резонансное усиление DSRE (--dsre)</translation>
    </message>
    <message>
        <source>干湿比 (0=dry, 1=全效果):</source>
        <translation>Микс (0=сухой, 1=полный эффект):</translation>
    </message>
    <message>
        <source>--dsre [mix]: 实测 --dsre 0.3 与 --dsre-mix 0.3 结果相同
(在引擎里走同一个分支), 且与关闭 DSRE 不同。</source>
        <translation>--dsre [mix]: по замеру --dsre 0.3 и --dsre-mix 0.3 дают одинаковый результат
(в движке это одна и та же ветка) и отличаются от выключенного DSRE.</translation>
    </message>
    <message>
        <source>错误: QARN_AI_PLAYTEST 指定的文件不存在: %1</source>
        <translation>Ошибка: файл, заданный в QARN_AI_PLAYTEST, не существует: %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>  ⟨独占✓⟩</source>
        <translation>  ⟨монопольно✓⟩</translation>
    </message>
    <message>
        <source>  ⟨仅共享⟩</source>
        <translation>  ⟨только общий⟩</translation>
    </message>
    <message>
        <source>  ⟨独占?⟩</source>
        <translation>  ⟨монопольно?⟩</translation>
    </message>
    <message>
        <source>监听输出设备: %1 个 (下拉可换)</source>
        <translation>Устройства мониторинга: %1 (другое — в списке)</translation>
    </message>
    <message>
        <source>录音设备: %1 个可选 (当前: %2)</source>
        <translation>Устройства записи: доступно %1 (текущее: %2)</translation>
    </message>
    <message>
        <source>(空=默认)</source>
        <translation>(пусто = по умолчанию)</translation>
    </message>
    <message>
        <source>引擎没有给出设备清单</source>
        <translation>движок не вернул список устройств</translation>
    </message>
    <message>
        <source>%1 个输入设备(已列在日志里)</source>
        <translation>Устройств ввода: %1 (см. журнал)</translation>
    </message>
    <message>
        <source>录音后端: 可用 — %1</source>
        <translation>Бэкенд записи: доступен — %1</translation>
    </message>
    <message>
        <source>录音后端: 不可用 — %1</source>
        <translation>Бэкенд записи: недоступен — %1</translation>
    </message>
    <message>
        <source>录音模式: 独占(直通) —— 设备必须支持独占采集</source>
        <translation>Режим записи: монопольный (прямой) — устройство должно поддерживать монопольный захват</translation>
    </message>
    <message>
        <source>录音模式: 共享(系统混音)</source>
        <translation>Режим записи: общий (системный микшер)</translation>
    </message>
    <message>
        <source>录音设备清单: %1 个 (模式=%2)</source>
        <translation>Устройства записи: %1 (режим=%2)</translation>
    </message>
    <message>
        <source>独占</source>
        <translation>монопольный</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>общий</translation>
    </message>
    <message>
        <source>录音中不要做设备检测 — 先停止录音</source>
        <translation>Не проверяйте устройства во время записи — сначала остановите запись</translation>
    </message>
    <message>
        <source>检测还在进行中(1 秒)</source>
        <translation>Тест ещё выполняется (1 с)</translation>
    </message>
    <message>
        <source>检测不可用: 找不到引擎</source>
        <translation>Тест недоступен: движок не найден</translation>
    </message>
    <message>
        <source>检测: 向 &apos;%1&apos; 放 1 秒 1 kHz%2</source>
        <translation>Тест: 1 с сигнала 1 kHz на &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source>(默认输出)</source>
        <translation>(вывод по умолчанию)</translation>
    </message>
    <message>
        <source>(带效果)</source>
        <translation>(с эффектами)</translation>
    </message>
    <message>
        <source>检测起不来: %1</source>
        <translation>Не удалось запустить тест: %1</translation>
    </message>
    <message>
        <source>检测结束: 1 kHz 已送到 &apos;%1&apos; — 听到说明这台设备/这条线是通的</source>
        <translation>Тест завершён: 1 kHz отправлен на &apos;%1&apos; — если слышно, устройство/тракт работает</translation>
    </message>
    <message>
        <source>检测失败 (rc=%1): &apos;%2&apos; 打不开或不出声 — 换一台再试</source>
        <translation>Тест не удался (rc=%1): &apos;%2&apos; не открывается или не звучит — попробуйте другое устройство</translation>
    </message>
    <message>
        <source>播放正在进行中, 请先停止当前播放</source>
        <translation>Воспроизведение уже идёт, сначала остановите его</translation>
    </message>
    <message>
        <source>错误: 播放文件不存在或无法读取: %1</source>
        <translation>Ошибка: файл отсутствует или не читается: %1</translation>
    </message>
    <message>
        <source>(未设置输出文件)</source>
        <translation>(выходной файл не задан)</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnPlayer — 请放在程序同目录或加入 PATH (或设 QARN_PLAYER_BIN)</source>
        <translation>Ошибка: QarnPlayer не найден — поместите его рядом с программой или добавьте в PATH (или задайте QARN_PLAYER_BIN)</translation>
    </message>
    <message>
        <source>启动播放器: %1 %2</source>
        <translation>Запуск плеера: %1 %2</translation>
    </message>
    <message>
        <source>开始播放: %1</source>
        <translation>Воспроизведение: %1</translation>
    </message>
    <message>
        <source>试听会话: %1</source>
        <translation>Сеанс прослушивания: %1</translation>
    </message>
    <message>
        <source>进程内(直接调库)</source>
        <translation>внутри процесса (прямой вызов библиотеки)</translation>
    </message>
    <message>
        <source>子进程</source>
        <translation>дочерний процесс</translation>
    </message>
    <message>
        <source>错误: 无法启动播放器 — %1</source>
        <translation>Ошибка: не удалось запустить плеер — %1</translation>
    </message>
    <message>
        <source>当前没有播放任务</source>
        <translation>Воспроизведение не выполняется</translation>
    </message>
    <message>
        <source>正在停止播放器…</source>
        <translation>Остановка плеера…</translation>
    </message>
    <message>
        <source>[控制] %1</source>
        <translation>[управление] %1</translation>
    </message>
    <message>
        <source>[控制] %1 未送达: %2</source>
        <translation>[управление] %1 не доставлено: %2</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾 (本次在进程内运行, 无法强制结束)</source>
        <translation>Плеер не завершил работу за %1 с (сейчас он работает внутри процесса, принудительно завершить его нельзя)</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾, 强制结束</source>
        <translation>Плеер не завершил работу за %1 с; принудительное завершение</translation>
    </message>
    <message>
        <source>仍无响应, 强制结束播放器</source>
        <translation>По-прежнему не отвечает; плеер принудительно завершается</translation>
    </message>
    <message>
        <source>播放完成</source>
        <translation>Воспроизведение завершено</translation>
    </message>
    <message>
        <source>播放已停止</source>
        <translation>Воспроизведение остановлено</translation>
    </message>
    <message>
        <source>播放器异常退出, 代码: %1</source>
        <translation>Плеер аварийно завершился, код: %1</translation>
    </message>
    <message>
        <source>本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音</source>
        <translation>В движке этой сборки нет бэкенда записи (см. строку состояния на вкладке «Запись»): начать запись нельзя</translation>
    </message>
    <message>
        <source>录音正在进行中</source>
        <translation>Запись уже идёт</translation>
    </message>
    <message>
        <source>请先在上方「输出文件」设置录音保存路径</source>
        <translation>Сначала укажите путь для записи в поле «Выходной файл» выше</translation>
    </message>
    <message>
        <source>录音输出文件必须是 .dsf 格式</source>
        <translation>Файл записи должен быть в формате .dsf</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnEngine (录音需要引擎录音支持)</source>
        <translation>Ошибка: QarnEngine не найден (для записи нужна поддержка записи в движке)</translation>
    </message>
    <message>
        <source>[DLL 进程内] 录音参数: %1</source>
        <translation>[DLL в процессе] аргументы записи: %1</translation>
    </message>
    <message>
        <source>录音命令: %1 %2</source>
        <translation>Команда записи: %1 %2</translation>
    </message>
    <message>
        <source>开始录音 → %1</source>
        <translation>Запись начата → %1</translation>
    </message>
    <message>
        <source>提示: 停止时发送 &apos;q&apos; 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)</source>
        <translation>Примечание: при остановке отправляется &apos;q&apos; для корректного завершения (движок прекращает обработку PCM, затем записывает DSF)</translation>
    </message>
    <message>
        <source>录音中…</source>
        <translation>Запись…</translation>
    </message>
    <message>
        <source>录音会话: %1</source>
        <translation>Сеанс записи: %1</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 (录音) — %1</source>
        <translation>Ошибка: не удалось запустить движок (запись) — %1</translation>
    </message>
    <message>
        <source>停止监听…</source>
        <translation>Остановка мониторинга…</translation>
    </message>
    <message>
        <source>当前没有录音任务</source>
        <translation>Запись не выполняется</translation>
    </message>
    <message>
        <source>录音引擎已不在运行</source>
        <translation>Движок записи уже не работает</translation>
    </message>
    <message>
        <source>请求停止录音 (进程内控制通道) — 等引擎写完 DSF 头…</source>
        <translation>Запрос остановки движку (канал управления в процессе) — ожидание записи заголовка DSF…</translation>
    </message>
    <message>
        <source>发送 &apos;q&apos; 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…</source>
        <translation>Движку отправлено &apos;q&apos; — ожидание корректного завершения (запись DSF, затем выход)…</translation>
    </message>
    <message>
        <source>正在收尾(写 DSF 头)… 完成后监听继续</source>
        <translation>Завершение (запись заголовка DSF)… затем мониторинг продолжится</translation>
    </message>
    <message>
        <source>引擎未在 12s 内退出, 强制终止</source>
        <translation>Движок не завершился за 12 с, принудительное завершение</translation>
    </message>
    <message>
        <source>这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束</source>
        <translation>Эта запись ещё не дописана (в процессе её нельзя прервать принудительно) — она завершится сама, когда будет записан заголовок DSF</translation>
    </message>
    <message>
        <source>录音进程异常退出 (崩溃/被终止)</source>
        <translation>Процесс записи аварийно завершился (сбой/принудительное завершение)</translation>
    </message>
    <message>
        <source>录音保存: %1</source>
        <translation>Запись сохранена: %1</translation>
    </message>
    <message>
        <source>录音已停止: %1 (按停止时写入的内容, 可直接播放)</source>
        <translation>Запись остановлена: %1 (записанное до остановки воспроизводится как есть)</translation>
    </message>
    <message>
        <source>录音失败, 退出码: %1</source>
        <translation>Запись не удалась, код выхода: %1</translation>
    </message>
    <message>
        <source>监听已停止</source>
        <translation>Мониторинг остановлен</translation>
    </message>
    <message>
        <source>录音中已经在监听 — 先停止录音</source>
        <translation>Во время записи мониторинг уже идёт — сначала остановите запись</translation>
    </message>
    <message>
        <source>监听不可用: 找不到引擎</source>
        <translation>Мониторинг недоступен: движок не найден</translation>
    </message>
    <message>
        <source>(默认)</source>
        <translation>(по умолчанию)</translation>
    </message>
    <message>
        <source>开始监听(不录音): 采集 &apos;%1&apos; → 监听 &apos;%2&apos;%3</source>
        <translation>Мониторинг начат (без записи): захват &apos;%1&apos; → мониторинг &apos;%2&apos;%3</translation>
    </message>
    <message>
        <source> +伴奏</source>
        <translation> + аккомпанемент</translation>
    </message>
    <message>
        <source>监听起不来: %1</source>
        <translation>Не удалось запустить мониторинг: %1</translation>
    </message>
    <message>
        <source>停止监听</source>
        <translation>Остановить мониторинг</translation>
    </message>
    <message>
        <source>DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加</source>
        <translation>Прямая запись DSD захватывает 1-битный поток — отсчётов PCM нет, поэтому эффекты и аккомпанемент применить не к чему</translation>
    </message>
    <message>
        <source>效果参数下发失败: %1</source>
        <translation>Параметры эффектов не приняты: %1</translation>
    </message>
    <message>
        <source>已下发效果参数(立刻生效): %1</source>
        <translation>Параметры эффектов отправлены (сразу): %1</translation>
    </message>
    <message>
        <source>错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径</source>
        <translation>Ошибка: для QARN_AI_RECTEST нужен путь к выходному .dsf</translation>
    </message>
    <message>
        <source>均衡器: 段表全是 0 dB, 不添加 --eq</source>
        <translation>EQ: все полосы 0 dB, --eq не добавляется</translation>
    </message>
    <message>
        <source>注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); 需要 %1 Hz 采集请用 PCM 模式</source>
        <translation>Примечание: запись DSD всегда захватывает на базовой частоте семейства 44.1k/48k — %1 Hz будет снижено до %2 Hz (выходная частота DSD не меняется); если нужен захват на %1 Hz, используйте режим PCM</translation>
    </message>
    <message>
        <source>DSD 直录档: 伴奏不参与(录音是 1-bit 直通)</source>
        <translation>Режим прямой записи DSD: аккомпанемент не используется (запись идёт 1-битным потоком напрямую)</translation>
    </message>
    <message>
        <source>录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关</source>
        <translation>Запись остановлена: %1 (можно воспроизвести) — мониторинг продолжается; нажмите «Остановить мониторинг», чтобы завершить его</translation>
    </message>
    <message>
        <source>Hz 带宽</source>
        <translation>Ширина в Hz</translation>
    </message>
    <message>
        <source>kHz 带宽</source>
        <translation>Ширина в kHz</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>Октавы</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Крутизна</translation>
    </message>
    <message>
        <source>最多 %1 段 (引擎 DUDedeveduz 上限)</source>
        <translation>Не более %1 полос (предел движка DUDedeveduz)</translation>
    </message>
    <message>
        <source>转换进行中, 不能预览</source>
        <translation>Во время конвертации просмотр недоступен</translation>
    </message>
    <message>
        <source>请先添加文件</source>
        <translation>Сначала добавьте файлы</translation>
    </message>
    <message>
        <source>没有可预览的文件</source>
        <translation>Нет файла для просмотра</translation>
    </message>
    <message>
        <source>AUTORUN 参数不完整</source>
        <translation>Неполный аргумент AUTORUN</translation>
    </message>
    <message>
        <source>AUTORUN: %1 个输入 → %2</source>
        <translation>AUTORUN: входов: %1 → %2</translation>
    </message>
    <message>
        <source>均衡器: %1 行无效 (需中心频率&gt;0) 已被跳过</source>
        <translation>Эквалайзер: пропущено неверных строк: %1 (центральная частота должна быть &gt; 0)</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改参数</source>
        <translation>Во время конвертации параметры изменять нельзя</translation>
    </message>
    <message>
        <source>已加载母带预设: %1</source>
        <translation>Пресет мастеринга загружен: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改文件列表</source>
        <translation>Во время конвертации список файлов изменять нельзя</translation>
    </message>
    <message>
        <source>从光盘/镜像添加音源</source>
        <translation>Добавить источники с диска/образа</translation>
    </message>
    <message>
        <source>光驱 /dev/sr0，或镜像 .iso / .bin / .cue</source>
        <translation>Привод, например /dev/sr0, или образ .iso / .bin / .cue</translation>
    </message>
    <message>
        <source>光驱…</source>
        <translation>Привод…</translation>
    </message>
    <message>
        <source>镜像…</source>
        <translation>Образ…</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>勾选要转成 DSD 的项（默认全选），确定后加入队列。</source>
        <translation>Отметьте, что конвертировать в DSD (по умолчанию отмечено всё); «ОК» добавит отмеченное в очередь.</translation>
    </message>
    <message>
        <source>列出内容</source>
        <translation>Показать содержимое</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>光驱</source>
        <translation>Привод</translation>
    </message>
    <message>
        <source>设备路径</source>
        <translation>Путь к устройству</translation>
    </message>
    <message>
        <source>选择镜像/镜像索引</source>
        <translation>Выбор образа / файла cue</translation>
    </message>
    <message>
        <source>光盘镜像 (*.iso *.bin *.img *.cue *.udf);;所有文件 (*)</source>
        <translation>Образы дисков (*.iso *.bin *.img *.cue *.udf);;Все файлы (*)</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 关闭返回码=%1（1=OK、0=Cancel），列表 %2 项</source>
        <translation>Диалог диска/образа: код закрытия=%1 (1=OK, 0=Cancel), элементов: %2</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 勾选 %1 项</source>
        <translation>Диалог диска/образа: отмечено элементов: %1</translation>
    </message>
    <message>
        <source>没有选中项</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>一个都没勾选，队列保持不变。</source>
        <translation>Ничего не отмечено, очередь не изменилась.</translation>
    </message>
    <message>
        <source>光盘音源入列: 新增 %1 / 重复 %2 / 收到 %3（列表现有 %4）</source>
        <translation>Источники с диска в очередь: добавлено %1 / повторов %2 / получено %3 (сейчас в списке %4)</translation>
    </message>
    <message>
        <source>已添加 %1 个光盘音源</source>
        <translation>Добавлено источников с диска: %1</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复项</source>
        <translation>Пропущено повторяющихся элементов: %1</translation>
    </message>
    <message>
        <source>已添加 %1 个文件</source>
        <translation>Добавлено файлов: %1</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复文件</source>
        <translation>Пропущено повторяющихся файлов: %1</translation>
    </message>
    <message>
        <source>镜像: %1</source>
        <translation>Образ: %1</translation>
    </message>
    <message>
        <source>CD 第 %1 轨</source>
        <translation>CD, дорожка %1</translation>
    </message>
    <message>
        <source>CD 整盘</source>
        <translation>CD (весь диск)</translation>
    </message>
    <message>
        <source>DVD-Audio 第 %1 轨</source>
        <translation>DVD-Audio, дорожка %1</translation>
    </message>
    <message>
        <source>  ◇ 预设: %1</source>
        <translation>  ◇ пресет: %1</translation>
    </message>
    <message>
        <source>选择输入文件</source>
        <translation>Выбор входных файлов</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;所有文件 (*)</source>
        <translation>Аудиофайлы (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;Все файлы (*)</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>目录中没有音频文件</source>
        <translation>В папке нет аудиофайлов</translation>
    </message>
    <message>
        <source>停止: 剩余 %1 个文件已跳过</source>
        <translation>Остановлено: пропущено оставшихся файлов: %1</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>不是 JSON 对象</source>
        <translation>не объект JSON</translation>
    </message>
    <message>
        <source>逐轨预设《%1》</source>
        <translation>Пресет дорожки: %1</translation>
    </message>
    <message>
        <source>  预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>  полей пресета, не поддерживаемых этой сборкой: %1 — пропущены</translation>
    </message>
    <message>
        <source>✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)</source>
        <translation>✗ Пресет дорожки не читается; для этого файла взяты текущие параметры: %1 (%2)</translation>
    </message>
    <message>
        <source>✗ 输出文件就是输入文件本身, 不转换: %1</source>
        <translation>✗ Выходной файл совпадает с входным, конвертация не выполнена: %1</translation>
    </message>
    <message>
        <source>✗ 无法创建输出目录: %1</source>
        <translation>✗ Не удаётся создать папку вывода: %1</translation>
    </message>
    <message>
        <source>━━━ 转换 %1</source>
        <translation>━━━ Конвертация %1</translation>
    </message>
    <message>
        <source>输出会覆盖队列中的输入文件: %1, 改写到 %2</source>
        <translation>Вывод перезаписал бы входной файл из очереди: %1, вместо этого записано в %2</translation>
    </message>
    <message>
        <source>输出重名: %1 已被本批次的另一个文件占用, 改写到 %2</source>
        <translation>Повтор имени вывода: %1 уже занято другим файлом этого пакета, вместо этого записано в %2</translation>
    </message>
    <message>
        <source>[DLL 进程内] 参数: %1</source>
        <translation>[DLL в процессе] аргументы: %1</translation>
    </message>
    <message>
        <source>执行: %1 %2</source>
        <translation>Запуск: %1 %2</translation>
    </message>
    <message>
        <source>转换会话: %1</source>
        <translation>Сеанс конвертации: %1</translation>
    </message>
    <message>
        <source>子进程(起 CLI)</source>
        <translation>дочерний процесс (запуск CLI)</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 — %1</source>
        <translation>Ошибка: не удалось запустить движок — %1</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (未完成的文件已删除)</source>
        <translation>■ Остановлено (процесс завершён принудительно): %1 (незавершённый файл удалён)</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)</source>
        <translation>■ Остановлено (процесс завершён принудительно): %1 (файл сохранён, может быть неполным)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (未完成的文件已删除)</source>
        <translation>■ Остановлено: %1 (незавершённый файл удалён)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (文件保留, 可能不完整)</source>
        <translation>■ Остановлено: %1 (файл сохранён, может быть неполным)</translation>
    </message>
    <message>
        <source>✓ %1 完成</source>
        <translation>✓ %1 готово</translation>
    </message>
    <message>
        <source>✗ 退出码: %1</source>
        <translation>✗ код выхода: %1</translation>
    </message>
    <message>
        <source>✗ %1 异常退出 (崩溃/被终止)</source>
        <translation>✗ %1 аварийно завершился (сбой/принудительное завершение)</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败</source>
        <translation>
Готово: успешно %1, с ошибкой %2</translation>
    </message>
    <message>
        <source>
全部完成: %1 OK</source>
        <translation>
Всё готово: успешно %1</translation>
    </message>
    <message>
        <source>转换已停止</source>
        <translation>Конвертация остановлена</translation>
    </message>
    <message>
        <source>转换 %1 个文件</source>
        <translation>Сконвертировано файлов: %1</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败</source>
        <translation>Сконвертировано файлов: %1, с ошибкой: %2</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>Конвертация завершена</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Открыть папку вывода</translation>
    </message>
    <message>
        <source>转换中</source>
        <translation>Идёт конвертация</translation>
    </message>
    <message>
        <source>已有转换任务正在进行中, 请等待完成。</source>
        <translation>Конвертация уже выполняется, дождитесь её завершения.</translation>
    </message>
    <message>
        <source>需要外部解码库</source>
        <translation>Нужна библиотека внешнего декодера</translation>
    </message>
    <message>
        <source>这些文件本端不解码，需要外部解码库才能转换：
  %1

请先在上面「外部解码库」选择用户自备的动态库（%2）。
没有它，引擎会以「本端不支持该容器」退出（退出码 -55），不会产生输出。</source>
        <translation>Эти файлы здесь не декодируются, для конвертации нужна библиотека внешнего декодера:
  %1

Сначала выберите свою динамическую библиотеку (%2) в поле «Внешний декодер» выше.
Без неё движок завершится с ошибкой «контейнер здесь не поддерживается» (код выхода -55) и ничего не выведет.</translation>
    </message>
    <message>
        <source>外部解码库的路径不存在：
  %1

请重新选择。</source>
        <translation>Путь к библиотеке внешнего декодера не существует:
  %1

Выберите её заново.</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Формат вывода</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM) 的输出必须是 .wav 或 .flac</source>
        <translation>В обратном режиме (PDM2PCM) вывод должен быть .wav или .flac</translation>
    </message>
    <message>
        <source>DXD 输出只支持 .wav / .w64 / .flac (引擎按扩展名认容器)</source>
        <translation>Вывод DXD поддерживает только .wav / .w64 / .flac (движок определяет контейнер по расширению)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>错误: DST 压缩仅支持 DFF 格式输出
请把输出格式/扩展名改为 .dff 或禁用 DST 压缩</source>
        <translation>Ошибка: сжатие DST поддерживает только вывод DFF
Измените формат/расширение вывода на .dff или отключите сжатие DST</translation>
    </message>
    <message>
        <source>输出文件必须是 .dsf 或 .dff 格式</source>
        <translation>Выходной файл должен быть в формате .dsf или .dff</translation>
    </message>
    <message>
        <source>元数据</source>
        <translation>Метаданные</translation>
    </message>
    <message>
        <source>输出 .dff 必须填「艺术家」和「标题」两个值
(它们是 DFF 的 COMT 标签; 必填项, 不填不开始转换)</source>
        <translation>Для вывода .dff нужны оба поля: «Исполнитель» и «Название»
(это теги COMT в DFF; они обязательны, без них конвертация не начнётся)</translation>
    </message>
    <message>
        <source>Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)</source>
        <translation>Число отводов должно быть чётным и не меньше 512 (0 = по умолчанию движка)</translation>
    </message>
    <message>
        <source>过渡带</source>
        <translation>Переходная полоса</translation>
    </message>
    <message>
        <source>阻带截止必须大于通带截止 (否则过渡带为零/负, 引擎会拒绝)</source>
        <translation>Граница задерживания должна быть выше границы пропускания (иначе переходная полоса нулевая или отрицательная, и движок откажет)</translation>
    </message>
    <message>
        <source>输入文件</source>
        <translation>Входные файлы</translation>
    </message>
    <message>
        <source>请选择输入文件</source>
        <translation>Выберите входные файлы</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Папка вывода</translation>
    </message>
    <message>
        <source>无法创建输出目录:
%1</source>
        <translation>Не удаётся создать папку вывода:
%1</translation>
    </message>
    <message>
        <source>输出文件</source>
        <translation>Выходной файл</translation>
    </message>
    <message>
        <source>请选择输出文件</source>
        <translation>Выберите выходной файл</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「PDF 报告」开关</source>
        <translation>Анализ уровня шума работает только с включённым PDF-отчётом
Включите переключатель «PDF-отчёт»</translation>
    </message>
    <message>
        <source>启用了均衡器但没有有效频段
请添加至少一个频段 (中心频率 &gt; 0), 或禁用均衡器</source>
        <translation>Эквалайзер включён, но в нём нет действующих полос
Добавьте хотя бы одну полосу (центральная частота &gt; 0) или выключите эквалайзер</translation>
    </message>
    <message>
        <source>引擎缺失</source>
        <translation>Нет движка</translation>
    </message>
    <message>
        <source>未找到 QarnEngine。请将其放在程序同目录、或加入 PATH,
也可设置环境变量 QARN_ENGINE_BIN 指向其完整路径。</source>
        <translation>QarnEngine не найден. Поместите его рядом с программой или добавьте в PATH,
либо задайте в переменной окружения QARN_ENGINE_BIN полный путь к нему.</translation>
    </message>
    <message>
        <source>引擎日志: %1</source>
        <translation>Журнал движка: %1</translation>
    </message>
    <message>
        <source>(交给引擎默认)</source>
        <translation>(по умолчанию движка)</translation>
    </message>
    <message>
        <source>待转换文件: %1 个</source>
        <translation>Файлов для конвертации: %1</translation>
    </message>
    <message>
        <source>输出目录: %1 (命名模板: %2, 格式: %3)</source>
        <translation>Папка вывода: %1 (шаблон имени: %2, формат: %3)</translation>
    </message>
    <message>
        <source>当前没有运行的进程</source>
        <translation>Нет запущенного процесса</translation>
    </message>
    <message>
        <source>正在停止转换进程…</source>
        <translation>Остановка процесса конвертации…</translation>
    </message>
    <message>
        <source>终止当前转换进程…</source>
        <translation>Завершение текущего процесса конвертации…</translation>
    </message>
    <message>
        <source>正在通知引擎停止…</source>
        <translation>Движку отправлена команда остановки...</translation>
    </message>
    <message>
        <source>引擎 2 秒内没有确认停止 —— 仍在收尾(可再点一次, 或关闭程序)。</source>
        <translation>Движок не подтвердил остановку за 2 с — ещё завершает работу (нажмите ещё раз или закройте программу).</translation>
    </message>
    <message>
        <source>预设管理器</source>
        <translation>Менеджер пресетов</translation>
    </message>
    <message>
        <source>预设为 JSON 文件 (与 GTK 版同目录同键名, 可互读)
写入目录: %1</source>
        <translation>Пресеты хранятся в файлах JSON (та же папка и те же имена ключей, что у версии GTK, файлы взаимозаменяемы)
Папка записи: %1</translation>
    </message>
    <message>
        <source>加载选中</source>
        <translation>Загрузить выбранный</translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation>Удалить выбранный</translation>
    </message>
    <message>
        <source>保存当前为…</source>
        <translation>Сохранить текущий как…</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Пресет</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>Не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>预设文件解析失败: %1</source>
        <translation>Не удалось разобрать файл пресета: %1</translation>
    </message>
    <message>
        <source>已加载预设: %1</source>
        <translation>Пресет загружен: %1</translation>
    </message>
    <message>
        <source>预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>Полей пресета, не поддерживаемых этой сборкой: %1; они пропущены</translation>
    </message>
    <message>
        <source>删除预设</source>
        <translation>Удаление пресета</translation>
    </message>
    <message>
        <source>确定删除预设 %1 ?</source>
        <translation>Удалить пресет %1 ?</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>Не удалось удалить: %1</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>预设名称:</source>
        <translation>Имя пресета:</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Не удалось сохранить: %1</translation>
    </message>
    <message>
        <source>预设 %1 已存在, 覆盖?</source>
        <translation>Пресет %1 уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>已保存预设: %1</source>
        <translation>Пресет сохранён: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改预设</source>
        <translation>Во время конвертации пресеты изменять нельзя</translation>
    </message>
    <message>
        <source>转换进行中, 不能改逐轨预设。</source>
        <translation>Идёт конвертация — пресеты дорожек сейчас изменить нельзя.</translation>
    </message>
    <message>
        <source>请先添加输入文件</source>
        <translation>Сначала добавьте входные файлы</translation>
    </message>
    <message>
        <source>逐轨预设 (每个文件可各用一套)</source>
        <translation>Пресеты дорожек (свой пресет для каждого файла)</translation>
    </message>
    <message>
        <source>每行给一个文件挑一套预设; 「(用当前参数)」= 跟随主面板。
预设只换编码/DSP 参数 —— 输出目录/输出格式与标签仍按主面板。</source>
        <translation>В каждой строке выбирается пресет для одного файла; «(текущие параметры)» = как на главной панели.
Пресет меняет только параметры кодирования/DSP — папка и формат вывода и теги по-прежнему берутся с главной панели.</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>(用当前参数)</source>
        <translation>(текущие параметры)</translation>
    </message>
    <message>
        <source>(预设目录里没有预设 —— 先在上面「母带预设」里保存一套)</source>
        <translation>(пресетов нет — сначала сохраните пресет в разделе «Мастеринг» выше)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>逐轨预设: 已全部改回「用当前参数」</source>
        <translation>Пресеты дорожек: у всех снова «текущие параметры»</translation>
    </message>
    <message>
        <source>逐轨预设: %1 个文件各用一套</source>
        <translation>Пресеты дорожек: файлов со своим пресетом: %1</translation>
    </message>
    <message>
        <source>名称不能包含 / 或 \</source>
        <translation>имя не может содержать / или \</translation>
    </message>
    <message>
        <source>名称不能是 . 或 ..</source>
        <translation>имя не может быть . или ..</translation>
    </message>
    <message>
        <source> …(此行过长, 已截去 %1 个字符)</source>
        <translation> … (строка слишком длинная, обрезано символов: %1)</translation>
    </message>
    <message>
        <source>预设有 %1 个均衡频段, 只取前 %2 个 (引擎上限)</source>
        <translation>В пресете полос эквалайзера: %1; взяты только первые %2 (предел движка)</translation>
    </message>
    <message>
        <source>不读取预设: %1
%2</source>
        <translation>Пресет не прочитан: %1
%2</translation>
    </message>
    <message>
        <source>文件过大 (%1 MiB, 上限 %2 MiB)</source>
        <translation>файл слишком большой (%1 MiB, предел %2 MiB)</translation>
    </message>
    <message>
        <source>切换界面语言会重启程序，正在进行的转换、播放或录音会被停止。
现在切换并重启吗？</source>
        <translation>Смена языка интерфейса перезапускает программу; текущая конвертация, воспроизведение или запись будут остановлены.
Сменить и перезапустить сейчас?</translation>
    </message>
    <message>
        <source>停止并重启</source>
        <translation>Остановить и перезапустить</translation>
    </message>
    <message>
        <source>程序关闭: 停止正在进行的转换</source>
        <translation>Закрытие: текущая конвертация останавливается</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但没有写出输出文件: %1</source>
        <translation>✗ Движок сообщил об успехе, но не записал выходной файл: %1</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但输出文件是空的: %1</source>
        <translation>✗ Движок сообщил об успехе, но выходной файл пуст: %1</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败, %3 已停止</source>
        <translation>
Готово: %1 OK, с ошибкой: %2, остановлено: %3</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 已停止</source>
        <translation>
Готово: %1 OK, остановлено: %2</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败, %3 个已停止</source>
        <translation>Сконвертировано файлов: %1, с ошибкой: %2, остановлено: %3</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个已停止</source>
        <translation>Сконвертировано файлов: %1, остановлено: %2</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>预览: %1</source>
        <translation>Просмотр: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 — %2 Hz / %3 ch, 预览 %4 s (上限 30 s)</source>
        <translation>%1 — %2 Hz / %3 кан., просмотр %4 с (не более 30 с)</translation>
    </message>
    <message>
        <source>该格式 (%1) 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)</source>
        <translation>Просмотр для этого формата (%1) появится позже — пока только WAV (декодирование DSD — следующий этап)</translation>
    </message>
    <message>
        <source>解码失败: %1</source>
        <translation>Ошибка декодирования: %1</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Спектр</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>光盘/镜像的内容列表过长</source>
        <translation>Список содержимого диска/образа слишком длинный</translation>
    </message>
    <message>
        <source>这张盘/镜像里没有可转的音频</source>
        <translation>На этом диске/образе нет аудио для конвертации</translation>
    </message>
</context>
<context>
    <name>ReferencesGui</name>
    <message>
        <source>参考标准</source>
        <translation>Стандарты</translation>
    </message>
    <message>
        <source>参考标准…</source>
        <translation>Стандарты…</translation>
    </message>
    <message>
        <source>产品参照的公开标准与文献</source>
        <translation>Открытые стандарты и литература, на которые опирается продукт</translation>
    </message>
</context>
<context>
    <name>ThirdPartyGui</name>
    <message>
        <source>源码许可</source>
        <translation>Лицензии</translation>
    </message>
</context>
<context>
    <name>UiLangRow</name>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>界面语言。切换后程序会重启一次以便整套界面换语言。</source>
        <translation>Язык интерфейса. После смены программа один раз перезапустится, чтобы весь интерфейс сменил язык.</translation>
    </message>
    <message>
        <source>界面语言已切换，程序将自动重启一次以生效。</source>
        <translation>Язык интерфейса изменён; программа один раз перезапустится, чтобы применить его.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>无法获取更新清单: %1</source>
        <translation>Не удалось получить манифест обновления: %1</translation>
    </message>
    <message>
        <source>更新清单格式不对 (%1)</source>
        <translation>Манифест обновления повреждён (%1)</translation>
    </message>
    <message>
        <source>更新清单里没有版本号</source>
        <translation>В манифесте обновления нет номера версии</translation>
    </message>
    <message>
        <source>清单里没有适用于本机 (%1) 的更新载荷</source>
        <translation>В манифесте нет пакета обновления для этой машины (%1)</translation>
    </message>
    <message>
        <source>清单里既没有覆盖载荷也没有安装包</source>
        <translation>В манифесте нет ни пакета для наложения, ни установщика</translation>
    </message>
    <message>
        <source>下载失败: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>无法写入临时文件: %1</source>
        <translation>Не удаётся записать временный файл: %1</translation>
    </message>
    <message>
        <source>无法读取下载的文件: %1</source>
        <translation>Не удаётся прочитать загруженный файл: %1</translation>
    </message>
    <message>
        <source>计算校验和失败: %1</source>
        <translation>Не удалось вычислить контрольную сумму: %1</translation>
    </message>
    <message>
        <source>校验和不匹配, 已丢弃 (期望 %1, 实际 %2)</source>
        <translation>Контрольная сумма не совпадает, файл отброшен (ожидалось %1, получено %2)</translation>
    </message>
    <message>
        <source>下载文件大小不符 (期望 %1 字节, 实际 %2)</source>
        <translation>Неверный размер загруженного файла (ожидалось байт: %1, получено: %2)</translation>
    </message>
    <message>
        <source>覆盖载荷不可用 (%1)，改用安装包</source>
        <translation>Пакет для наложения непригоден (%1); вместо него используется установщик</translation>
    </message>
    <message>
        <source>没有可用的更新载荷</source>
        <translation>Нет пригодного пакета обновления</translation>
    </message>
    <message>
        <source>无法写更新脚本: %1</source>
        <translation>Не удаётся записать сценарий обновления: %1</translation>
    </message>
    <message>
        <source>提权启动更新失败 (错误码 %1)。载荷已下载并校验通过, 可手动更新:</source>
        <translation>Не удалось запустить обновление с повышенными правами (код ошибки %1). Пакет загружен и проверен; обновить можно вручную:</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。</source>
        <translation>Обновление загружено и проверено. Программа закроется и сама перезапустится, когда система завершит обновление.</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。

更新需要管理员权限：如果系统弹出&quot;用户账户控制&quot;窗口，请点&quot;是&quot;。
程序现在退出，更新完成后会自动重新启动。</source>
        <translation>Обновление загружено и проверено.

Для обновления нужны права администратора: если система покажет окно «Контроль учётных записей», нажмите «Да».
Сейчас программа закроется и сама перезапустится после обновления.</translation>
    </message>
    <message>
        <source>没有配置更新地址</source>
        <translation>Адрес обновлений не настроен</translation>
    </message>
    <message>
        <source>只接受 HTTPS 地址</source>
        <translation>Принимаются только адреса HTTPS</translation>
    </message>
    <message>
        <source>重定向到不安全的地址, 已拒绝</source>
        <translation>Перенаправление на небезопасный адрес отклонено</translation>
    </message>
    <message>
        <source>更新清单太大 (超过 %1 字节)</source>
        <translation>Манифест обновления слишком большой (более %1 байт)</translation>
    </message>
    <message>
        <source>找不到更新脚本需要的程序: %1。载荷已下载并校验通过, 可手动更新:</source>
        <translation>Скрипту обновления нужны отсутствующие программы: %1. Пакет загружен и проверен; можно обновить вручную:</translation>
    </message>
    <message>
        <source>服务器在 %1 秒内没有响应</source>
        <translation>сервер не ответил за %1 с</translation>
    </message>
</context>
<context>
    <name>UpdateUi</name>
    <message>
        <source>检查更新</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>已是最新版本 (%1)。服务器上的最新版本为 %2。</source>
        <translation>У вас последняя версия (%1). Последняя версия на сервере — %2.</translation>
    </message>
    <message>
        <source>检查更新失败：</source>
        <translation>Не удалось проверить обновления:</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Загрузка обновления…</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Загрузка обновления</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>程序现在退出。</source>
        <translation>Сейчас программа закроется.</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>发现新版本 %1（当前 %2）。</source>
        <translation>Найдена новая версия %1 (текущая %2).</translation>
    </message>
    <message>
        <source>发布日期：%1</source>
        <translation>Дата выпуска: %1</translation>
    </message>
    <message>
        <source>更新说明：%1</source>
        <translation>Что нового: %1</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>下载并更新</source>
        <translation>Загрузить и обновить</translation>
    </message>
    <message>
        <source>打开下载页</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Проверка обновлений…</translation>
    </message>
</context>
</TS>
