<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
    <name>EngineSession</name>
    <message>
        <source>已有进程内任务在运行, 本任务改用子进程: %1</source>
        <translation>توجد مهمة قيد التشغيل داخل العملية، لذا تستخدم هذه المهمة عملية فرعية بدلًا من ذلك: %1</translation>
    </message>
    <message>
        <source>已有进程内任务在运行, 且找不到可用的子进程程序</source>
        <translation>توجد مهمة قيد التشغيل داخل العملية، ولم يُعثر على برنامج صالح لعملية فرعية</translation>
    </message>
    <message>
        <source>进程内会话起不来 (rc=%1)</source>
        <translation>تعذّر بدء الجلسة داخل العملية (rc=%1)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(引擎没有返回内容)</source>
        <translation>(لم يُرجع المحرك شيئًا)</translation>
    </message>
    <message>
        <source>正在取值… (库内直调, 不启动外部程序)
</source>
        <translation>جارٍ القراءة… (داخل العملية، دون برنامج خارجي)
</translation>
    </message>
    <message>
        <source>关于 / 诊断</source>
        <translation>حول / التشخيص</translation>
    </message>
    <message>
        <source>进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>داخل العملية (يستدعي qarn_engine_core مباشرة، ولا يشغّل QarnEngine.exe)</translation>
    </message>
    <message>
        <source>独立进程 (启动 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)</source>
        <translation>عملية منفصلة (يشغّل QarnEngine.exe؛ محددة بـ QARN_GUI_INPROC=0)</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具
运行方式: %1
下面的查询都直接在库内完成, 不启动任何外部程序; 结果是异步回来的, 点完可以继续操作界面。</source>
        <translation>‏Corvelle — أداة تحويل الصوت
وضع التشغيل: %1
تعمل الاستعلامات أدناه داخل العملية دون بدء أي برنامج خارجي؛ وتصل النتائج بشكل غير متزامن، فيمكنك مواصلة استخدام النافذة.</translation>
    </message>
    <message>
        <source>点下面任一按钮看引擎的回答</source>
        <translation>انقر أي زر أدناه لترى رد المحرك</translation>
    </message>
    <message>
        <source>引擎版本 (--version)</source>
        <translation>إصدار المحرك (‎--version)</translation>
    </message>
    <message>
        <source>列出音频设备 (--list-devices)</source>
        <translation>سرد أجهزة الصوت (‎--list-devices)</translation>
    </message>
    <message>
        <source>命令行帮助 (在线文档)</source>
        <translation>تعليمات سطر الأوامر (مستندات على الإنترنت)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>بدء التحويل</translation>
    </message>
    <message>
        <source>── 引擎日志 (末尾 %1 行): %2 ──</source>
        <translation>── سجل المحرك (الأسطر الأخيرة: %1): %2 ──</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具</source>
        <translation>‏Corvelle — أداة تحويل الصوت</translation>
    </message>
    <message>
        <source>参数保存位置: %1</source>
        <translation>ملف الإعدادات: ‎%1</translation>
    </message>
    <message>
        <source>引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>نواة المحرك: داخل العملية (تستدعي qarn_engine_core مباشرة ولا تشغّل QarnEngine.exe)</translation>
    </message>
    <message>
        <source>找到 QarnEngine (音频转换引擎): %1</source>
        <translation>تم العثور على QarnEngine (محرك تحويل الصوت): %1</translation>
    </message>
    <message>
        <source>警告: 未找到 QarnEngine — 转换功能不可用。请将其放在程序同目录、或加入 PATH。</source>
        <translation>تحذير: لم يُعثر على QarnEngine — التحويل غير متاح. ضعه بجوار هذا البرنامج أو أضفه إلى PATH.</translation>
    </message>
    <message>
        <source>未找到 QarnEngine</source>
        <translation>لم يُعثر على QarnEngine</translation>
    </message>
    <message>
        <source>基本参数</source>
        <translation>أساسي</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>المرشِّح</translation>
    </message>
    <message>
        <source>均衡器</source>
        <translation>المعادِل</translation>
    </message>
    <message>
        <source>空间与音调</source>
        <translation>المكان &amp;&amp; النبرة</translation>
    </message>
    <message>
        <source>声道</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>添加文件…</source>
        <translation>إضافة ملفات…</translation>
    </message>
    <message>
        <source>添加目录…</source>
        <translation>إضافة مجلد…</translation>
    </message>
    <message>
        <source>添加光盘/镜像…</source>
        <translation>إضافة قرص/صورة…</translation>
    </message>
    <message>
        <source>从音频 CD（光驱，或 .bin/.cue 镜像）或数据盘镜像（含 WAV/AIFF/FLAC 的 .iso）取音频
DSD 通路与普通文件完全相同（引擎用同样的读取器）</source>
        <translation>استخراج الصوت من قرص CD صوتي (محرك أقراص، أو صورة ‎.bin/.cue) أو من صورة قرص بيانات (‎.iso يحتوي WAV/AIFF/FLAC)
مسار DSD مطابق تمامًا للملفات العادية (يستخدم المحرك القارئات نفسها)</translation>
    </message>
    <message>
        <source>移除选中</source>
        <translation>إزالة المحدد</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>波形/频谱预览…</source>
        <translation>معاينة الموجة/الطيف…</translation>
    </message>
    <message>
        <source>逐轨预设…</source>
        <translation>إعدادات مسبقة لكل مسار…</translation>
    </message>
    <message>
        <source>给队列里的每个文件单独指定预设
预设只改编码/DSP 参数；输出目录/格式和标签仍取自面板</source>
        <translation>تعيين إعداد مسبق خاص لكل ملف في قائمة الانتظار
لا يغيّر الإعداد المسبق إلا معلمات الترميز‎/DSP؛ أما مجلد/تنسيق الإخراج والوسوم فتؤخذ من اللوحة</translation>
    </message>
    <message>
        <source>0 个文件</source>
        <translation>الملفات: 0</translation>
    </message>
    <message>
        <source>支持拖入音频文件或文件夹</source>
        <translation>اسحب ملفات صوتية أو مجلدات إلى هنا</translation>
    </message>
    <message>
        <source>输出文件:</source>
        <translation>ملف الإخراج:</translation>
    </message>
    <message>
        <source>输出 .dsf / .dff 文件</source>
        <translation>ملف إخراج ‎.dsf / ‎.dff</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>استعراض…</translation>
    </message>
    <message>
        <source>外部解码库:</source>
        <translation>مكتبة فك ترميز خارجية:</translation>
    </message>
    <message>
        <source>未设置（m4a/AAC/MP3/DTS/APE 需要它才能转换；%1）</source>
        <translation>غير محددة (تحتاجها ملفات m4a/AAC/MP3/DTS/APE قبل تحويلها؛ ‎%1)</translation>
    </message>
    <message>
        <source>由你自行提供的解码库（插件 ABI 或裸 ffmpeg）。本程序不捆绑、也不链接任何第三方解码器；
选定后，每次转换都带 -ext-decoder &lt;路径&gt; 运行。</source>
        <translation>مكتبة فك ترميز تقدّمها أنت (واجهة ABI للإضافات، أو ffmpeg مجرد). لا يضمّ هذا البرنامج أي مفكّك ترميز من طرف ثالث ولا يرتبط به؛
بعد اختيارها، يُشغَّل كل تحويل مع ‎-ext-decoder &lt;المسار&gt;.</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>输出目录:</source>
        <translation>مجلد الإخراج:</translation>
    </message>
    <message>
        <source>留空 = 用上面的输出文件; 填了就按命名模板给每个输入算输出文件名</source>
        <translation>اتركه فارغًا لاستخدام ملف الإخراج أعلاه؛ وإن حُدِّد، يأخذ كل إدخال اسمه من قالب التسمية</translation>
    </message>
    <message>
        <source>批量输出: 所有输入写进这个目录, 文件名由下面的命名模板算</source>
        <translation>إخراج دفعي: تُكتب كل المدخلات في هذا المجلد، وتأتي الأسماء من القالب أدناه</translation>
    </message>
    <message>
        <source>浏览目录…</source>
        <translation>استعراض المجلد…</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>تنسيق الإخراج:</translation>
    </message>
    <message>
        <source>输出目录模式下每个文件的扩展名 (引擎按扩展名认格式)</source>
        <translation>امتداد الملف في وضع مجلد الإخراج (يحدد المحرك التنسيق حسب الامتداد)</translation>
    </message>
    <message>
        <source>命名模板:</source>
        <translation>قالب التسمية:</translation>
    </message>
    <message>
        <source>变量: {input} 输入文件名  {ext} 输出格式  {track} / {track:02} 队列序号  {artist} {title} 界面字段
留空 = {input}; 没有值的变量退回输入文件名; 模板里可以带子目录</source>
        <translation>المتغيرات: {input} اسم ملف الإدخال  {ext} تنسيق الإخراج  {track} / {track:02} رقم في قائمة الانتظار  {artist} {title} حقول الواجهة
فارغ = {input}؛ المتغير الذي لا قيمة له يعود إلى اسم ملف الإدخال؛ يمكن أن يحتوي القالب على مجلدات فرعية</translation>
    </message>
    <message>
        <source>艺术家:</source>
        <translation>الفنان:</translation>
    </message>
    <message>
        <source>标签: DFF→COMT, DSF→ID3</source>
        <translation>الوسوم: DFF→COMT، DSF→ID3</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>专辑:</source>
        <translation>الألبوم:</translation>
    </message>
    <message>
        <source>流派:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>年份:</source>
        <translation>السنة:</translation>
    </message>
    <message>
        <source>0 = 不写曲目号 (引擎只接受 1..998)</source>
        <translation>0 = بلا رقم مسار (لا يقبل المحرك إلا 1..998)</translation>
    </message>
    <message>
        <source>曲目号:</source>
        <translation>رقم المسار:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>تعليق:</translation>
    </message>
    <message>
        <source>写入标签的说明文字</source>
        <translation>نص يُكتب في الوسم</translation>
    </message>
    <message>
        <source>从输入文件读取标签</source>
        <translation>قراءة الوسوم من ملف الإدخال</translation>
    </message>
    <message>
        <source>传 --metadata-from-input: 输入文件自带的标签填补上面留空的字段
(上面填了的值优先, 绝不会被覆盖)</source>
        <translation>يرسل ‎--metadata-from-input: تملأ وسوم ملف الإدخال الحقول المتروكة فارغة أعلاه
(القيم المعبأة أعلاه لها الأولوية ولا تُستبدل أبدًا)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>详细日志 (--verbose)</source>
        <translation>سجل مفصل (‎--verbose)</translation>
    </message>
    <message>
        <source>给引擎加 --verbose: 日志从约 81 行增加到约 163 行 (实测)
(--quiet 实测只少 1 行, 所以不提供)</source>
        <translation>يضيف ‎--verbose إلى المحرك: يزداد السجل من نحو 81 سطرًا إلى نحو 163 (بالقياس)
‏(‎--quiet لم يحذف سوى سطر واحد في القياس، لذا لا نوفّره)</translation>
    </message>
    <message>
        <source>保留引擎日志（退出不删）</source>
        <translation>الاحتفاظ بسجل المحرك (لا يُحذف عند الخروج)</translation>
    </message>
    <message>
        <source>关（默认）：引擎日志写在系统临时目录里的一次性目录中，退出即清；
开：写到 %1 下并保留，便于把日志发给厂商排障。</source>
        <translation>معطّل (افتراضي): يُكتب سجل المحرك في مجلد مؤقت لمرة واحدة داخل مجلد النظام المؤقت ويُحذف عند الخروج؛
مفعّل: يُكتب تحت ‎%1 ويُحتفظ به، ليمكن إرساله إلى المورّد لتشخيص الأعطال.</translation>
    </message>
    <message>
        <source>关于/诊断…</source>
        <translation>حول/التشخيص…</translation>
    </message>
    <message>
        <source>看引擎版本 / 列音频设备 / 显示引擎帮助</source>
        <translation>عرض إصدار المحرك / سرد أجهزة الصوت / عرض تعليمات المحرك</translation>
    </message>
    <message>
        <source>源码许可…</source>
        <translation>تراخيص المصدر…</translation>
    </message>
    <message>
        <source>第三方组件与开源许可清单</source>
        <translation>مكونات الطرف الثالث وتراخيص المصادر المفتوحة</translation>
    </message>
    <message>
        <source>子进程: QarnEngine</source>
        <translation>عملية فرعية: QarnEngine</translation>
    </message>
    <message>
        <source>本界面通过 QProcess 调用同目录/环境变量指定的 QarnEngine</source>
        <translation>تستدعي هذه الواجهة QarnEngine (من المجلد نفسه / من متغير البيئة) عبر QProcess</translation>
    </message>
    <message>
        <source>选择外部解码库</source>
        <translation>اختيار مكتبة فك ترميز خارجية</translation>
    </message>
    <message>
        <source>动态库 (%1);;所有文件 (*)</source>
        <translation>مكتبة مشتركة (%1);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>四声道模式: 重置声道数已自动设为 4</source>
        <translation>الوضع الرباعي: ضُبط «إعادة تعيين عدد القنوات» على 4 تلقائيًا</translation>
    </message>
    <message>
        <source>噪声本底分析</source>
        <translation>تحليل أرضية الضجيج</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「添加 PDF 报告」</source>
        <translation>لا يعمل تحليل أرضية الضجيج إلا مع تحديد تقرير PDF
يرجى تفعيل «إضافة تقرير PDF»</translation>
    </message>
    <message>
        <source>启用均衡器 (--eq 频段 f,g,bw{单位})</source>
        <translation>تم تفعيل المعادِل (‎--eq نطاق f,g,bw{وحدة})</translation>
    </message>
    <message>
        <source>禁用均衡器</source>
        <translation>تم تعطيل المعادِل</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf &lt;mono|ms|stereo&gt;)</source>
        <translation>تفعيل الصوت المكاني HRTF (‎--hrtf &lt;mono|ms|stereo&gt;)</translation>
    </message>
    <message>
        <source>禁用 HRTF 空间音频</source>
        <translation>تم تعطيل الصوت المكاني HRTF</translation>
    </message>
    <message>
        <source>启用环绕 (--surround delayMs mix side balance)</source>
        <translation>تفعيل الصوت المحيطي (‎--surround delayMs mix side balance)</translation>
    </message>
    <message>
        <source>禁用环绕</source>
        <translation>تم تعطيل الصوت المحيطي</translation>
    </message>
    <message>
        <source>启用 DSRE (--dsre mix)</source>
        <translation>تفعيل DSRE (‎--dsre mix)</translation>
    </message>
    <message>
        <source>禁用 DSRE</source>
        <translation>تم تعطيل DSRE</translation>
    </message>
    <message>
        <source>启用混响 (--reverb 潮湿,过滤,淡入淡出,预延时,预延时混合,大小,混合比)</source>
        <translation>تم تفعيل الصدى (‎--reverb الرطب,المرشح,التلاشي,التأخير المسبق,مزج التأخير المسبق,الحجم,نسبة المزج)</translation>
    </message>
    <message>
        <source>禁用混响</source>
        <translation>تم تعطيل الصدى</translation>
    </message>
    <message>
        <source>%1 个文件</source>
        <translation>الملفات: %1</translation>
    </message>
    <message>
        <source>DST 压缩</source>
        <translation>ضغط DST</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出格式将自动更改为 DFF</source>
        <translation>لا يدعم ضغط DST إلا تنسيق DFF
سيتغير تنسيق الإخراج إلى DFF تلقائيًا</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出文件将自动更改为 DFF 格式</source>
        <translation>لا يدعم ضغط DST إلا تنسيق DFF
سيتغير ملف الإخراج إلى تنسيق DFF تلقائيًا</translation>
    </message>
    <message>
        <source>启用 DST 压缩模式</source>
        <translation>تم تفعيل وضع ضغط DST</translation>
    </message>
    <message>
        <source>禁用 DST 压缩模式</source>
        <translation>تم تعطيل وضع ضغط DST</translation>
    </message>
    <message>
        <source>PCM 音频 (*.wav *.w64 *.flac);;所有文件 (*)</source>
        <translation>صوت PCM (*.wav *.w64 *.flac);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>DSDIFF (*.dff);;DSD Stream (*.dsf);;所有文件 (*)</source>
        <translation>DSDIFF (*.dff);;DSD Stream (*.dsf);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>选择输出文件</source>
        <translation>اختيار ملف الإخراج</translation>
    </message>
    <message>
        <source>设置输出文件: %1</source>
        <translation>تم تعيين ملف الإخراج: ‎%1</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>اختيار مجلد الإخراج</translation>
    </message>
    <message>
        <source>选择伴奏文件</source>
        <translation>اختيار ملف المرافقة الموسيقية</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有文件 (*)</source>
        <translation>ملفات صوتية (*.wav *.flac *.aiff *.aif *.tta *.wv);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>DSD 采样率:</source>
        <translation>معدل عينات DSD:</translation>
    </message>
    <message>
        <source>输出基频</source>
        <translation>المعدل الأساسي للإخراج</translation>
    </message>
    <message>
        <source>自动 (跟随输入)</source>
        <translation>تلقائي (اتباع الإدخال)</translation>
    </message>
    <message>
        <source>44.1 kHz 族</source>
        <translation>عائلة 44.1 kHz</translation>
    </message>
    <message>
        <source>48 kHz 族</source>
        <translation>عائلة 48 kHz</translation>
    </message>
    <message>
        <source>目标 DSD 族 = 基频 × 过采样倍数。44.1k 族 → 2.8224 / 5.6448 / 11.2896 MHz;
48k 族 → 3.072 / 6.144 / 12.288 MHz。多数 DAC 只接受 44.1k 族 —— 选 48k 前先确认设备。
自动 = 不转换 (44.1k 的输入仍留在 44.1k 族)。</source>
        <translation>عائلة DSD الهدف = المعدل الأساسي × فرط الاعتيان. عائلة 44.1k ← 2.8224 / 5.6448 / 11.2896 MHz؛
عائلة 48k ← 3.072 / 6.144 / 12.288 MHz. معظم أجهزة DAC لا تقبل إلا عائلة 44.1k — تحقّق من الجهاز قبل اختيار 48k.
تلقائي = بلا تحويل (يبقى إدخال 44.1k في عائلة 44.1k).</translation>
    </message>
    <message>
        <source>Taps 数 (0=引擎默认):</source>
        <translation>عدد Taps (0=افتراضي المحرك):</translation>
    </message>
    <message>
        <source>0=自动</source>
        <translation>0=تلقائي</translation>
    </message>
    <message>
        <source>0 = 自动: Remez 时引擎在 512-2048 之间选 (收敛包络以内); 窗口法时按采样率取 2 的幂 (DSD64=8192)。给 Remez 显式指定很大的 taps (如 8192) 会不收敛, 错误会如实报告。</source>
        <translation>0 = تلقائي: مع Remez يختار المحرك بين 512 و2048 (ضمن غلاف التقارب)؛ ومع طريقة النافذة يأخذ قوة للعدد 2 حسب معدل العينات (DSD64=8192). تحديد عدد taps كبير صراحةً لـ Remez (مثل 8192) لا يتقارب، ويُبلَّغ عن الخطأ كما هو.</translation>
    </message>
    <message>
        <source>调制器:</source>
        <translation>المُعدِّل:</translation>
    </message>
    <message>
        <source>单环 (NS, --order 9)</source>
        <translation>حلقة واحدة (NS، ‎--order 9)</translation>
    </message>
    <message>
        <source>单环: 传 --order 9 (旧默认); 实测带内比 SOS-EF NS15 高 11.4 dB</source>
        <translation>حلقة واحدة: يمرّر ‎--order 9 (الافتراضي السابق)؛ الضجيج داخل النطاق أعلى بمقدار 11.4 dB من SOS-EF NS15 بالقياس</translation>
    </message>
    <message>
        <source>SOS cascade + error feedback, NS15 profile (引擎默认): 实测带内噪声比单环 NS9 低 11.4 dB</source>
        <translation>‏SOS cascade + error feedback، ملف NS15 (افتراضي المحرك): الضجيج داخل النطاق أقل بمقدار 11.4 dB من الحلقة الواحدة NS9 بالقياس</translation>
    </message>
    <message>
        <source>CIFB 单环 9 阶: 探针 −162.7 dBFS, 但拓扑脆弱 —— 到 −6 dBFS 会退化到约 −31; 满幅素材请用 CRFB 或默认的 SOS-EF</source>
        <translation>‏CIFB حلقة واحدة من الرتبة 9: المسبار −162.7 dBFS، لكن البنية هشّة — عند −6 dBFS تتدهور إلى نحو −31؛ استخدم CRFB أو SOS-EF الافتراضي للمواد كاملة المستوى</translation>
    </message>
    <message>
        <source>CRFB (9 阶)</source>
        <translation>‏CRFB (الرتبة 9)</translation>
    </message>
    <message>
        <source>CRFB 单环 9 阶: 探针 −162.9 dBFS, −6 dBFS 时仍有 −161.8 (不像 CIFB 那样崩溃); 满幅素材的首选。命令行还可用 5/7/9/11 阶</source>
        <translation>‏CRFB حلقة واحدة من الرتبة 9: المسبار −162.9 dBFS ويبقى −161.8 عند −6 dBFS (لا ينهار مثل CIFB)؛ الخيار الأول للمواد كاملة المستوى. الرتب 5/7/9/11 متاحة من سطر الأوامر</translation>
    </message>
    <message>
        <source>Chebyshev 多项式压缩 (可与 MASH 叠加)</source>
        <translation>ضغط بكثيرات حدود Chebyshev (يمكن جمعه مع MASH)</translation>
    </message>
    <message>
        <source>母带预设:</source>
        <translation>الماسترينغ:</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>كلاسيكي</translation>
    </message>
    <message>
        <source>古典: DSD-256, 131072 taps, 高带宽</source>
        <translation>كلاسيكي: DSD-256، 131072 taps، نطاق ترددي عالٍ</translation>
    </message>
    <message>
        <source>流行</source>
        <translation>بوب</translation>
    </message>
    <message>
        <source>流行: DSD-128, 65536 taps</source>
        <translation>بوب: DSD-128، 65536 taps</translation>
    </message>
    <message>
        <source>爵士</source>
        <translation>جاز</translation>
    </message>
    <message>
        <source>爵士: DSD-128, 65536 taps</source>
        <translation>جاز: DSD-128، 65536 taps</translation>
    </message>
    <message>
        <source>预设管理器…</source>
        <translation>مدير الإعدادات المسبقة…</translation>
    </message>
    <message>
        <source>DST 压缩 (仅 .dff 输出)</source>
        <translation>ضغط DST (لإخراج DFF فقط)</translation>
    </message>
    <message>
        <source>DXD 输出 (高解析 PCM)</source>
        <translation>إخراج DXD (PCM عالي الدقة)</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM)</source>
        <translation>الوضع العكسي (PDM2PCM)</translation>
    </message>
    <message>
        <source>输入 DSD(DSF/DFF), 输出 PCM/WAV —— 与 PCM→PDM 无关</source>
        <translation>يأخذ DSD (DSF/DFF) ويُخرج PCM/WAV — لا علاقة له بـ PCM→PDM</translation>
    </message>
    <message>
        <source>DST 压缩等级 (0=关闭):</source>
        <translation>مستوى ضغط DST (0=إيقاف):</translation>
    </message>
    <message>
        <source>高带宽模式</source>
        <translation>وضع النطاق العريض</translation>
    </message>
    <message>
        <source>OpenCL 加速 (GPU)</source>
        <translation>تسريع OpenCL (GPU)</translation>
    </message>
    <message>
        <source>CUDA 加速 (GPU, NVIDIA)</source>
        <translation>تسريع CUDA (GPU، NVIDIA)</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 CUDA 支持</source>
        <translation>إصدار المحرك الحالي مبنيّ بلا دعم CUDA</translation>
    </message>
    <message>
        <source>添加 PDF 报告</source>
        <translation>إضافة تقرير PDF</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 PDF 报告 (需要 rsvg+cairo)</source>
        <translation>إصدار المحرك الحالي بلا دعم تقارير PDF (يتطلب rsvg+cairo)</translation>
    </message>
    <message>
        <source>分析报告 (--report)</source>
        <translation>تقرير التحليل (‎--report)</translation>
    </message>
    <message>
        <source>噪声本底分析 (需 PDF 报告)</source>
        <translation>تحليل أرضية الضجيج (يتطلب تقرير PDF)</translation>
    </message>
    <message>
        <source>降噪: 关</source>
        <translation>إزالة الضجيج: إيقاف</translation>
    </message>
    <message>
        <source>降噪: 轻 (-12dB 地板, 最保真)</source>
        <translation>إزالة الضجيج: خفيفة (أرضية -12dB، الأكثر أمانة)</translation>
    </message>
    <message>
        <source>降噪: 标准 (-18dB 地板)</source>
        <translation>إزالة الضجيج: قياسية (أرضية -18dB)</translation>
    </message>
    <message>
        <source>降噪: 强 (感知加权地板, 最深)</source>
        <translation>إزالة الضجيج: عميقة (أرضية مرجّحة إدراكيًا، الأعمق)</translation>
    </message>
    <message>
        <source>保留乐器泛音 (降噪时保住泛音与泛音列)</source>
        <translation>الحفاظ على توافقيات الآلات (صون التوافقيات وسلسلتها أثناء إزالة الضجيج)</translation>
    </message>
    <message>
        <source>与播放器同一个开关。开: 双层保护 (谱峰 + 基频), 峰与峰之间的嘶声照样降; 关 (默认) = 旧行为, 泛音和嘶声一起被削掉。</source>
        <translation>المفتاح نفسه الموجود في المشغّل. مفعّل: حماية مزدوجة (قمم الطيف + التردد الأساسي)، ويظل الهسيس بين القمم يُخفَّض؛ معطّل (افتراضي) = السلوك القديم، تُقطع التوافقيات مع الهسيس.</translation>
    </message>
    <message>
        <source>只改 PDF 报告, 音频码流不动 (实测: 开不开 dsf 逐字节相同); 另在 PDF 旁写一份机器可读的 JSON (轮廓 / 驱动余量 / 文件指纹)</source>
        <translation>يغيّر تقرير PDF فقط ولا يمسّ تدفق بتات الصوت (بالقياس: ملف dsf متطابق بايتًا ببايت في الحالتين)؛ ويكتب أيضًا ملف JSON مقروءًا آليًا بجانب PDF (منحنى الضجيج / هامش القيادة / بصمة الملف)</translation>
    </message>
    <message>
        <source>报告里加峰值 (--peak)</source>
        <translation>إضافة مستوى الذروة إلى التقرير (‎--peak)</translation>
    </message>
    <message>
        <source>报告里加 RMS (--rms)</source>
        <translation>إضافة مستوى RMS إلى التقرير (‎--rms)</translation>
    </message>
    <message>
        <source>报告里不要动态范围一节 (--no-dynamic-range)</source>
        <translation>حذف قسم المدى الديناميكي من التقرير (‎--no-dynamic-range)</translation>
    </message>
    <message>
        <source>预计 %1 MHz（DSD%2 · %3k 族）</source>
        <translation>المتوقع %1 MHz (DSD%2، عائلة %3k)</translation>
    </message>
    <message>
        <source>预计 %1 / %2 MHz（44.1k / 48k 源）</source>
        <translation>المتوقع %1 / %2 MHz (مصادر 44.1k / 48k)</translation>
    </message>
    <message>
        <source>强制原始声道数</source>
        <translation>فرض عدد القنوات الأصلي</translation>
    </message>
    <message>
        <source>重置声道数 (0=不动):</source>
        <translation>إعادة تعيين عدد القنوات (0=إبقاء):</translation>
    </message>
    <message>
        <source>四声道模式 (需重置声道数=4)</source>
        <translation>الوضع الرباعي (يتطلب إعادة تعيين القنوات = 4)</translation>
    </message>
    <message>
        <source>添加环绕声道</source>
        <translation>إضافة قنوات محيطية</translation>
    </message>
    <message>
        <source>声道交换</source>
        <translation>تبديل القنوات</translation>
    </message>
    <message>
        <source>启用均衡器 (EQ)</source>
        <translation>تفعيل المعادِل (EQ)</translation>
    </message>
    <message>
        <source>添加频段</source>
        <translation>إضافة نطاق</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>中心频率 (Hz)</source>
        <translation>التردد (Hz)</translation>
    </message>
    <message>
        <source>增益 (dB)</source>
        <translation>الكسب (dB)</translation>
    </message>
    <message>
        <source>带宽</source>
        <translation>عرض النطاق</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>预览按 44.1 kHz 估算 — 引擎槽位: 首段低架, 满 10 段时末段高架</source>
        <translation>المعاينة مقدّرة عند 44.1 kHz — خانات المحرك: النطاق الأول رفّ منخفض؛ والأخير رفّ مرتفع فقط عند وجود 10 نطاقات</translation>
    </message>
    <message>
        <source>算法:</source>
        <translation>الخوارزمية:</translation>
    </message>
    <message>
        <source>窗口法 (Window Method)</source>
        <translation>طريقة النافذة (Window Method)</translation>
    </message>
    <message>
        <source>最小相位 (Min-Phase)</source>
        <translation>الطور الأدنى (Min-Phase)</translation>
    </message>
    <message>
        <source>滤波类型:</source>
        <translation>نوع المرشِّح:</translation>
    </message>
    <message>
        <source>应用预失真处理</source>
        <translation>تطبيق معالجة التشويه المسبق</translation>
    </message>
    <message>
        <source>窗口法参数</source>
        <translation>معلمات طريقة النافذة</translation>
    </message>
    <message>
        <source>窗口类型:</source>
        <translation>نوع النافذة:</translation>
    </message>
    <message>
        <source>Remez 算法参数</source>
        <translation>معلمات خوارزمية Remez</translation>
    </message>
    <message>
        <source>最大迭代次数:</source>
        <translation>أقصى عدد للتكرارات:</translation>
    </message>
    <message>
        <source>网格密度:</source>
        <translation>كثافة الشبكة:</translation>
    </message>
    <message>
        <source>停止带衰减 (A_stop)</source>
        <translation>توهين نطاق الإيقاف (A_stop)</translation>
    </message>
    <message>
        <source>停止带衰减 (dB):</source>
        <translation>توهين نطاق الإيقاف (dB):</translation>
    </message>
    <message>
        <source>0=不发</source>
        <translation>0=لا يُرسَل</translation>
    </message>
    <message>
        <source>发送 --stopgain-alpha (dB): 窗口法 (Kaiser/taps 估算) 与 Remez 模式 (权重与 taps 估算) 共用; 权重上限 180 dB。
0 = 不发: 引擎按采样率/位深自己选。</source>
        <translation>يرسل ‎--stopgain-alpha (dB): مشترك بين طريقة النافذة (تقدير Kaiser/taps) ووضع Remez (الأوزان وتقدير taps؛ الحد الأعلى للأوزان 180 dB).
0 = لا يُرسَل: يختار المحرك قيمة حسب معدل العينات/عمق البت.</translation>
    </message>
    <message>
        <source>过渡带 (截止频率)</source>
        <translation>نطاق الانتقال (ترددات القطع)</translation>
    </message>
    <message>
        <source>通带截止 (Hz):</source>
        <translation>قطع نطاق التمرير (Hz):</translation>
    </message>
    <message>
        <source>发送 --passband-cutoff (Hz): 通带上沿。0 = 自动 (窗口法: 22050 Hz)。过渡带越窄需要的 taps 越多; 不够时引擎会如实报告。</source>
        <translation>يرسل ‎--passband-cutoff (Hz): الحافة العليا لنطاق التمرير. 0 = تلقائي (طريقة النافذة: 22050 Hz). نطاق الانتقال الأضيق يحتاج إلى taps أكثر؛ وإن لم تكفِ يُبلّغ المحرك بذلك كما هو.</translation>
    </message>
    <message>
        <source>阻带截止 (Hz):</source>
        <translation>قطع نطاق الإيقاف (Hz):</translation>
    </message>
    <message>
        <source>发送 --stopband-cutoff (Hz): 阻带下沿 (必须高于通带截止)。0 = 自动 (窗口法: 通带+100 Hz; Remez: 通带+4096 Hz)。</source>
        <translation>يرسل ‎--stopband-cutoff (Hz): الحافة الدنيا لنطاق الإيقاف (يجب أن تتجاوز قطع نطاق التمرير). 0 = تلقائي (النافذة: نطاق التمرير+100 Hz؛ Remez: نطاق التمرير+4096 Hz).</translation>
    </message>
    <message>
        <source>增益 (ABS)</source>
        <translation>الكسب (ABS)</translation>
    </message>
    <message>
        <source>绝对值增益:</source>
        <translation>الكسب المطلق:</translation>
    </message>
    <message>
        <source>输入绝对增益: 乘在整条 DSD 链上。0 = 自动 (−5.585 dB: 把 PCM 0 dBFS 校准到 SACD 0 dB 参考 = 一半调制深度)。推到 −5.5 dB 以上先碰到链首的限幅器 (上限 0.58 = −4.73 dBFS, 11 阶调制器的线性极限), 日志会打印 </source>
        <translation>الكسب المطلق للإدخال: يُضرب في سلسلة DSD كلها. 0 = تلقائي (−5.585 dB: يعاير PCM 0 dBFS على مرجع SACD 0 dB = نصف عمق التعديل). رفعه فوق −5.5 dB يصطدم أولًا بالمحدِّد في رأس السلسلة (السقف 0.58 = −4.73 dBFS، الحد الخطي للمُعدِّل من الرتبة 11) ويطبع السجل </translation>
    </message>
    <message>
        <source>; 再往上就进入调制器的饱和区 (谐波崩塌 / 底噪抬升)。右边的单位: x = 发送 --abs, dB = 发送 --absdb。</source>
        <translation>؛ وبعد ذلك تدخل منطقة تشبّع المُعدِّل (انهيار التوافقيات / ارتفاع أرضية الضجيج). الوحدة على اليمين: x = يرسل ‎--abs، dB = يرسل ‎--absdb.</translation>
    </message>
    <message>
        <source>单位: x = 线性倍数 (--abs), dB = 分贝 (--absdb)。</source>
        <translation>الوحدة: x = مضاعف خطي (‎--abs)، dB = ديسيبل (‎--absdb).</translation>
    </message>
    <message>
        <source>DAC 设备:</source>
        <translation>جهاز DAC:</translation>
    </message>
    <message>
        <source>设备名直接传给 QarnPlayer -dev</source>
        <translation>يُمرَّر اسم الجهاز إلى QarnPlayer كـ ‎-dev</translation>
    </message>
    <message>
        <source>流式播放模式 (-stream)</source>
        <translation>وضع التشغيل المتدفق (‎-stream)</translation>
    </message>
    <message>
        <source>播放源 = 上方「输出文件」 (镜像 GTK: 播放刚转换的 DSF/DFF)</source>
        <translation>مصدر التشغيل = حقل «ملف الإخراج» أعلاه (سلوك GTK: يشغّل ملف DSF/DFF المحوَّل للتو)</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <source>录音后端: 未检测</source>
        <translation>واجهة التسجيل الخلفية: لم تُفحص</translation>
    </message>
    <message>
        <source>检测录音支持 / 列出输入设备</source>
        <translation>فحص دعم التسجيل / سرد أجهزة الإدخال</translation>
    </message>
    <message>
        <source>在库内列出可用输入/输出设备(不启动外部程序), 并判断本构建有没有录音后端</source>
        <translation>سرد أجهزة الإدخال/الإخراج المتاحة من داخل المكتبة (دون برنامج خارجي)، وبيان ما إذا كان لهذا الإصدار واجهة تسجيل خلفية</translation>
    </message>
    <message>
        <source>采集设备(留空=default)。别选系统输出环回/立体声混音 —— 那里没有人声</source>
        <translation>جهاز الالتقاط (فارغ = default). لا تختر الارتداد الحلقي / المزج الاستريو لإخراج النظام — لا صوت بشري هناك</translation>
    </message>
    <message>
        <source>录音设备 (空=默认):</source>
        <translation>جهاز التسجيل (فارغ = افتراضي):</translation>
    </message>
    <message>
        <source>录音后端: WASAPI —— 默认共享；勾选「直通模式」= PCM 独占；DSD 直录 = DoP 独占（设备须支持）</source>
        <translation>واجهة التسجيل الخلفية: WASAPI — مشترك افتراضيًا؛ تحديد «الوضع الحصري» = PCM حصري؛ تسجيل DSD المباشر = DoP حصري (يجب أن يدعمه الجهاز)</translation>
    </message>
    <message>
        <source>声道数 (0=自动):</source>
        <translation>القنوات (0 = تلقائي):</translation>
    </message>
    <message>
        <source>软件增益, 监听与录音都吃。设备没有硬件旋钮就用它(推高会抬底噪)</source>
        <translation>كسب برمجي؛ يسري على المراقبة والتسجيل معًا. استخدمه حين لا يكون للجهاز مقبض عتادي (رفعه يرفع أرضية الضجيج)</translation>
    </message>
    <message>
        <source>麦克风输入增益 (dB):</source>
        <translation>كسب إدخال الميكروفون (dB):</translation>
    </message>
    <message>
        <source>采样率 Hz (0=自动):</source>
        <translation>معدل العينات Hz (0 = تلقائي):</translation>
    </message>
    <message>
        <source>时长秒 (0=手动):</source>
        <translation>المدة بالثواني (0 = يدوي):</translation>
    </message>
    <message>
        <source>头空间 dB:</source>
        <translation>الهامش dB:</translation>
    </message>
    <message>
        <source>缓冲帧:</source>
        <translation>إطارات المخزن:</translation>
    </message>
    <message>
        <source>直通模式 (--record-exclusive)</source>
        <translation>الوضع الحصري (‎--record-exclusive)</translation>
    </message>
    <message>
        <source>独占采集: 绕过系统混音, 位完美; 设备不支持独占时引擎会如实失败</source>
        <translation>التقاط حصري: يتجاوز خلّاط النظام، مطابق بتًّا ببت؛ إن لم يدعم الجهاز الوضع الحصري يفشل المحرك ويُبلّغ بذلك</translation>
    </message>
    <message>
        <source>DSD 直录 (否则 PCM2PDM)</source>
        <translation>تسجيل DSD مباشر (وإلا PCM2PDM)</translation>
    </message>
    <message>
        <source>PCM2PDM 录音: 按这个倍数调制 (64/128/256/512)。DSD 直录: 采集载波率由它推出 (DoP = DSD/16, Native = DSD/32); 太高时设备会拒绝, 引擎把原因写进日志。48k 族的输入按同样的倍数得到 3.072 MHz 系列。</source>
        <translation>تسجيل PCM2PDM: التعديل بهذا المعامل (64/128/256/512). DSD المباشر: يُشتق منه معدل الحامل للالتقاط (DoP = DSD/16، Native = DSD/32)؛ إن كان مرتفعًا جدًا يرفضه الجهاز ويكتب المحرك السبب في السجل. مدخلات عائلة 48k تعطي سلسلة 3.072 MHz بالمعاملات نفسها.</translation>
    </message>
    <message>
        <source>DSD 输出率:</source>
        <translation>معدل إخراج DSD:</translation>
    </message>
    <message>
        <source>启用效果 (降噪→EQ→宽度→混响)</source>
        <translation>تفعيل المؤثرات (إزالة الضجيج ← EQ ← العرض ← الصدى)</translation>
    </message>
    <message>
        <source>顺序由引擎固定: 降噪 → EQ → 宽度 → 混响; 全关时与不启用逐字节相同</source>
        <translation>الترتيب ثابت يحدده المحرك: إزالة الضجيج ← EQ ← العرض ← الصدى؛ وعند إيقاف الكل تكون النتيجة متطابقة بايتًا ببايت مع عدم التفعيل</translation>
    </message>
    <message>
        <source>录音效果:</source>
        <translation>مؤثرات التسجيل:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>轻 (-12dB 地板, 最保真)</source>
        <translation>خفيفة (أرضية -12 dB، الأكثر أمانة)</translation>
    </message>
    <message>
        <source>标准 (-18dB 地板)</source>
        <translation>قياسية (أرضية -18 dB)</translation>
    </message>
    <message>
        <source>强 (感知加权, 最深)</source>
        <translation>قوية (مرجّحة إدراكيًا، الأعمق)</translation>
    </message>
    <message>
        <source>流式降噪: 开头 1.5 s 学噪声, 之后冻结(学噪期先不降噪)</source>
        <translation>إزالة ضجيج متدفقة: تتعلّم أرضية الضجيج في أول 1.5 s ثم تثبت (لا إزالة للضجيج أثناء التعلّم)</translation>
    </message>
    <message>
        <source>降噪:</source>
        <translation>إزالة الضجيج:</translation>
    </message>
    <message>
        <source>应用「均衡器」页的频段</source>
        <translation>تطبيق نطاقات صفحة «المعادِل»</translation>
    </message>
    <message>
        <source>直接把均衡器页当前的频段表传给录音链(与转换同一套段表)</source>
        <translation>يمرّر جدول النطاقات الحالي في صفحة المعادِل مباشرة إلى سلسلة التسجيل (الجدول نفسه الذي يستخدمه التحويل)</translation>
    </message>
    <message>
        <source>宽度 (1.00=原样):</source>
        <translation>العرض (1.00 = دون تغيير):</translation>
    </message>
    <message>
        <source>混响</source>
        <translation>الصدى</translation>
    </message>
    <message>
        <source>潮湿</source>
        <translation>المستوى الرطب</translation>
    </message>
    <message>
        <source>湿声电平 0..200; 100 = 标称, 还能往上推</source>
        <translation>مستوى الصوت الرطب 0..200؛ 100 = الاسمي، ويمكن رفعه أكثر</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>المرشِّح</translation>
    </message>
    <message>
        <source>混响回路的一阶低通 = 高频衰减(阻尼) 0..100</source>
        <translation>مرشح تمرير منخفض من الرتبة الأولى في حلقة الصدى = تخميد الترددات العالية، 0..100</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>التلاشي</translation>
    </message>
    <message>
        <source>湿声进入/离开的过渡 0..100 (映射 0..2000 ms)</source>
        <translation>تلاشي دخول/خروج الصوت الرطب 0..100 (يقابل 0..2000 ms)</translation>
    </message>
    <message>
        <source>预延时</source>
        <translation>التأخير المسبق</translation>
    </message>
    <message>
        <source>干声先走多久再进混响 0..100 (映射 0..120 ms)</source>
        <translation>التأخير المسبق قبل المسار الرطب، 0..100 (يقابل 0..120 ms)</translation>
    </message>
    <message>
        <source>预延时混合</source>
        <translation>مزج التأخير المسبق</translation>
    </message>
    <message>
        <source>进混响的输入里预延时那份的占比 0..100 (50 = 一半, 100 = 纯预延时)</source>
        <translation>حصة الإشارة المؤخّرة مسبقًا في تغذية الصدى، 0..100 (50 = النصف، 100 = التأخير المسبق فقط)</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>房间大小/反馈量 0..100</source>
        <translation>حجم الغرفة / التغذية الراجعة 0..100</translation>
    </message>
    <message>
        <source>混合比</source>
        <translation>المزج</translation>
    </message>
    <message>
        <source>干湿比 0..100 (0 = 全干 = 原样)</source>
        <translation>جاف/رطب 0..100 (0 = جاف تمامًا = دون تغيير)</translation>
    </message>
    <message>
        <source>WAV 文件; 播放给监听, 默认不进录音</source>
        <translation>ملف صوتي؛ يُشغَّل إلى المراقبة، ولا يُسجَّل افتراضيًا</translation>
    </message>
    <message>
        <source>伴奏 (只听不录):</source>
        <translation>المرافقة (مراقبة فقط):</translation>
    </message>
    <message>
        <source>伴奏电平 dB:</source>
        <translation>مستوى المرافقة (dB):</translation>
    </message>
    <message>
        <source>伴奏也进录音</source>
        <translation>تسجيل المرافقة أيضًا</translation>
    </message>
    <message>
        <source>勾选(默认): 录音里有人声+伴奏; 取消: 录音里只有人声, 伴奏仅监听。伴奏进录音后无法事后分离</source>
        <translation>محدد (افتراضي): يحتوي التسجيل على الصوت + المرافقة؛ غير محدد: الصوت فقط، والمرافقة للمراقبة فقط. بعد مزجها لا يمكن فصل المرافقة لاحقًا</translation>
    </message>
    <message>
        <source>监听输入</source>
        <translation>مراقبة الإدخال</translation>
    </message>
    <message>
        <source>只改**监听**这一路的音量, 录音文件不受影响; 运行中拖动立刻生效</source>
        <translation>يؤثر في مسار **المراقبة** فقط — لا يتغير الملف المسجَّل؛ السحب أثناء التشغيل يسري فورًا</translation>
    </message>
    <message>
        <source>监听音量 (dB):</source>
        <translation>مستوى المراقبة (dB):</translation>
    </message>
    <message>
        <source>监听输出缓冲。0 = 自动 (经系统混音约 20 ms / 独占 120 ms)。
要低延迟, 就和录音缓冲一起调小 (例如 128 / 10 ms ⇒ 总共约 30 ms);
开降噪时再加一个 FFT 块 (44.1k 下约 46 ms)。
缓冲太小会让 USB DAC 间歇地喷白噪声。</source>
        <translation>مخزن إخراج المراقبة. 0 = تلقائي (نحو 20 ms عبر خلّاط النظام / 120 ms في الوضع الحصري).
لزمن انتقال منخفض، صغّره مع مخزن التسجيل (مثلًا 128 / 10 ms ⇐ نحو 30 ms إجمالًا)؛
ومع إزالة الضجيج أضف كتلة FFT أخرى (نحو 46 ms عند 44.1k).
المخزن الصغير جدًا يجعل أجهزة USB DAC تطلق ضجيجًا أبيض متقطعًا.</translation>
    </message>
    <message>
        <source>监听缓冲 ms (0=自动):</source>
        <translation>مخزن المراقبة ms (0 = تلقائي):</translation>
    </message>
    <message>
        <source>点 &quot;刷新&quot; 从引擎拉取输出设备列表; 也可以手动输入设备名 (引擎按名字精确匹配)</source>
        <translation>انقر «تحديث» لجلب قائمة أجهزة الإخراج من المحرك؛ ويمكنك أيضًا كتابة اسم الجهاز يدويًا (يطابق المحرك الاسم حرفيًا)</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>检测: 只放 1 秒 1 kHz, 用来确认这台监听设备能不能出声(不是听音乐)</source>
        <translation>اختبار: يشغّل 1 s من 1 kHz فقط، للتأكد من أن جهاز المراقبة هذا يُصدر صوتًا (ليس للاستماع إلى الموسيقى)</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>مراقبة</translation>
    </message>
    <message>
        <source>不录音, 只把麦克风+伴奏送到监听设备(排练/试音/测麦克风通不通)</source>
        <translation>بلا تسجيل — يرسل الميكروفون + المرافقة إلى جهاز المراقبة فقط (تمرين / فحص الصوت / اختبار الميكروفون)</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>重新枚举音频设备 (调引擎 list-devices)</source>
        <translation>إعادة حصر أجهزة الصوت (يستدعي list-devices في المحرك)</translation>
    </message>
    <message>
        <source>监听输出设备:</source>
        <translation>جهاز إخراج المراقبة:</translation>
    </message>
    <message>
        <source>监听后端: WASAPI 共享 (系统混音) 或 ASIO (低延迟, 需要装好 ASIO 驱动)。录音本身仍走 WASAPI; ASIO 只用于**监听输出** (多数 DAC 的 ASIO 驱动只提供输出)。</source>
        <translation>واجهة المراقبة الخلفية: WASAPI مشترك (خلّاط النظام) أو ASIO (زمن انتقال منخفض، يتطلب تثبيت برنامج تشغيل ASIO). يبقى التسجيل نفسه عبر WASAPI؛ ولا يُستخدم ASIO إلا لـ **إخراج المراقبة** (معظم برامج تشغيل ASIO لأجهزة DAC توفّر مخارج فقط).</translation>
    </message>
    <message>
        <source>WASAPI 共享（默认，系统混音）</source>
        <translation>‏WASAPI مشترك (افتراضي، خلّاط النظام)</translation>
    </message>
    <message>
        <source>ASIO（低延迟，需 ASIO 驱动）</source>
        <translation>‏ASIO (زمن انتقال منخفض، يتطلب برنامج تشغيل ASIO)</translation>
    </message>
    <message>
        <source>ASIO 只切换**监听输出**这一侧; 录音仍走 WASAPI。
选 ASIO 时由引擎打开驱动; 打不开就退回 WASAPI 并在日志里说明原因 —— 绝不悄无声息。</source>
        <translation>لا يبدّل ASIO إلا جانب **إخراج المراقبة**؛ ويبقى التسجيل عبر WASAPI.
مع ASIO يفتح المحرك برنامج التشغيل؛ وإن تعذّر ذلك يعود إلى WASAPI ويذكر السبب في السجل — لا شيء يحدث بصمت أبدًا.</translation>
    </message>
    <message>
        <source>留空 = 第一个可用的 ASIO 驱动（见 --list-devices）</source>
        <translation>فارغ = أول برنامج تشغيل ASIO متاح (انظر ‎--list-devices)</translation>
    </message>
    <message>
        <source>监听后端:</source>
        <translation>واجهة المراقبة:</translation>
    </message>
    <message>
        <source>ASIO 驱动:</source>
        <translation>برنامج تشغيل ASIO:</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>录音输出 = 上方「输出文件」(必须 .dsf); 停止时进程内发 stop、子进程发 &apos;q&apos; 优雅收尾</source>
        <translation>مخرج التسجيل = «ملف الإخراج» أعلاه (يجب أن يكون ‎.dsf)؛ عند الإيقاف يتلقى المحرك داخل العملية &quot;stop&quot; وتتلقى العملية المنفصلة &apos;q&apos;، فيُغلق الملف سليمًا</translation>
    </message>
    <message>
        <source>DSD 直录: 采样率由上面的「DSD 输出率」决定(设备给的是载波帧)</source>
        <translation>‏DSD المباشر: يأتي المعدل من «معدل إخراج DSD» أعلاه (يسلّم الجهاز إطارات الحامل)</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf)</source>
        <translation>تفعيل الصوت المكاني HRTF (‎--hrtf)</translation>
    </message>
    <message>
        <source>实测: 三种模式各自产生不同的输出; 省略模式词或传数字 → 引擎 rc=255
</source>
        <translation>بالقياس: كل وضع من الأوضاع الثلاثة ينتج مخرجًا مختلفًا؛ حذف كلمة الوضع أو تمرير رقم ← المحرك rc=255
</translation>
    </message>
    <message>
        <source> (模式词区分大小写)。</source>
        <translation> (كلمة الوضع حساسة لحالة الأحرف).</translation>
    </message>
    <message>
        <source>HRTF 空间音频</source>
        <translation>الصوت المكاني HRTF</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>الوضع:</translation>
    </message>
    <message>
        <source>mono = 单声道→双耳 (正前方 HRIR)
ms   = M/S + HRTF (中→前方, 侧→扩散)
stereo = 独立立体声 + 空间扩展</source>
        <translation>‏mono = أحادي←ثنائي الأذن (HRIR أمامي)
‏ms   = M/S + HRTF (الوسط←الأمام، الجانب←منتشر)
‏stereo = استريو مستقل + توسيع مكاني</translation>
    </message>
    <message>
        <source>干湿比 (dry/wet):</source>
        <translation>مزج جاف/رطب:</translation>
    </message>
    <message>
        <source>--hrtf-mix [0,1]: 实测 0.4 与默认 1.0 不同。</source>
        <translation>‏‎--hrtf-mix [0,1]: بالقياس، القيمة 0.4 تختلف عن الافتراضية 1.0.</translation>
    </message>
    <message>
        <source>侧向扩散比:</source>
        <translation>مزج الجانب/الانتشار:</translation>
    </message>
    <message>
        <source>--hrtf-side-mix [0,1]: 实测 0.3 与默认不同。</source>
        <translation>‏‎--hrtf-side-mix [0,1]: بالقياس، القيمة 0.3 تختلف عن الافتراضية.</translation>
    </message>
    <message>
        <source>深度 (+1前 / 0耳位 / -1后):</source>
        <translation>العمق (+1 أمام / 0 مستوى الأذن / -1 خلف):</translation>
    </message>
    <message>
        <source>--hrtf-depth [-1,1]: 实测在 mono/ms 下会改变输出;
stereo 模式下测不出差别 (那里请改用模式/扩散)。</source>
        <translation>‏‎--hrtf-depth [-1,1]: يغيّر المخرج بالقياس في mono/ms؛
ولا فرق يمكن قياسه في وضع stereo (استخدم الوضع/الانتشار هناك بدلًا منه).</translation>
    </message>
    <message>
        <source>注: 没有提供自定义 .sofa HRIR (--hrtf-load) —— Windows 构建没有 libmysofa
(0 个符号), 选了也不起作用; 一套一致的说法胜过两套不同的。</source>
        <translation>ملاحظة: ملف HRIR مخصص بصيغة ‎.sofa (‎--hrtf-load) غير متاح — إصدار Windows بلا libmysofa
(0 رموز)، فاختياره لن يفعل شيئًا؛ رواية واحدة متسقة خير من روايتين مختلفتين.</translation>
    </message>
    <message>
        <source>启用环绕 (--surround)</source>
        <translation>تفعيل الصوت المحيطي (‎--surround)</translation>
    </message>
    <message>
        <source>注意: 需要配套的引擎版本才生效 —— 旧引擎里整个 --surround 选项是死的
(输出与基线逐字节相同); 配套的引擎修复在同一批提交里。</source>
        <translation>ملاحظة: يتطلب إصدارًا مطابقًا من المحرك ليسري — في المحركات الأقدم كان الخيار ‎--surround كله معطّلًا
(المخرج متطابق بايتًا ببايت مع الأساس)؛ وإصلاح المحرك المطابق ضمن الدفعة نفسها من الإيداعات.</translation>
    </message>
    <message>
        <source>环绕</source>
        <translation>الصوت المحيطي</translation>
    </message>
    <message>
        <source>延迟 (ms):</source>
        <translation>التأخير (ms):</translation>
    </message>
    <message>
        <source>--surround 的第一个参数 delayMs (帮助里的例子用 15)。</source>
        <translation>الوسيط الأول لـ ‎--surround، أي delayMs (مثال التعليمات يستخدم 15).</translation>
    </message>
    <message>
        <source>混合 (%):</source>
        <translation>المزج (%):</translation>
    </message>
    <message>
        <source>侧向 (side)</source>
        <translation>الجانب (side)</translation>
    </message>
    <message>
        <source>平衡 (-100~100, 0=不发):</source>
        <translation>التوازن (-100..100، 0=لا يُرسَل):</translation>
    </message>
    <message>
        <source>0 = 不发送这个参数。
引擎那边它是**可选的位置参数**, 会吞掉紧跟其后的第一个非选项词 ——
本界面把整组参数放在输出文件之后发送, 所以是安全的。</source>
        <translation>0 = لا يُرسَل الوسيط.
في جانب المحرك هو **وسيط موضعي اختياري** يبتلع أول كلمة ليست خيارًا تليه —
ترسل هذه الواجهة المجموعة كلها بعد ملف الإخراج، لذا فهو آمن.</translation>
    </message>
    <message>
        <source>音调 (shelving)</source>
        <translation>النبرة (shelving)</translation>
    </message>
    <message>
        <source>低音 (dB):</source>
        <translation>الجهير (dB):</translation>
    </message>
    <message>
        <source>--bass: 实测 +6 / -6 确实改变输出; 0 与基线逐字节相同。
引擎帮助写的是 -24 ~ +24 dB。</source>
        <translation>‏‎--bass: بالقياس، +6 / -6 تغيّران المخرج فعلًا؛ و0 متطابق بايتًا ببايت مع الأساس.
تعليمات المحرك تذكر -24 ~ +24 dB.</translation>
    </message>
    <message>
        <source>高音 (dB):</source>
        <translation>الحادّ (dB):</translation>
    </message>
    <message>
        <source>--treble: 实测 +6 确实改变输出 (0 = 不发这个参数)。</source>
        <translation>‏‎--treble: بالقياس، +6 يغيّر المخرج فعلًا (0 = لا يُرسَل الخيار).</translation>
    </message>
    <message>
        <source>EQ 前置衰减 (dB):</source>
        <translation>الخفض المسبق لـ EQ (dB):</translation>
    </message>
    <message>
        <source>--eq-precut: 实测**单独使用时不起作用** (与基线逐字节相同);
只有均衡器开着时才生效 ⇒ 本界面只在勾选 EQ 时才发送它。</source>
        <translation>‏‎--eq-precut: بالقياس **لا أثر له وحده** (متطابق بايتًا ببايت مع الأساس)؛
ولا يسري إلا والمعادِل مفعّل ⇐ لذا لا ترسله هذه الواجهة إلا عند تحديد EQ.</translation>
    </message>
    <message>
        <source>丢掉 DSD 尾部填充 (--trim-tail-padding)</source>
        <translation>حذف حشو ذيل DSD (‎--trim-tail-padding)</translation>
    </message>
    <message>
        <source>SACD 抽取工具按整块写入并把它们计进 sampleCount, 所以文件结尾常有几百字节全是 0x00/0xFF
不处理的话, 这段填充会在输出末尾留下约 0.6 ms 的直流台阶 (有实测样例为证)
开启后, 播放前先预扫最后一个 DSD 块, 这一段 (连同滤波器的前导瞬态) 不输出。
默认关: 它会让输出短几十到几百帧。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>أدوات استخراج SACD تكتب كتلًا كاملة وتحسبها ضمن sampleCount، لذا تنتهي الملفات غالبًا ببضع مئات من البايتات كلها 0x00/0xFF
إن تُرك هذا الحشو يخلّف درجة تيار مستمر بطول نحو 0.6 ms في نهاية المخرج (كما يُظهر مثال مَقيس)
عند تفعيله، تُفحص آخر كتلة DSD مسبقًا قبل التشغيل ولا يُخرَج ذلك الجزء (مع العابر الأمامي للمرشح).
معطّل افتراضيًا: يقصّر المخرج بعشرات إلى مئات الإطارات. لا معنى له إلا في فك ترميز PDM2PCM العكسي.</translation>
    </message>
    <message>
        <source>头空间: 解码后不硬削 (--headroom)</source>
        <translation>الهامش: بلا قصّ حاد بعد فك الترميز (‎--headroom)</translation>
    </message>
    <message>
        <source>解码增益之后样本不再被钳在 ±1.0; 只留一道 ±4.0 的护栏, 过冲留在浮点输出里
交给下游的真峰值限幅器 (−1.00 dBTP)。
整数容器 (WAV 16/24/32) 仍在满幅处钳位, 整数不会溢出。
默认关: 不勾选时命令行与以前的构建逐字节相同。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>بعد كسب فك الترميز لا تُقيَّد العينات عند ±1.0؛ يبقى حاجز ±4.0 فقط، فيبقى التجاوز في المخرج العشري
ويُترك لمحدِّد الذروة الحقيقية اللاحق (−1.00 dBTP).
الحاويات الصحيحة (WAV 16/24/32) تبقى مقيّدة عند المستوى الكامل، فلا تفيض الأعداد الصحيحة.
معطّل افتراضيًا: إن لم يُحدَّد يكون سطر الأوامر متطابقًا بايتًا ببايت مع الإصدارات السابقة. لا معنى له إلا في فك ترميز PDM2PCM العكسي.</translation>
    </message>
    <message>
        <source>启用混响 (--reverb)</source>
        <translation>تفعيل الصدى (‎--reverb)</translation>
    </message>
    <message>
        <source>PCM2DSD 转换和 PDM2PCM 逆向解码都适用; 七个旋钮与录音机/播放器一致。
关, 或混合比为 0 ⇒ 不发送任何参数, 输出与不带混响播放逐字节相同。
DSD 直通/原生输出从不经过 PCM 效果链 —— 这里只影响 PCM 域。</source>
        <translation>يسري على تحويل PCM2DSD وفك ترميز PDM2PCM العكسي معًا؛ والمقابض السبعة مطابقة لما في المسجّل/المشغّل.
معطّل، أو مزج 0 ⇐ لا تُرسَل أي معلمات، ويكون المخرج متطابقًا بايتًا ببايت مع التشغيل دون صدى.
إخراج DSD المباشر/الأصلي لا يمر أبدًا بسلسلة مؤثرات PCM — هذا يؤثر في نطاق PCM فقط.</translation>
    </message>
    <message>
        <source>混响 (七件)</source>
        <translation>الصدى (7 مقابض)</translation>
    </message>
    <message>
        <source>潮湿 (0-200, 100=标称):</source>
        <translation>المستوى الرطب (0-200، 100 = الاسمي):</translation>
    </message>
    <message>
        <source>过滤 (0-100, 高频衰减):</source>
        <translation>المرشِّح (0-100، تخميد الترددات العالية):</translation>
    </message>
    <message>
        <source>淡入淡出 (0-100):</source>
        <translation>التلاشي (0-100):</translation>
    </message>
    <message>
        <source>预延时 (0-100):</source>
        <translation>التأخير المسبق (0-100):</translation>
    </message>
    <message>
        <source>预延时混合 (0-100):</source>
        <translation>مزج التأخير المسبق (0-100):</translation>
    </message>
    <message>
        <source>大小 (0-100):</source>
        <translation>الحجم (0-100):</translation>
    </message>
    <message>
        <source>混合比 (0-100, 0=全干):</source>
        <translation>المزج (0-100، 0 = جاف):</translation>
    </message>
    <message>
        <source>启用 DSRE 数字频谱共振增强 (--dsre)</source>
        <translation>تفعيل DSRE لتعزيز الرنين الطيفي (‎--dsre)</translation>
    </message>
    <message>
        <source>干湿比 (0=dry, 1=全效果):</source>
        <translation>مزج جاف/رطب (0=جاف، 1=تأثير كامل):</translation>
    </message>
    <message>
        <source>--dsre [mix]: 实测 --dsre 0.3 与 --dsre-mix 0.3 结果相同
(在引擎里走同一个分支), 且与关闭 DSRE 不同。</source>
        <translation>‏‎--dsre [mix]: بالقياس — ‎--dsre 0.3 و‎--dsre-mix 0.3 يعطيان النتيجة نفسها
(كلاهما يصل إلى الفرع نفسه داخل المحرك)، ويختلفان عن إيقاف DSRE.</translation>
    </message>
    <message>
        <source>错误: QARN_AI_PLAYTEST 指定的文件不存在: %1</source>
        <translation>خطأ: الملف المحدد في QARN_AI_PLAYTEST غير موجود: %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>التحقق من التحديثات…</translation>
    </message>
    <message>
        <source>  ⟨独占✓⟩</source>
        <translation>  ⟨حصري✓⟩</translation>
    </message>
    <message>
        <source>  ⟨仅共享⟩</source>
        <translation>  ⟨مشترك فقط⟩</translation>
    </message>
    <message>
        <source>  ⟨独占?⟩</source>
        <translation>  ⟨حصري؟⟩</translation>
    </message>
    <message>
        <source>监听输出设备: %1 个 (下拉可换)</source>
        <translation>أجهزة إخراج المراقبة: %1 (اختر غيره من القائمة)</translation>
    </message>
    <message>
        <source>录音设备: %1 个可选 (当前: %2)</source>
        <translation>أجهزة الالتقاط: %1 متاحة (الحالي: %2)</translation>
    </message>
    <message>
        <source>(空=默认)</source>
        <translation>(فارغ = افتراضي)</translation>
    </message>
    <message>
        <source>引擎没有给出设备清单</source>
        <translation>لم يُرجع المحرك قائمة أجهزة</translation>
    </message>
    <message>
        <source>%1 个输入设备(已列在日志里)</source>
        <translation>أجهزة الإدخال: %1، مسرودة في السجل</translation>
    </message>
    <message>
        <source>录音后端: 可用 — %1</source>
        <translation>واجهة التسجيل الخلفية: متاحة -- %1</translation>
    </message>
    <message>
        <source>录音后端: 不可用 — %1</source>
        <translation>واجهة التسجيل الخلفية: غير متاحة -- %1</translation>
    </message>
    <message>
        <source>录音模式: 独占(直通) —— 设备必须支持独占采集</source>
        <translation>وضع التسجيل: حصري (مباشر) — يجب أن يدعم الجهاز الالتقاط الحصري</translation>
    </message>
    <message>
        <source>录音模式: 共享(系统混音)</source>
        <translation>وضع التسجيل: مشترك (خلّاط النظام)</translation>
    </message>
    <message>
        <source>录音设备清单: %1 个 (模式=%2)</source>
        <translation>أجهزة التسجيل: %1 (الوضع=%2)</translation>
    </message>
    <message>
        <source>独占</source>
        <translation>حصري</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>مشترك</translation>
    </message>
    <message>
        <source>录音中不要做设备检测 — 先停止录音</source>
        <translation>لا تختبر الأجهزة أثناء التسجيل — أوقف التسجيل أولًا</translation>
    </message>
    <message>
        <source>检测还在进行中(1 秒)</source>
        <translation>ما زال اختبار قيد التشغيل (1 s)</translation>
    </message>
    <message>
        <source>检测不可用: 找不到引擎</source>
        <translation>الاختبار غير متاح: لم يُعثر على المحرك</translation>
    </message>
    <message>
        <source>检测: 向 &apos;%1&apos; 放 1 秒 1 kHz%2</source>
        <translation>اختبار: تشغيل 1 s من 1 kHz على &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source>(默认输出)</source>
        <translation>(الإخراج الافتراضي)</translation>
    </message>
    <message>
        <source>(带效果)</source>
        <translation>(مع المؤثرات)</translation>
    </message>
    <message>
        <source>检测起不来: %1</source>
        <translation>تعذّر بدء الاختبار: %1</translation>
    </message>
    <message>
        <source>检测结束: 1 kHz 已送到 &apos;%1&apos; — 听到说明这台设备/这条线是通的</source>
        <translation>انتهى الاختبار: أُرسل 1 kHz إلى &apos;%1&apos; — إن سمعته فهذا الجهاز/المسار يعمل</translation>
    </message>
    <message>
        <source>检测失败 (rc=%1): &apos;%2&apos; 打不开或不出声 — 换一台再试</source>
        <translation>فشل الاختبار (rc=%1): تعذّر فتح &apos;%2&apos; أو لا يُصدر صوتًا — جرّب جهازًا آخر</translation>
    </message>
    <message>
        <source>播放正在进行中, 请先停止当前播放</source>
        <translation>التشغيل جارٍ بالفعل، أوقفه أولًا</translation>
    </message>
    <message>
        <source>错误: 播放文件不存在或无法读取: %1</source>
        <translation>خطأ: الملف مفقود أو تتعذّر قراءته: %1</translation>
    </message>
    <message>
        <source>(未设置输出文件)</source>
        <translation>(لم يُعيَّن ملف الإخراج)</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnPlayer — 请放在程序同目录或加入 PATH (或设 QARN_PLAYER_BIN)</source>
        <translation>خطأ: لم يُعثر على QarnPlayer - ضعه بجوار هذا البرنامج أو أضفه إلى PATH (أو عيّن QARN_PLAYER_BIN)</translation>
    </message>
    <message>
        <source>启动播放器: %1 %2</source>
        <translation>بدء المشغّل: ‎%1 %2</translation>
    </message>
    <message>
        <source>开始播放: %1</source>
        <translation>يجري التشغيل: %1</translation>
    </message>
    <message>
        <source>试听会话: %1</source>
        <translation>جلسة المعاينة: %1</translation>
    </message>
    <message>
        <source>进程内(直接调库)</source>
        <translation>داخل العملية (استدعاء مباشر للمكتبة)</translation>
    </message>
    <message>
        <source>子进程</source>
        <translation>عملية فرعية</translation>
    </message>
    <message>
        <source>错误: 无法启动播放器 — %1</source>
        <translation>خطأ: تعذّر بدء المشغّل -- %1</translation>
    </message>
    <message>
        <source>当前没有播放任务</source>
        <translation>لا توجد مهمة تشغيل جارية</translation>
    </message>
    <message>
        <source>正在停止播放器…</source>
        <translation>جارٍ إيقاف المشغّل…</translation>
    </message>
    <message>
        <source>[控制] %1</source>
        <translation>[تحكم] %1</translation>
    </message>
    <message>
        <source>[控制] %1 未送达: %2</source>
        <translation>[تحكم] لم يصل %1: %2</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾 (本次在进程内运行, 无法强制结束)</source>
        <translation>لم ينتهِ المشغّل خلال %1 s (يعمل داخل العملية هذه المرة، فلا يمكن إنهاؤه قسرًا)</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾, 强制结束</source>
        <translation>لم يُكمل المشغّل الإنهاء خلال %1 s؛ يجري الإنهاء القسري</translation>
    </message>
    <message>
        <source>仍无响应, 强制结束播放器</source>
        <translation>ما زال لا يستجيب؛ يجري قتل المشغّل</translation>
    </message>
    <message>
        <source>播放完成</source>
        <translation>انتهى التشغيل</translation>
    </message>
    <message>
        <source>播放已停止</source>
        <translation>توقف التشغيل</translation>
    </message>
    <message>
        <source>播放器异常退出, 代码: %1</source>
        <translation>خرج المشغّل على نحو غير طبيعي، الرمز: %1</translation>
    </message>
    <message>
        <source>本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音</source>
        <translation>محرك هذا الإصدار بلا واجهة تسجيل خلفية (انظر سطر الحالة في صفحة التسجيل): لا يمكن بدء التسجيل</translation>
    </message>
    <message>
        <source>录音正在进行中</source>
        <translation>التسجيل جارٍ بالفعل</translation>
    </message>
    <message>
        <source>请先在上方「输出文件」设置录音保存路径</source>
        <translation>عيّن مسار حفظ التسجيل في حقل «ملف الإخراج» أعلاه أولًا</translation>
    </message>
    <message>
        <source>录音输出文件必须是 .dsf 格式</source>
        <translation>يجب أن يكون مخرج التسجيل بصيغة ‎.dsf</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnEngine (录音需要引擎录音支持)</source>
        <translation>خطأ: لم يُعثر على QarnEngine (يتطلب التسجيل دعم التسجيل في المحرك)</translation>
    </message>
    <message>
        <source>[DLL 进程内] 录音参数: %1</source>
        <translation>‏[DLL داخل العملية] وسائط التسجيل: %1</translation>
    </message>
    <message>
        <source>录音命令: %1 %2</source>
        <translation>أمر التسجيل: ‎%1 %2</translation>
    </message>
    <message>
        <source>开始录音 → %1</source>
        <translation>بدأ التسجيل ← ‎%1</translation>
    </message>
    <message>
        <source>提示: 停止时发送 &apos;q&apos; 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)</source>
        <translation>ملاحظة: يرسل الإيقاف &apos;q&apos; لإنهاء سلس (يوقف المحرك معالجة PCM ثم يكتب DSF)</translation>
    </message>
    <message>
        <source>录音中…</source>
        <translation>جارٍ التسجيل…</translation>
    </message>
    <message>
        <source>录音会话: %1</source>
        <translation>جلسة التسجيل: %1</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 (录音) — %1</source>
        <translation>خطأ: تعذّر بدء المحرك (التسجيل) — %1</translation>
    </message>
    <message>
        <source>停止监听…</source>
        <translation>جارٍ إيقاف المراقبة…</translation>
    </message>
    <message>
        <source>当前没有录音任务</source>
        <translation>لا توجد مهمة تسجيل جارية</translation>
    </message>
    <message>
        <source>录音引擎已不在运行</source>
        <translation>محرك التسجيل لم يعد قيد التشغيل</translation>
    </message>
    <message>
        <source>请求停止录音 (进程内控制通道) — 等引擎写完 DSF 头…</source>
        <translation>طلب إيقاف المحرك (قناة التحكم داخل العملية) — في انتظار انتهائه من ترويسة DSF…</translation>
    </message>
    <message>
        <source>发送 &apos;q&apos; 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…</source>
        <translation>أُرسل &apos;q&apos; إلى المحرك — في انتظار الإنهاء السلس (كتابة DSF ثم الخروج)…</translation>
    </message>
    <message>
        <source>正在收尾(写 DSF 头)… 完成后监听继续</source>
        <translation>جارٍ الإنهاء (كتابة ترويسة DSF)… تُستأنف المراقبة عند الانتهاء</translation>
    </message>
    <message>
        <source>引擎未在 12s 内退出, 强制终止</source>
        <translation>لم يخرج المحرك خلال 12 s، يجري قتله</translation>
    </message>
    <message>
        <source>这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束</source>
        <translation>لم ينتهِ هذا التسجيل من الكتابة بعد (لا يمكن قتله داخل العملية) — سينتهي من تلقاء نفسه بعد كتابة ترويسة DSF</translation>
    </message>
    <message>
        <source>录音进程异常退出 (崩溃/被终止)</source>
        <translation>خرجت عملية التسجيل على نحو غير طبيعي (انهيار/إنهاء)</translation>
    </message>
    <message>
        <source>录音保存: %1</source>
        <translation>تم حفظ التسجيل: ‎%1</translation>
    </message>
    <message>
        <source>录音已停止: %1 (按停止时写入的内容, 可直接播放)</source>
        <translation>توقف التسجيل: ‎%1 (المحتوى المكتوب حتى تلك اللحظة قابل للتشغيل كما هو)</translation>
    </message>
    <message>
        <source>录音失败, 退出码: %1</source>
        <translation>فشل التسجيل، رمز الخروج: %1</translation>
    </message>
    <message>
        <source>监听已停止</source>
        <translation>توقفت المراقبة</translation>
    </message>
    <message>
        <source>录音中已经在监听 — 先停止录音</source>
        <translation>المراقبة تعمل بالفعل أثناء التسجيل — أوقف التسجيل أولًا</translation>
    </message>
    <message>
        <source>监听不可用: 找不到引擎</source>
        <translation>المراقبة غير متاحة: لم يُعثر على المحرك</translation>
    </message>
    <message>
        <source>(默认)</source>
        <translation>(افتراضي)</translation>
    </message>
    <message>
        <source>开始监听(不录音): 采集 &apos;%1&apos; → 监听 &apos;%2&apos;%3</source>
        <translation>بدأت المراقبة (دون تسجيل): الالتقاط &apos;%1&apos; ← المراقبة &apos;%2&apos;%3</translation>
    </message>
    <message>
        <source> +伴奏</source>
        <translation> + المرافقة</translation>
    </message>
    <message>
        <source>监听起不来: %1</source>
        <translation>تعذّر بدء المراقبة: %1</translation>
    </message>
    <message>
        <source>停止监听</source>
        <translation>إيقاف المراقبة</translation>
    </message>
    <message>
        <source>DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加</source>
        <translation>يلتقط DSD المباشر تدفقًا أحادي البت — لا توجد عينات PCM، فلا مكان لتطبيق المؤثرات والمرافقة</translation>
    </message>
    <message>
        <source>效果参数下发失败: %1</source>
        <translation>لم تُقبل معلمات المؤثرات: %1</translation>
    </message>
    <message>
        <source>已下发效果参数(立刻生效): %1</source>
        <translation>أُرسلت معلمات المؤثرات (فورًا): %1</translation>
    </message>
    <message>
        <source>错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径</source>
        <translation>خطأ: يتطلب QARN_AI_RECTEST مسار إخراج ‎.dsf</translation>
    </message>
    <message>
        <source>均衡器: 段表全是 0 dB, 不添加 --eq</source>
        <translation>‏EQ: كل النطاقات 0 dB، لن يُضاف ‎--eq</translation>
    </message>
    <message>
        <source>注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); 需要 %1 Hz 采集请用 PCM 模式</source>
        <translation>ملاحظة: يلتقط تسجيل DSD دائمًا بالمعدل الأساسي لعائلة 44.1k/48k — سيُخفَّض %1 Hz إلى %2 Hz (معدل إخراج DSD لا يتغير)؛ استخدم وضع PCM إن احتجت إلى التقاط بمعدل %1 Hz</translation>
    </message>
    <message>
        <source>DSD 直录档: 伴奏不参与(录音是 1-bit 直通)</source>
        <translation>وضع DSD المباشر: لا تُستخدم المرافقة (التسجيل تمرير مباشر أحادي البت)</translation>
    </message>
    <message>
        <source>录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关</source>
        <translation>توقف التسجيل: ‎%1 (جاهز للتشغيل) — تستمر المراقبة؛ اضغط «إيقاف المراقبة» لإنهائها</translation>
    </message>
    <message>
        <source>Hz 带宽</source>
        <translation>عرض نطاق Hz</translation>
    </message>
    <message>
        <source>kHz 带宽</source>
        <translation>عرض نطاق kHz</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>أوكتافات</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>الميل</translation>
    </message>
    <message>
        <source>最多 %1 段 (引擎 DUDedeveduz 上限)</source>
        <translation>الحد الأقصى للنطاقات: %1 (حد المحرك DUDedeveduz)</translation>
    </message>
    <message>
        <source>转换进行中, 不能预览</source>
        <translation>لا يمكن المعاينة أثناء التحويل</translation>
    </message>
    <message>
        <source>请先添加文件</source>
        <translation>أضف ملفات أولًا</translation>
    </message>
    <message>
        <source>没有可预览的文件</source>
        <translation>لا يوجد ملف للمعاينة</translation>
    </message>
    <message>
        <source>AUTORUN 参数不完整</source>
        <translation>وسيط AUTORUN غير مكتمل</translation>
    </message>
    <message>
        <source>AUTORUN: %1 个输入 → %2</source>
        <translation>‏AUTORUN: عدد المدخلات %1 -&gt; %2</translation>
    </message>
    <message>
        <source>均衡器: %1 行无效 (需中心频率&gt;0) 已被跳过</source>
        <translation>المعادِل: تم تخطي صفوف غير صالحة: %1 (يجب أن يكون التردد المركزي &gt; 0)</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改参数</source>
        <translation>لا يمكن تعديل المعلمات أثناء التحويل</translation>
    </message>
    <message>
        <source>已加载母带预设: %1</source>
        <translation>تم تحميل إعداد الماسترينغ المسبق: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改文件列表</source>
        <translation>لا يمكن تعديل قائمة الملفات أثناء التحويل</translation>
    </message>
    <message>
        <source>从光盘/镜像添加音源</source>
        <translation>إضافة مصادر من قرص/صورة</translation>
    </message>
    <message>
        <source>光驱 /dev/sr0，或镜像 .iso / .bin / .cue</source>
        <translation>محرك أقراص مثل ‎/dev/sr0، أو صورة ‎.iso / ‎.bin / ‎.cue</translation>
    </message>
    <message>
        <source>光驱…</source>
        <translation>محرك الأقراص…</translation>
    </message>
    <message>
        <source>镜像…</source>
        <translation>صورة…</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>勾选要转成 DSD 的项（默认全选），确定后加入队列。</source>
        <translation>حدّد العناصر المراد تحويلها إلى DSD (كلها محددة افتراضيًا)؛ «موافق» يضيفها إلى قائمة الانتظار.</translation>
    </message>
    <message>
        <source>列出内容</source>
        <translation>سرد المحتويات</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>光驱</source>
        <translation>محرك الأقراص</translation>
    </message>
    <message>
        <source>设备路径</source>
        <translation>مسار الجهاز</translation>
    </message>
    <message>
        <source>选择镜像/镜像索引</source>
        <translation>اختيار صورة / ملف cue</translation>
    </message>
    <message>
        <source>光盘镜像 (*.iso *.bin *.img *.cue *.udf);;所有文件 (*)</source>
        <translation>صور الأقراص (*.iso *.bin *.img *.cue *.udf);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 关闭返回码=%1（1=OK、0=Cancel），列表 %2 项</source>
        <translation>مربع حوار القرص/الصورة: رمز الإغلاق=%1 (‎1=OK، 0=Cancel)، العناصر: %2</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 勾选 %1 项</source>
        <translation>مربع حوار القرص/الصورة: العناصر المحددة: %1</translation>
    </message>
    <message>
        <source>没有选中项</source>
        <translation>لم يُحدَّد شيء</translation>
    </message>
    <message>
        <source>一个都没勾选，队列保持不变。</source>
        <translation>لم يُحدَّد أي عنصر، وبقيت قائمة الانتظار دون تغيير.</translation>
    </message>
    <message>
        <source>光盘音源入列: 新增 %1 / 重复 %2 / 收到 %3（列表现有 %4）</source>
        <translation>إدراج مصادر القرص: أُضيف %1 / مكرر %2 / مُستلَم %3 (في القائمة الآن %4)</translation>
    </message>
    <message>
        <source>已添加 %1 个光盘音源</source>
        <translation>تمت إضافة مصادر قرص: %1</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复项</source>
        <translation>تم تخطي عناصر مكررة: %1</translation>
    </message>
    <message>
        <source>已添加 %1 个文件</source>
        <translation>تمت إضافة ملفات: %1</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复文件</source>
        <translation>تم تخطي ملفات مكررة: %1</translation>
    </message>
    <message>
        <source>镜像: %1</source>
        <translation>الصورة: %1</translation>
    </message>
    <message>
        <source>CD 第 %1 轨</source>
        <translation>مسار CD رقم %1</translation>
    </message>
    <message>
        <source>CD 整盘</source>
        <translation>‏CD (القرص كاملًا)</translation>
    </message>
    <message>
        <source>DVD-Audio 第 %1 轨</source>
        <translation>مسار DVD-Audio رقم %1</translation>
    </message>
    <message>
        <source>  ◇ 预设: %1</source>
        <translation>  ◇ إعداد مسبق: %1</translation>
    </message>
    <message>
        <source>选择输入文件</source>
        <translation>اختيار ملفات الإدخال</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;所有文件 (*)</source>
        <translation>ملفات صوتية (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>目录中没有音频文件</source>
        <translation>لا توجد ملفات صوتية في هذا المجلد</translation>
    </message>
    <message>
        <source>停止: 剩余 %1 个文件已跳过</source>
        <translation>توقف: تم تخطي الملفات المتبقية (%1)</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>تعذّرت قراءة الملف</translation>
    </message>
    <message>
        <source>不是 JSON 对象</source>
        <translation>ليس كائن JSON</translation>
    </message>
    <message>
        <source>逐轨预设《%1》</source>
        <translation>إعداد مسبق للمسار: %1</translation>
    </message>
    <message>
        <source>  预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>  يحتوي الإعداد المسبق على حقول لا يدعمها هذا الإصدار (%1) — تم تجاهلها</translation>
    </message>
    <message>
        <source>✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)</source>
        <translation>✗ تعذّر قراءة الإعداد المسبق للمسار؛ يستخدم هذا الملف المعلمات الحالية بدلًا منه: %1 (%2)</translation>
    </message>
    <message>
        <source>✗ 输出文件就是输入文件本身, 不转换: %1</source>
        <translation>✗ ملف الإخراج هو ملف الإدخال نفسه، لم يُحوَّل: %1</translation>
    </message>
    <message>
        <source>✗ 无法创建输出目录: %1</source>
        <translation>✗ تعذّر إنشاء مجلد الإخراج: ‎%1</translation>
    </message>
    <message>
        <source>━━━ 转换 %1</source>
        <translation>━━━ تحويل %1</translation>
    </message>
    <message>
        <source>输出会覆盖队列中的输入文件: %1, 改写到 %2</source>
        <translation>كان الإخراج سيستبدل ملف إدخال في قائمة الانتظار: %1، فكُتب إلى %2 بدلًا منه</translation>
    </message>
    <message>
        <source>输出重名: %1 已被本批次的另一个文件占用, 改写到 %2</source>
        <translation>اسم إخراج مكرر: %1 محجوز لملف آخر في هذه الدفعة، فكُتب إلى %2 بدلًا منه</translation>
    </message>
    <message>
        <source>[DLL 进程内] 参数: %1</source>
        <translation>‏[DLL داخل العملية] الوسائط: %1</translation>
    </message>
    <message>
        <source>执行: %1 %2</source>
        <translation>تشغيل: ‎%1 %2</translation>
    </message>
    <message>
        <source>转换会话: %1</source>
        <translation>جلسة التحويل: %1</translation>
    </message>
    <message>
        <source>子进程(起 CLI)</source>
        <translation>عملية فرعية (تشغّل CLI)</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 — %1</source>
        <translation>خطأ: تعذّر بدء المحرك — %1</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (未完成的文件已删除)</source>
        <translation>■ توقف (أُنهيت العملية قسرًا): %1 (حُذف الملف غير المكتمل)</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)</source>
        <translation>■ توقف (أُنهيت العملية قسرًا): %1 (أُبقي الملف، وقد يكون غير مكتمل)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (未完成的文件已删除)</source>
        <translation>■ توقف: %1 (حُذف الملف غير المكتمل)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (文件保留, 可能不完整)</source>
        <translation>■ توقف: %1 (أُبقي الملف، وقد يكون غير مكتمل)</translation>
    </message>
    <message>
        <source>✓ %1 完成</source>
        <translation>✓ اكتمل %1</translation>
    </message>
    <message>
        <source>✗ 退出码: %1</source>
        <translation>✗ رمز الخروج: %1</translation>
    </message>
    <message>
        <source>✗ %1 异常退出 (崩溃/被终止)</source>
        <translation>✗ خرج %1 على نحو غير طبيعي (انهيار/إنهاء)</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败</source>
        <translation>
انتهى: %1 OK، فشل %2</translation>
    </message>
    <message>
        <source>
全部完成: %1 OK</source>
        <translation>
اكتمل الكل: %1 OK</translation>
    </message>
    <message>
        <source>转换已停止</source>
        <translation>توقف التحويل</translation>
    </message>
    <message>
        <source>转换 %1 个文件</source>
        <translation>تم تحويل ملفات: %1</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败</source>
        <translation>تم تحويل ملفات: %1، فشل منها: %2</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>اكتمل التحويل</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>فتح مجلد الإخراج</translation>
    </message>
    <message>
        <source>转换中</source>
        <translation>مشغول</translation>
    </message>
    <message>
        <source>已有转换任务正在进行中, 请等待完成。</source>
        <translation>توجد مهمة تحويل جارية بالفعل، يرجى الانتظار.</translation>
    </message>
    <message>
        <source>需要外部解码库</source>
        <translation>مطلوب مكتبة فك ترميز خارجية</translation>
    </message>
    <message>
        <source>这些文件本端不解码，需要外部解码库才能转换：
  %1

请先在上面「外部解码库」选择用户自备的动态库（%2）。
没有它，引擎会以「本端不支持该容器」退出（退出码 -55），不会产生输出。</source>
        <translation>لا تُفك هذه الملفات هنا، وتحتاج إلى مكتبة فك ترميز خارجية لتحويلها:
  %1

اختر أولًا مكتبتك المشتركة (%2) ضمن «مكتبة فك ترميز خارجية» أعلاه.
وبدونها يخرج المحرك برسالة «الحاوية غير مدعومة هنا» (رمز الخروج -55) ولا ينتج أي مخرج.</translation>
    </message>
    <message>
        <source>外部解码库的路径不存在：
  %1

请重新选择。</source>
        <translation>مسار مكتبة فك الترميز الخارجية غير موجود:
  %1

يرجى اختيارها مرة أخرى.</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>تنسيق الإخراج</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM) 的输出必须是 .wav 或 .flac</source>
        <translation>يجب أن يكون إخراج الوضع العكسي (PDM2PCM) بصيغة ‎.wav أو ‎.flac</translation>
    </message>
    <message>
        <source>DXD 输出只支持 .wav / .w64 / .flac (引擎按扩展名认容器)</source>
        <translation>لا يدعم إخراج DXD إلا ‎.wav / ‎.w64 / ‎.flac (يحدد المحرك الحاوية حسب الامتداد)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>错误: DST 压缩仅支持 DFF 格式输出
请把输出格式/扩展名改为 .dff 或禁用 DST 压缩</source>
        <translation>خطأ: لا يدعم ضغط DST إلا إخراج DFF
غيّر تنسيق/امتداد الإخراج إلى ‎.dff أو عطّل ضغط DST</translation>
    </message>
    <message>
        <source>输出文件必须是 .dsf 或 .dff 格式</source>
        <translation>يجب أن يكون ملف الإخراج بصيغة ‎.dsf أو ‎.dff</translation>
    </message>
    <message>
        <source>元数据</source>
        <translation>البيانات الوصفية</translation>
    </message>
    <message>
        <source>输出 .dff 必须填「艺术家」和「标题」两个值
(它们是 DFF 的 COMT 标签; 必填项, 不填不开始转换)</source>
        <translation>يتطلب إخراج ‎.dff قيمتي «الفنان» و«العنوان» كلتيهما
(فهما وسما COMT في DFF؛ إلزاميان، ولا يبدأ التحويل بدونهما)</translation>
    </message>
    <message>
        <source>Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)</source>
        <translation>يجب أن يكون عدد Taps زوجيًا ولا يقل عن 512 (0 = افتراضي المحرك)</translation>
    </message>
    <message>
        <source>过渡带</source>
        <translation>نطاق الانتقال</translation>
    </message>
    <message>
        <source>阻带截止必须大于通带截止 (否则过渡带为零/负, 引擎会拒绝)</source>
        <translation>يجب أن يكون قطع نطاق الإيقاف أكبر من قطع نطاق التمرير (وإلا يصبح نطاق الانتقال صفرًا أو سالبًا ويرفضه المحرك).</translation>
    </message>
    <message>
        <source>输入文件</source>
        <translation>ملفات الإدخال</translation>
    </message>
    <message>
        <source>请选择输入文件</source>
        <translation>يرجى اختيار ملفات الإدخال</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>无法创建输出目录:
%1</source>
        <translation>تعذّر إنشاء مجلد الإخراج:
%1</translation>
    </message>
    <message>
        <source>输出文件</source>
        <translation>ملف الإخراج</translation>
    </message>
    <message>
        <source>请选择输出文件</source>
        <translation>يرجى اختيار ملف إخراج</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「PDF 报告」开关</source>
        <translation>لا يعمل تحليل أرضية الضجيج إلا مع تحديد تقرير PDF
يرجى تشغيل مفتاح «تقرير PDF»</translation>
    </message>
    <message>
        <source>启用了均衡器但没有有效频段
请添加至少一个频段 (中心频率 &gt; 0), 或禁用均衡器</source>
        <translation>المعادِل مفعّل لكن ليس فيه نطاق صالح
أضف نطاقًا واحدًا على الأقل (التردد المركزي &gt; 0)، أو عطّل المعادِل</translation>
    </message>
    <message>
        <source>引擎缺失</source>
        <translation>المحرك مفقود</translation>
    </message>
    <message>
        <source>未找到 QarnEngine。请将其放在程序同目录、或加入 PATH,
也可设置环境变量 QARN_ENGINE_BIN 指向其完整路径。</source>
        <translation>لم يُعثر على QarnEngine. ضعه بجوار هذا البرنامج أو أضفه إلى PATH،
أو عيّن متغير البيئة QARN_ENGINE_BIN إلى مساره الكامل.</translation>
    </message>
    <message>
        <source>引擎日志: %1</source>
        <translation>سجل المحرك: ‎%1</translation>
    </message>
    <message>
        <source>(交给引擎默认)</source>
        <translation>(متروك لافتراضي المحرك)</translation>
    </message>
    <message>
        <source>待转换文件: %1 个</source>
        <translation>ملفات للتحويل: %1</translation>
    </message>
    <message>
        <source>输出目录: %1 (命名模板: %2, 格式: %3)</source>
        <translation>مجلد الإخراج: ‎%1 (قالب التسمية: %2، التنسيق: %3)</translation>
    </message>
    <message>
        <source>当前没有运行的进程</source>
        <translation>لا توجد عملية قيد التشغيل</translation>
    </message>
    <message>
        <source>正在停止转换进程…</source>
        <translation>جارٍ إيقاف عملية التحويل…</translation>
    </message>
    <message>
        <source>终止当前转换进程…</source>
        <translation>جارٍ إنهاء عملية التحويل الحالية…</translation>
    </message>
    <message>
        <source>正在通知引擎停止…</source>
        <translation>جارٍ إبلاغ المحرك بالتوقف…</translation>
    </message>
    <message>
        <source>引擎 2 秒内没有确认停止 —— 仍在收尾(可再点一次, 或关闭程序)。</source>
        <translation>لم يؤكد المحرك التوقف خلال 2 s -- ما زال ينهي عمله (انقر مرة أخرى، أو أغلق البرنامج).</translation>
    </message>
    <message>
        <source>预设管理器</source>
        <translation>مدير الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>预设为 JSON 文件 (与 GTK 版同目录同键名, 可互读)
写入目录: %1</source>
        <translation>الإعدادات المسبقة ملفات JSON (بنفس المجلد وأسماء المفاتيح في إصدار GTK، ويقرأ كلٌّ منهما ملفات الآخر)
مجلد الكتابة: ‎%1</translation>
    </message>
    <message>
        <source>加载选中</source>
        <translation>تحميل المحدد</translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation>حذف المحدد</translation>
    </message>
    <message>
        <source>保存当前为…</source>
        <translation>حفظ الحالي باسم…</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>إعداد مسبق</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>تعذّرت القراءة: %1</translation>
    </message>
    <message>
        <source>预设文件解析失败: %1</source>
        <translation>فشل تحليل ملف الإعداد المسبق: %1</translation>
    </message>
    <message>
        <source>已加载预设: %1</source>
        <translation>تم تحميل الإعداد المسبق: %1</translation>
    </message>
    <message>
        <source>预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>يحتوي الإعداد المسبق على حقول لا يدعمها هذا الإصدار (%1)، وقد تم تجاهلها</translation>
    </message>
    <message>
        <source>删除预设</source>
        <translation>حذف الإعداد المسبق</translation>
    </message>
    <message>
        <source>确定删除预设 %1 ?</source>
        <translation>هل تريد حذف الإعداد المسبق %1؟</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>فشل الحذف: %1</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>预设名称:</source>
        <translation>اسم الإعداد المسبق:</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>فشل الحفظ: %1</translation>
    </message>
    <message>
        <source>预设 %1 已存在, 覆盖?</source>
        <translation>الإعداد المسبق %1 موجود بالفعل، هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>已保存预设: %1</source>
        <translation>تم حفظ الإعداد المسبق: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改预设</source>
        <translation>لا يمكن تعديل الإعدادات المسبقة أثناء التحويل</translation>
    </message>
    <message>
        <source>转换进行中, 不能改逐轨预设。</source>
        <translation>التحويل جارٍ — لا يمكن تغيير الإعدادات المسبقة لكل مسار الآن.</translation>
    </message>
    <message>
        <source>请先添加输入文件</source>
        <translation>أضف ملفات إدخال أولًا</translation>
    </message>
    <message>
        <source>逐轨预设 (每个文件可各用一套)</source>
        <translation>إعدادات مسبقة لكل مسار (إعداد مسبق لكل ملف)</translation>
    </message>
    <message>
        <source>每行给一个文件挑一套预设; 「(用当前参数)」= 跟随主面板。
预设只换编码/DSP 参数 —— 输出目录/输出格式与标签仍按主面板。</source>
        <translation>يختار كل صف إعدادًا مسبقًا لملف واحد؛ «(استخدام المعلمات الحالية)» = اتباع اللوحة الرئيسية.
لا يغيّر الإعداد المسبق إلا معلمات الترميز‎/DSP — أما مجلد/تنسيق الإخراج والوسوم فتبقى من اللوحة الرئيسية.</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>(用当前参数)</source>
        <translation>(استخدام المعلمات الحالية)</translation>
    </message>
    <message>
        <source>(预设目录里没有预设 —— 先在上面「母带预设」里保存一套)</source>
        <translation>(لا توجد إعدادات مسبقة في المجلد — احفظ واحدًا أولًا في «الماسترينغ» أعلاه)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>逐轨预设: 已全部改回「用当前参数」</source>
        <translation>إعدادات مسبقة لكل مسار: أُعيد الجميع إلى «استخدام المعلمات الحالية»</translation>
    </message>
    <message>
        <source>逐轨预设: %1 个文件各用一套</source>
        <translation>إعدادات مسبقة لكل مسار: ملفات لها إعداد خاص: %1</translation>
    </message>
    <message>
        <source>名称不能包含 / 或 \</source>
        <translation>لا يمكن أن يحتوي الاسم على / أو \</translation>
    </message>
    <message>
        <source>名称不能是 . 或 ..</source>
        <translation>لا يمكن أن يكون الاسم . أو ..</translation>
    </message>
    <message>
        <source> …(此行过长, 已截去 %1 个字符)</source>
        <translation> … (السطر طويل جدًا، حُذف %1 حرفًا)</translation>
    </message>
    <message>
        <source>预设有 %1 个均衡频段, 只取前 %2 个 (引擎上限)</source>
        <translation>يحتوي الإعداد المسبق على %1 نطاقًا للمعادل؛ تُستخدم أول %2 فقط (حد المحرك)</translation>
    </message>
    <message>
        <source>不读取预设: %1
%2</source>
        <translation>لم يُقرأ الإعداد المسبق: %1
%2</translation>
    </message>
    <message>
        <source>文件过大 (%1 MiB, 上限 %2 MiB)</source>
        <translation>الملف كبير جدًا (%1 MiB، الحد %2 MiB)</translation>
    </message>
    <message>
        <source>切换界面语言会重启程序，正在进行的转换、播放或录音会被停止。
现在切换并重启吗？</source>
        <translation>تبديل لغة الواجهة يعيد تشغيل البرنامج، وسيتوقف التحويل أو التشغيل أو التسجيل الجاري.
هل تريد التبديل وإعادة التشغيل الآن؟</translation>
    </message>
    <message>
        <source>停止并重启</source>
        <translation>إيقاف وإعادة التشغيل</translation>
    </message>
    <message>
        <source>程序关闭: 停止正在进行的转换</source>
        <translation>إغلاق البرنامج: إيقاف التحويل الجاري</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但没有写出输出文件: %1</source>
        <translation>✗ أبلغ المحرك عن النجاح لكنه لم يكتب ملف الإخراج: %1</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但输出文件是空的: %1</source>
        <translation>✗ أبلغ المحرك عن النجاح لكن ملف الإخراج فارغ: %1</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败, %3 已停止</source>
        <translation>
انتهى: %1 OK، فشل %2، توقف %3</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 已停止</source>
        <translation>
انتهى: %1 OK، توقف %2</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败, %3 个已停止</source>
        <translation>تم تحويل ملفات: %1، فشل منها: %2، وتوقف: %3</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个已停止</source>
        <translation>تم تحويل ملفات: %1، وتوقف: %2</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>预览: %1</source>
        <translation>معاينة: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>%1 — %2 Hz / %3 ch, 预览 %4 s (上限 30 s)</source>
        <translation>‏%1 — %2 Hz / %3 ch، معاينة %4 s (الحد الأقصى 30 s)</translation>
    </message>
    <message>
        <source>该格式 (%1) 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)</source>
        <translation>معاينة هذا التنسيق (%1) لاحقًا — WAV فقط حاليًا (فك ترميز DSD مرحلة لاحقة)</translation>
    </message>
    <message>
        <source>解码失败: %1</source>
        <translation>فشل فك الترميز: %1</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>الموجة</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>الطيف</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>光盘/镜像的内容列表过长</source>
        <translation>قائمة محتويات القرص/الصورة طويلة جدًا</translation>
    </message>
    <message>
        <source>这张盘/镜像里没有可转的音频</source>
        <translation>لا يوجد صوت قابل للتحويل في هذا القرص/الصورة</translation>
    </message>
</context>
<context>
    <name>ReferencesGui</name>
    <message>
        <source>参考标准</source>
        <translation>المعايير المرجعية</translation>
    </message>
    <message>
        <source>参考标准…</source>
        <translation>المعايير المرجعية…</translation>
    </message>
    <message>
        <source>产品参照的公开标准与文献</source>
        <translation>المعايير والمراجع العامة التي يستند إليها هذا المنتج</translation>
    </message>
</context>
<context>
    <name>ThirdPartyGui</name>
    <message>
        <source>源码许可</source>
        <translation>تراخيص المصدر</translation>
    </message>
</context>
<context>
    <name>UiLangRow</name>
    <message>
        <source>语言</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>اتباع النظام</translation>
    </message>
    <message>
        <source>界面语言。切换后程序会重启一次以便整套界面换语言。</source>
        <translation>لغة الواجهة. يُعاد تشغيل البرنامج مرة واحدة بعد التغيير لتتبدل لغة الواجهة كلها.</translation>
    </message>
    <message>
        <source>界面语言已切换，程序将自动重启一次以生效。</source>
        <translation>تم تغيير لغة الواجهة؛ سيُعاد تشغيل البرنامج مرة واحدة تلقائيًا لتطبيقها.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>无法获取更新清单: %1</source>
        <translation>تعذّر جلب بيان التحديث: %1</translation>
    </message>
    <message>
        <source>更新清单格式不对 (%1)</source>
        <translation>بيان التحديث مشوّه (%1)</translation>
    </message>
    <message>
        <source>更新清单里没有版本号</source>
        <translation>بيان التحديث بلا رقم إصدار</translation>
    </message>
    <message>
        <source>清单里没有适用于本机 (%1) 的更新载荷</source>
        <translation>لا يحتوي البيان على حمولة تحديث لهذا الجهاز (%1)</translation>
    </message>
    <message>
        <source>清单里既没有覆盖载荷也没有安装包</source>
        <translation>لا يحتوي البيان على حمولة تراكب ولا على برنامج تثبيت</translation>
    </message>
    <message>
        <source>下载失败: %1</source>
        <translation>فشل التنزيل: %1</translation>
    </message>
    <message>
        <source>无法写入临时文件: %1</source>
        <translation>تتعذّر كتابة الملف المؤقت: %1</translation>
    </message>
    <message>
        <source>无法读取下载的文件: %1</source>
        <translation>تتعذّر قراءة الملف المنزَّل: %1</translation>
    </message>
    <message>
        <source>计算校验和失败: %1</source>
        <translation>فشل حساب المجموع الاختباري: %1</translation>
    </message>
    <message>
        <source>校验和不匹配, 已丢弃 (期望 %1, 实际 %2)</source>
        <translation>المجموع الاختباري غير مطابق، تم تجاهل الملف (المتوقع %1، الفعلي %2)</translation>
    </message>
    <message>
        <source>下载文件大小不符 (期望 %1 字节, 实际 %2)</source>
        <translation>حجم الملف المنزَّل خاطئ (المتوقع %1 بايت، الفعلي %2)</translation>
    </message>
    <message>
        <source>覆盖载荷不可用 (%1)，改用安装包</source>
        <translation>حمولة التراكب غير صالحة (%1)؛ يُستخدم برنامج التثبيت بدلًا منها</translation>
    </message>
    <message>
        <source>没有可用的更新载荷</source>
        <translation>لا توجد حمولة تحديث صالحة</translation>
    </message>
    <message>
        <source>无法写更新脚本: %1</source>
        <translation>تتعذّر كتابة نص التحديث البرمجي: %1</translation>
    </message>
    <message>
        <source>提权启动更新失败 (错误码 %1)。载荷已下载并校验通过, 可手动更新:</source>
        <translation>فشل بدء التحديث بصلاحيات مرتفعة (رمز الخطأ %1). الحمولة منزّلة وتم التحقق منها؛ يمكنك التحديث يدويًا:</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。</source>
        <translation>تم تنزيل التحديث والتحقق منه. سيخرج البرنامج ثم يُعاد تشغيله تلقائيًا بعد أن يُكمل النظام التحديث.</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。

更新需要管理员权限：如果系统弹出&quot;用户账户控制&quot;窗口，请点&quot;是&quot;。
程序现在退出，更新完成后会自动重新启动。</source>
        <translation>تم تنزيل التحديث والتحقق منه.

يتطلب التحديث صلاحيات المسؤول: إن أظهر النظام نافذة «التحكم في حساب المستخدم»، فانقر «نعم».
سيخرج البرنامج الآن ويُعاد تشغيله تلقائيًا عند اكتمال التحديث.</translation>
    </message>
    <message>
        <source>没有配置更新地址</source>
        <translation>لم يُضبط عنوان للتحديث</translation>
    </message>
    <message>
        <source>只接受 HTTPS 地址</source>
        <translation>لا تُقبل إلا عناوين HTTPS</translation>
    </message>
    <message>
        <source>重定向到不安全的地址, 已拒绝</source>
        <translation>رُفضت إعادة توجيه إلى عنوان غير آمن</translation>
    </message>
    <message>
        <source>更新清单太大 (超过 %1 字节)</source>
        <translation>بيان التحديث كبير جدًا (أكثر من %1 بايت)</translation>
    </message>
    <message>
        <source>找不到更新脚本需要的程序: %1。载荷已下载并校验通过, 可手动更新:</source>
        <translation>يحتاج برنامج التحديث النصي إلى برامج غير مثبتة: %1. الحمولة منزّلة وتم التحقق منها؛ يمكنك التحديث يدويًا:</translation>
    </message>
    <message>
        <source>服务器在 %1 秒内没有响应</source>
        <translation>لم يستجب الخادم خلال %1 ث</translation>
    </message>
</context>
<context>
    <name>UpdateUi</name>
    <message>
        <source>检查更新</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>已是最新版本 (%1)。服务器上的最新版本为 %2。</source>
        <translation>لديك أحدث إصدار (%1). أحدث إصدار على الخادم هو %2.</translation>
    </message>
    <message>
        <source>检查更新失败：</source>
        <translation>فشل التحقق من التحديثات:</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>جارٍ تنزيل التحديث…</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>تنزيل التحديث</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>程序现在退出。</source>
        <translation>سيخرج البرنامج الآن.</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>فشل التحديث</translation>
    </message>
    <message>
        <source>发现新版本 %1（当前 %2）。</source>
        <translation>عُثر على إصدار جديد %1 (الحالي %2).</translation>
    </message>
    <message>
        <source>发布日期：%1</source>
        <translation>تاريخ الإصدار: %1</translation>
    </message>
    <message>
        <source>更新说明：%1</source>
        <translation>ملاحظات الإصدار: %1</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>下载并更新</source>
        <translation>تنزيل وتحديث</translation>
    </message>
    <message>
        <source>打开下载页</source>
        <translation>فتح صفحة التنزيل</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>جارٍ التحقق من التحديثات…</translation>
    </message>
</context>
</TS>
