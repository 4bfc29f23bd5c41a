<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
    <name>BridgeWindow</name>
    <message>
        <source>写自启动项失败(权限?)</source>
        <translation>فشلت كتابة مُدخل التشغيل التلقائي (الصلاحيات؟)</translation>
    </message>
    <message>
        <source>写注册表失败(权限?)</source>
        <translation>فشلت الكتابة في السجل (Registry) (الصلاحيات؟)</translation>
    </message>
    <message>
        <source>QARN 输出桥 · 接收端（输出机）</source>
        <translation>جسر الإخراج QARN · المستقبِل (جهاز الإخراج)</translation>
    </message>
    <message>
        <source>QARN 输出桥</source>
        <translation>جسر الإخراج QARN</translation>
    </message>
    <message>
        <source>接收端 · 输出机</source>
        <translation>المستقبِل · جهاز الإخراج</translation>
    </message>
    <message>
        <source>最小化（关窗口 = 收起到托盘）</source>
        <translation>تصغير (إغلاق النافذة يُبقيه في علبة النظام)</translation>
    </message>
    <message>
        <source>收到托盘（托盘右键可退出）</source>
        <translation>مخفي في علبة النظام (انقر بزر الفأرة الأيمن على الأيقونة للخروج)</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>منفذ الاستماع</translation>
    </message>
    <message>
        <source>本机地址</source>
        <translation>العنوان المحلي</translation>
    </message>
    <message>
        <source>抖动缓冲</source>
        <translation>مخزن الارتجاف</translation>
    </message>
    <message>
        <source>自动（平台默认）</source>
        <translation>تلقائي (افتراضي المنصة)</translation>
    </message>
    <message>
        <source>ASIO（Windows，需装驱动）</source>
        <translation>‏ASIO (Windows، يتطلب برنامج تشغيل)</translation>
    </message>
    <message>
        <source>后端</source>
        <translation>الواجهة الخلفية</translation>
    </message>
    <message>
        <source>独占（直出）</source>
        <translation>حصري (مباشر)</translation>
    </message>
    <message>
        <source>自动（源位深，不行降 16）</source>
        <translation>تلقائي (عمق المصدر، وإلا 16 بت)</translation>
    </message>
    <message>
        <source>输出位深</source>
        <translation>عمق بت الإخراج</translation>
    </message>
    <message>
        <source>界面语言（与播放器/打包器共用同一个设置）; 改完重启输出桥生效。</source>
        <translation>لغة الواجهة (مشتركة مع المشغّل/أداة التحزيم)؛ أعد تشغيل الجسر لتطبيقها.</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>البدء مع النظام</translation>
    </message>
    <message>
        <source>启动后自动开始接收</source>
        <translation>بدء الاستقبال عند التشغيل</translation>
    </message>
    <message>
        <source>使用系统托盘（关窗口时收起到托盘）</source>
        <translation>استخدام علبة النظام (إغلاق النافذة يخفيها في العلبة)</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>تحديث الأجهزة</translation>
    </message>
    <message>
        <source>汇聚设备</source>
        <translation>جهاز الإخراج</translation>
    </message>
    <message>
        <source>未接收</source>
        <translation>لا يستقبل</translation>
    </message>
    <message>
        <source>房间名</source>
        <translation>اسم الغرفة</translation>
    </message>
    <message>
        <source>例如：客厅-DAC（留空 = 本机计算机名）</source>
        <translation>مثلًا: DAC غرفة المعيشة (فارغ = اسم الحاسوب)</translation>
    </message>
    <message>
        <source>开始接收</source>
        <translation>بدء الاستقبال</translation>
    </message>
    <message>
        <source>停止接收</source>
        <translation>إيقاف الاستقبال</translation>
    </message>
    <message>
        <source>高级设置 ▾</source>
        <translation>متقدم ▾</translation>
    </message>
    <message>
        <source>改用 WASAPI</source>
        <translation>التبديل إلى WASAPI</translation>
    </message>
    <message>
        <source>换一个端口</source>
        <translation>استخدام منفذ آخر</translation>
    </message>
    <message>
        <source>改用共享通道</source>
        <translation>التبديل إلى المشترك</translation>
    </message>
    <message>
        <source>换设备</source>
        <translation>تغيير الجهاز</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>会话 / 格式</source>
        <translation>الجلسة / التنسيق</translation>
    </message>
    <message>
        <source>设备实际容器</source>
        <translation>الحاوية الفعلية للجهاز</translation>
    </message>
    <message>
        <source>接收 / 播出（帧）</source>
        <translation>المستلَم / المشغَّل (إطارات)</translation>
    </message>
    <message>
        <source>丢帧 / 溢出 / 欠载</source>
        <translation>مُسقَط / فائض / نقص</translation>
    </message>
    <message>
        <source>时钟修正</source>
        <translation>تصحيح الساعة</translation>
    </message>
    <message>
        <source>（尚未打开）</source>
        <translation>(لم يُفتح بعد)</translation>
    </message>
    <message>
        <source>高级设置 ▴</source>
        <translation>متقدم ▴</translation>
    </message>
    <message>
        <source>[界面] 语言已保存: %1 —— 重启输出桥后生效</source>
        <translation>[الواجهة] حُفظت اللغة: %1 -- أعد تشغيل الجسر لتطبيقها</translation>
    </message>
    <message>
        <source>语言已保存，重启输出桥后生效。</source>
        <translation>حُفظت اللغة. أعد تشغيل جسر الإخراج لتطبيقها.</translation>
    </message>
    <message>
        <source>%1    （在运算机上填：%2:%3）</source>
        <translation>‎%1    (في جهاز المعالجة: %2:%3)</translation>
    </message>
    <message>
        <source>无设备（只测通路，不出声）</source>
        <translation>بلا جهاز (اختبار المسار فقط، صامت)</translation>
    </message>
    <message>
        <source>[界面] 设备探测没有返回内容（库内 probe 失败或被拒）</source>
        <translation>[الواجهة] لم يُرجع فحص الأجهزة شيئًا (فشل الفحص داخل العملية أو رُفض)</translation>
    </message>
    <message>
        <source>[界面] ASIO 驱动 %1 个（来自 -list-asio；没有就是这台机器没装 ASIO）</source>
        <translation>[الواجهة] برامج تشغيل ASIO: %1 (من ‎-list-asio؛ لا شيء يعني أن ASIO غير مثبت)</translation>
    </message>
    <message>
        <source>[界面] 设备 %1 台（库内只读探测 %2）</source>
        <translation>[الواجهة] الأجهزة: %1 (فحص للقراءة فقط داخل العملية ‎%2)</translation>
    </message>
    <message>
        <source>[界面] 重新开始接收(设备沿用上一次打开的, 不重开)</source>
        <translation>[الواجهة] أُعيد بدء الاستقبال (مع إبقاء الجهاز المفتوح سابقًا)</translation>
    </message>
    <message>
        <source>[界面] 重新开始失败, 改为重新建立一次</source>
        <translation>[الواجهة] فشلت إعادة البدء، يجري إنشاء المستقبِل من جديد</translation>
    </message>
    <message>
        <source>启动失败（看日志）</source>
        <translation>فشل البدء (راجع السجل)</translation>
    </message>
    <message>
        <source>正在接收</source>
        <translation>يستقبل</translation>
    </message>
    <message>
        <source>[界面] 局域网广播起不来(UDP 7401 绑定失败或被占用) —— 播放器「扫描局域网」将找不到这台, 只能手填地址</source>
        <translation>[الواجهة] تعذّر بدء إعلانات الشبكة المحلية (تعذّر ربط ⁦UDP 7401⁩ أو أنه محجوز) -- لن يعثر «فحص الشبكة المحلية» في المشغّل على هذا الجهاز؛ أدخل عنوانه يدويًا</translation>
    </message>
    <message>
        <source>[界面] 已停止（设备保持打开，再点开始可秒接）</source>
        <translation>[الواجهة] توقف (أُبقي الجهاز مفتوحًا، والضغط على البدء يعيد الاتصال فورًا)</translation>
    </message>
    <message>
        <source>ASIO 驱动打不开（这台机器上没装好或初始化失败）。改用 WASAPI 现在就能出声；要 ASIO 请先装 ASIO4ALL 或修好驱动。</source>
        <translation>تعذّر فتح برنامج تشغيل ASIO (غير مثبت جيدًا، أو فشلت تهيئته على هذا الجهاز). التبديل إلى WASAPI يعطي صوتًا الآن؛ ولاستخدام ASIO ثبّت ASIO4ALL أو أصلح برنامج التشغيل.</translation>
    </message>
    <message>
        <source>这台设备不支持独占（蓝牙/系统混音端点都是这样）。改用共享通道可以立即出声。</source>
        <translation>هذا الجهاز لا يدعم الوضع الحصري (هكذا تتصرف نقاط Bluetooth وخلّاط النظام). التبديل إلى المشترك يعمل فورًا.</translation>
    </message>
    <message>
        <source>输出设备打不开：换一台设备，或先确认它没被别的程序占着。</source>
        <translation>تعذّر فتح جهاز الإخراج: اختر جهازًا آخر، أو تأكد من أن أي برنامج آخر لا يحتجزه.</translation>
    </message>
    <message>
        <source>端口被占用：另一个 Farlink 或别的程序占着它。换一个端口即可继续。</source>
        <translation>المنفذ مستخدم: يحتجزه Farlink آخر أو برنامج آخر. اختر منفذًا آخر للمتابعة.</translation>
    </message>
    <message>
        <source>&#x3000;—— 独占不可用(蓝牙/系统混音端点), 已走共享通道</source>
        <translation> — الوضع الحصري غير متاح (نقطة Bluetooth/خلّاط النظام)، يُستخدم الوضع المشترك</translation>
    </message>
    <message>
        <source>设备：%1</source>
        <translation>الجهاز: %1</translation>
    </message>
    <message>
        <source>运算机：%1</source>
        <translation>جهاز المعالجة: %1</translation>
    </message>
    <message>
        <source>等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」</source>
        <translation>في انتظار اتصال جهاز المعالجة… عليه: جهاز الإخراج ← «جسر الإخراج» ← اختر «%1»</translation>
    </message>
    <message>
        <source>正在接收 · %1</source>
        <translation>يستقبل · %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（输出机）</source>
        <translation>جسر الإخراج QARN (جهاز الإخراج)</translation>
    </message>
    <message>
        <source>显示窗口</source>
        <translation>إظهار النافذة</translation>
    </message>
    <message>
        <source>接收中</source>
        <translation>يستقبل</translation>
    </message>
    <message>
        <source>[界面] 已开启：启动后自动开始接收</source>
        <translation>[الواجهة] مفعّل: بدء الاستقبال عند التشغيل</translation>
    </message>
    <message>
        <source>[界面] 已关闭：启动后自动开始接收</source>
        <translation>[الواجهة] معطّل: بدء الاستقبال عند التشغيل</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>[界面] 已启用系统托盘（关窗口=收起）</source>
        <translation>[الواجهة] تم تفعيل علبة النظام (إغلاق النافذة يخفيها فقط)</translation>
    </message>
    <message>
        <source>[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）</source>
        <translation>[الواجهة] تم تعطيل علبة النظام (إغلاق النافذة يُنهي البرنامج ويحرر الجهاز)</translation>
    </message>
    <message>
        <source>[界面] 开机自启动设置失败: %1</source>
        <translation>[الواجهة] فشل ضبط التشغيل التلقائي: %1</translation>
    </message>
    <message>
        <source>[界面] 已设置为开机自启动</source>
        <translation>[الواجهة] تم تفعيل التشغيل التلقائي</translation>
    </message>
    <message>
        <source>[界面] 已取消开机自启动</source>
        <translation>[الواجهة] تم تعطيل التشغيل التلقائي</translation>
    </message>
    <message>
        <source>已收起到托盘，仍在接收（右键托盘可退出）</source>
        <translation>مخفي في علبة النظام، وما زال يستقبل (انقر بزر الفأرة الأيمن على الأيقونة للخروج)</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 接收中 %1</source>
        <translation>جسر الإخراج QARN (المستقبِل) · يستقبل %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 未接收</source>
        <translation>جسر الإخراج QARN (المستقبِل) · لا يستقبل</translation>
    </message>
    <message>
        <source>[界面] 上次的输出设备「%1」现在不在列表里 —— 请重新选一台</source>
        <translation>[الواجهة] جهاز الإخراج السابق «%1» ليس في القائمة الآن -- يرجى اختيار جهاز من جديد</translation>
    </message>
    <message>
        <source>[界面] 已恢复上次设置 (端口 %1, 缓冲 %2 ms, 后端 %3, %4)</source>
        <translation>[الواجهة] استُعيدت الإعدادات السابقة (المنفذ %1، المخزن ⁦%2 ms⁩، الواجهة الخلفية %3، %4)</translation>
    </message>
    <message>
        <source>独占/直出</source>
        <translation>حصري / مباشر</translation>
    </message>
    <message>
        <source>共享通道</source>
        <translation>مشترك</translation>
    </message>
    <message>
        <source>[界面] 接收端日志太多, 有 %1 行没有显示</source>
        <translation>[الواجهة] سطور سجل المستقبِل كثيرة جدًا: لم يُعرض %1 سطرًا</translation>
    </message>
    <message>
        <source>已有别的程序的同名自启动项 %1, 没有改动它</source>
        <translation>يوجد مُدخل تشغيل تلقائي بالاسم نفسه (%1) يخص برنامجًا آخر؛ لم يُغيَّر</translation>
    </message>
</context>
</TS>
