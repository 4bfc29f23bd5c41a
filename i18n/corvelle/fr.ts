<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EngineSession</name>
    <message>
        <source>已有进程内任务在运行, 本任务改用子进程: %1</source>
        <translation>Une tâche en processus est déjà en cours&#xa0;; cette tâche utilise un processus enfant&#xa0;: %1</translation>
    </message>
    <message>
        <source>已有进程内任务在运行, 且找不到可用的子进程程序</source>
        <translation>Une tâche en processus est déjà en cours, et aucun programme pour un processus enfant n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>进程内会话起不来 (rc=%1)</source>
        <translation>la session en processus n&apos;a pas démarré (rc=%1)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(引擎没有返回内容)</source>
        <translation>(le moteur n&apos;a rien renvoyé)</translation>
    </message>
    <message>
        <source>正在取值… (库内直调, 不启动外部程序)
</source>
        <translation>Requête en cours… (en processus, sans programme externe)
</translation>
    </message>
    <message>
        <source>关于 / 诊断</source>
        <translation>À propos / diagnostic</translation>
    </message>
    <message>
        <source>进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>En processus (appelle directement qarn_engine_core, sans lancer QarnEngine.exe)</translation>
    </message>
    <message>
        <source>独立进程 (启动 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)</source>
        <translation>Processus séparé (lance QarnEngine.exe&#xa0;; choisi par QARN_GUI_INPROC=0)</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具
运行方式: %1
下面的查询都直接在库内完成, 不启动任何外部程序; 结果是异步回来的, 点完可以继续操作界面。</source>
        <translation>Corvelle — outil de conversion audio
Mode d&apos;exécution&#xa0;: %1
Les requêtes ci-dessous s&apos;exécutent dans le processus, sans lancer de programme externe&#xa0;; les résultats arrivent de façon asynchrone, vous pouvez continuer à utiliser la fenêtre.</translation>
    </message>
    <message>
        <source>点下面任一按钮看引擎的回答</source>
        <translation>Cliquez sur un bouton ci-dessous pour voir la réponse du moteur</translation>
    </message>
    <message>
        <source>引擎版本 (--version)</source>
        <translation>Version du moteur (--version)</translation>
    </message>
    <message>
        <source>列出音频设备 (--list-devices)</source>
        <translation>Lister les périphériques audio (--list-devices)</translation>
    </message>
    <message>
        <source>命令行帮助 (在线文档)</source>
        <translation>Aide de la ligne de commande (doc en ligne)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>── 引擎日志 (末尾 %1 行): %2 ──</source>
        <translation>── Journal du moteur (%1 dernières lignes)&#xa0;: %2 ──</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具</source>
        <translation>Corvelle — Outil de conversion audio</translation>
    </message>
    <message>
        <source>参数保存位置: %1</source>
        <translation>Fichier de paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>Cœur du moteur&#xa0;: en processus (appelle directement qarn_engine_core, sans lancer QarnEngine.exe)</translation>
    </message>
    <message>
        <source>找到 QarnEngine (音频转换引擎): %1</source>
        <translation>QarnEngine trouvé (moteur de conversion audio)&#xa0;: %1</translation>
    </message>
    <message>
        <source>警告: 未找到 QarnEngine — 转换功能不可用。请将其放在程序同目录、或加入 PATH。</source>
        <translation>Avertissement&#xa0;: QarnEngine introuvable — conversion indisponible. Placez-le à côté de ce programme ou ajoutez-le au PATH.</translation>
    </message>
    <message>
        <source>未找到 QarnEngine</source>
        <translation>QarnEngine introuvable</translation>
    </message>
    <message>
        <source>基本参数</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>均衡器</source>
        <translation>Égaliseur</translation>
    </message>
    <message>
        <source>空间与音调</source>
        <translation>Spatial &amp;&amp; tonalité</translation>
    </message>
    <message>
        <source>声道</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>添加文件…</source>
        <translation>Ajouter des fichiers…</translation>
    </message>
    <message>
        <source>添加目录…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>添加光盘/镜像…</source>
        <translation>Disque/image…</translation>
    </message>
    <message>
        <source>从音频 CD（光驱，或 .bin/.cue 镜像）或数据盘镜像（含 WAV/AIFF/FLAC 的 .iso）取音频
DSD 通路与普通文件完全相同（引擎用同样的读取器）</source>
        <translation>Extraire l&apos;audio d&apos;un CD audio (lecteur, ou image .bin/.cue) ou d&apos;une image de disque de données (.iso contenant WAV/AIFF/FLAC)
le traitement DSD est identique à celui des fichiers ordinaires (le moteur utilise les mêmes modules de lecture)</translation>
    </message>
    <message>
        <source>移除选中</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>波形/频谱预览…</source>
        <translation>Aperçu onde/spectre…</translation>
    </message>
    <message>
        <source>逐轨预设…</source>
        <translation>Préréglages par piste…</translation>
    </message>
    <message>
        <source>给队列里的每个文件单独指定预设
预设只改编码/DSP 参数；输出目录/格式和标签仍取自面板</source>
        <translation>Attribuer à chaque fichier de la file son propre préréglage
Un préréglage ne change que les paramètres d&apos;encodage/DSP&#xa0;; dossier/format de sortie et balises viennent toujours du panneau</translation>
    </message>
    <message>
        <source>0 个文件</source>
        <translation>0 fichier</translation>
    </message>
    <message>
        <source>支持拖入音频文件或文件夹</source>
        <translation>Glissez ici des fichiers audio ou des dossiers</translation>
    </message>
    <message>
        <source>输出文件:</source>
        <translation>Fichier de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>输出 .dsf / .dff 文件</source>
        <translation>Fichier .dsf / .dff de sortie</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>外部解码库:</source>
        <translation>Décodeur externe&#xa0;:</translation>
    </message>
    <message>
        <source>未设置（m4a/AAC/MP3/DTS/APE 需要它才能转换；%1）</source>
        <translation>Non défini (m4a/AAC/MP3/DTS/APE en ont besoin pour être convertis&#xa0;; %1)</translation>
    </message>
    <message>
        <source>由你自行提供的解码库（插件 ABI 或裸 ffmpeg）。本程序不捆绑、也不链接任何第三方解码器；
选定后，每次转换都带 -ext-decoder &lt;路径&gt; 运行。</source>
        <translation>Bibliothèque de décodage fournie par vous (ABI de plugin ou ffmpeg brut). Ce programme n&apos;intègre ni ne lie aucun décodeur tiers&#xa0;;
une fois choisie, chaque conversion est lancée avec -ext-decoder &lt;chemin&gt;.</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>输出目录:</source>
        <translation>Dossier de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>留空 = 用上面的输出文件; 填了就按命名模板给每个输入算输出文件名</source>
        <translation>Vide = utiliser le fichier de sortie ci-dessus&#xa0;; sinon, chaque entrée reçoit son nom d&apos;après le modèle de nom</translation>
    </message>
    <message>
        <source>批量输出: 所有输入写进这个目录, 文件名由下面的命名模板算</source>
        <translation>Sortie par lot&#xa0;: toutes les entrées sont écrites dans ce dossier, noms calculés par le modèle ci-dessous</translation>
    </message>
    <message>
        <source>浏览目录…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>Format de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>输出目录模式下每个文件的扩展名 (引擎按扩展名认格式)</source>
        <translation>Extension de fichier en mode dossier de sortie (le moteur déduit le format de l&apos;extension)</translation>
    </message>
    <message>
        <source>命名模板:</source>
        <translation>Modèle de nom&#xa0;:</translation>
    </message>
    <message>
        <source>变量: {input} 输入文件名  {ext} 输出格式  {track} / {track:02} 队列序号  {artist} {title} 界面字段
留空 = {input}; 没有值的变量退回输入文件名; 模板里可以带子目录</source>
        <translation>Variables&#xa0;: {input} nom du fichier d&apos;entrée  {ext} format de sortie  {track} / {track:02} rang dans la file  {artist} {title} champs de l&apos;interface
Vide = {input}&#xa0;; une variable sans valeur revient au nom du fichier d&apos;entrée&#xa0;; le modèle peut contenir des sous-dossiers</translation>
    </message>
    <message>
        <source>艺术家:</source>
        <translation>Artiste&#xa0;:</translation>
    </message>
    <message>
        <source>标签: DFF→COMT, DSF→ID3</source>
        <translation>Balises&#xa0;: DFF→COMT, DSF→ID3</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>专辑:</source>
        <translation>Album&#xa0;:</translation>
    </message>
    <message>
        <source>流派:</source>
        <translation>Genre&#xa0;:</translation>
    </message>
    <message>
        <source>年份:</source>
        <translation>Année&#xa0;:</translation>
    </message>
    <message>
        <source>0 = 不写曲目号 (引擎只接受 1..998)</source>
        <translation>0 = pas de numéro de piste (le moteur n&apos;accepte que 1..998)</translation>
    </message>
    <message>
        <source>曲目号:</source>
        <translation>Piste&#xa0;:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>写入标签的说明文字</source>
        <translation>Texte écrit dans la balise</translation>
    </message>
    <message>
        <source>从输入文件读取标签</source>
        <translation>Lire les balises du fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>传 --metadata-from-input: 输入文件自带的标签填补上面留空的字段
(上面填了的值优先, 绝不会被覆盖)</source>
        <translation>Envoie --metadata-from-input&#xa0;: les balises du fichier d&apos;entrée remplissent les champs laissés vides ci-dessus
(les valeurs saisies ci-dessus priment et ne sont jamais écrasées)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Vider le journal</translation>
    </message>
    <message>
        <source>详细日志 (--verbose)</source>
        <translation>Journal détaillé (--verbose)</translation>
    </message>
    <message>
        <source>给引擎加 --verbose: 日志从约 81 行增加到约 163 行 (实测)
(--quiet 实测只少 1 行, 所以不提供)</source>
        <translation>Ajoute --verbose au moteur&#xa0;: le journal passe d&apos;environ 81 à environ 163 lignes (mesuré)
(--quiet ne retirait qu&apos;une ligne à la mesure, il n&apos;est donc pas proposé)</translation>
    </message>
    <message>
        <source>保留引擎日志（退出不删）</source>
        <translation>Garder le journal du moteur</translation>
    </message>
    <message>
        <source>关（默认）：引擎日志写在系统临时目录里的一次性目录中，退出即清；
开：写到 %1 下并保留，便于把日志发给厂商排障。</source>
        <translation>Désactivé (par défaut)&#xa0;: le journal du moteur va dans un dossier jetable du dossier temporaire du système et est effacé à la fermeture&#xa0;;
Activé&#xa0;: il est écrit sous %1 et conservé, pour pouvoir l&apos;envoyer au fabricant en cas de problème.</translation>
    </message>
    <message>
        <source>关于/诊断…</source>
        <translation>À propos / diagnostic…</translation>
    </message>
    <message>
        <source>看引擎版本 / 列音频设备 / 显示引擎帮助</source>
        <translation>Voir la version du moteur / lister les périphériques audio / afficher l&apos;aide du moteur</translation>
    </message>
    <message>
        <source>源码许可…</source>
        <translation>Licences…</translation>
    </message>
    <message>
        <source>第三方组件与开源许可清单</source>
        <translation>Composants tiers et licences open source</translation>
    </message>
    <message>
        <source>子进程: QarnEngine</source>
        <translation>Processus enfant&#xa0;: QarnEngine</translation>
    </message>
    <message>
        <source>本界面通过 QProcess 调用同目录/环境变量指定的 QarnEngine</source>
        <translation>Cette fenêtre appelle via QProcess le QarnEngine du même dossier / désigné par la variable d&apos;environnement</translation>
    </message>
    <message>
        <source>选择外部解码库</source>
        <translation>Choisir une bibliothèque de décodage externe</translation>
    </message>
    <message>
        <source>动态库 (%1);;所有文件 (*)</source>
        <translation>Bibliothèque partagée (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>四声道模式: 重置声道数已自动设为 4</source>
        <translation>Mode quadri&#xa0;: nombre de canaux redéfini automatiquement à 4</translation>
    </message>
    <message>
        <source>噪声本底分析</source>
        <translation>Analyse du bruit de fond</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「添加 PDF 报告」</source>
        <translation>L&apos;analyse du bruit de fond ne fonctionne qu&apos;avec le rapport PDF coché
Activez «&#xa0;Ajouter un rapport PDF&#xa0;»</translation>
    </message>
    <message>
        <source>启用均衡器 (--eq 频段 f,g,bw{单位})</source>
        <translation>Égaliseur activé (--eq bande f,g,bw{unité})</translation>
    </message>
    <message>
        <source>禁用均衡器</source>
        <translation>Égaliseur désactivé</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf &lt;mono|ms|stereo&gt;)</source>
        <translation>Activation de l&apos;audio spatial HRTF (--hrtf &lt;mono|ms|stereo&gt;)</translation>
    </message>
    <message>
        <source>禁用 HRTF 空间音频</source>
        <translation>Audio spatial HRTF désactivé</translation>
    </message>
    <message>
        <source>启用环绕 (--surround delayMs mix side balance)</source>
        <translation>Activation du surround (--surround delayMs mix side balance)</translation>
    </message>
    <message>
        <source>禁用环绕</source>
        <translation>Surround désactivé</translation>
    </message>
    <message>
        <source>启用 DSRE (--dsre mix)</source>
        <translation>Activation de DSRE (--dsre mix)</translation>
    </message>
    <message>
        <source>禁用 DSRE</source>
        <translation>DSRE désactivé</translation>
    </message>
    <message>
        <source>启用混响 (--reverb 潮湿,过滤,淡入淡出,预延时,预延时混合,大小,混合比)</source>
        <translation>Réverb activée (--reverb humide,filtre,fondu,prédélai,mixprédélai,taille,mélange)</translation>
    </message>
    <message>
        <source>禁用混响</source>
        <translation>Réverb désactivée</translation>
    </message>
    <message>
        <source>%1 个文件</source>
        <translation>%1 fichier(s)</translation>
    </message>
    <message>
        <source>DST 压缩</source>
        <translation>Compression DST</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出格式将自动更改为 DFF</source>
        <translation>La compression DST n&apos;accepte que le format DFF
Le format de sortie passera automatiquement en DFF</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出文件将自动更改为 DFF 格式</source>
        <translation>La compression DST n&apos;accepte que le format DFF
Le fichier de sortie passera automatiquement au format DFF</translation>
    </message>
    <message>
        <source>启用 DST 压缩模式</source>
        <translation>Mode compression DST activé</translation>
    </message>
    <message>
        <source>禁用 DST 压缩模式</source>
        <translation>Mode compression DST désactivé</translation>
    </message>
    <message>
        <source>PCM 音频 (*.wav *.w64 *.flac);;所有文件 (*)</source>
        <translation>Audio PCM (*.wav *.w64 *.flac);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>DSDIFF (*.dff);;DSD Stream (*.dsf);;所有文件 (*)</source>
        <translation>DSDIFF (*.dff);;DSD Stream (*.dsf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>选择输出文件</source>
        <translation>Choisir le fichier de sortie</translation>
    </message>
    <message>
        <source>设置输出文件: %1</source>
        <translation>Fichier de sortie défini&#xa0;: %1</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>选择伴奏文件</source>
        <translation>Choisir l&apos;accompagnement</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有文件 (*)</source>
        <translation>Fichiers audio (*.wav *.flac *.aiff *.aif *.tta *.wv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>DSD 采样率:</source>
        <translation>Fréquence DSD&#xa0;:</translation>
    </message>
    <message>
        <source>输出基频</source>
        <translation>Fréquence de base</translation>
    </message>
    <message>
        <source>自动 (跟随输入)</source>
        <translation>Auto (suit l&apos;entrée)</translation>
    </message>
    <message>
        <source>44.1 kHz 族</source>
        <translation>Famille 44,1 kHz</translation>
    </message>
    <message>
        <source>48 kHz 族</source>
        <translation>Famille 48 kHz</translation>
    </message>
    <message>
        <source>目标 DSD 族 = 基频 × 过采样倍数。44.1k 族 → 2.8224 / 5.6448 / 11.2896 MHz;
48k 族 → 3.072 / 6.144 / 12.288 MHz。多数 DAC 只接受 44.1k 族 —— 选 48k 前先确认设备。
自动 = 不转换 (44.1k 的输入仍留在 44.1k 族)。</source>
        <translation>Famille DSD cible = fréquence de base × suréchantillonnage. Famille 44,1k → 2,8224 / 5,6448 / 11,2896 MHz&#xa0;;
famille 48k → 3,072 / 6,144 / 12,288 MHz. La plupart des DAC n&apos;acceptent que la famille 44,1k — vérifiez le périphérique avant de choisir 48k.
Auto = pas de conversion (une entrée 44,1k reste dans la famille 44,1k).</translation>
    </message>
    <message>
        <source>Taps 数 (0=引擎默认):</source>
        <translation>Taps (0 = défaut moteur)&#xa0;:</translation>
    </message>
    <message>
        <source>0=自动</source>
        <translation>0 = auto</translation>
    </message>
    <message>
        <source>0 = 自动: Remez 时引擎在 512-2048 之间选 (收敛包络以内); 窗口法时按采样率取 2 的幂 (DSD64=8192)。给 Remez 显式指定很大的 taps (如 8192) 会不收敛, 错误会如实报告。</source>
        <translation>0 = auto&#xa0;: avec Remez, le moteur choisit entre 512 et 2048 (dans l&apos;enveloppe de convergence)&#xa0;; avec la méthode de fenêtrage, il prend une puissance de deux selon la fréquence (DSD64 = 8192). Imposer à Remez un grand nombre de taps (p. ex. 8192) ne converge pas, et l&apos;erreur est signalée telle quelle.</translation>
    </message>
    <message>
        <source>调制器:</source>
        <translation>Modulateur&#xa0;:</translation>
    </message>
    <message>
        <source>单环 (NS, --order 9)</source>
        <translation>boucle simple (NS, --order 9)</translation>
    </message>
    <message>
        <source>单环: 传 --order 9 (旧默认); 实测带内比 SOS-EF NS15 高 11.4 dB</source>
        <translation>Boucle simple&#xa0;: passe --order 9 (ancien défaut)&#xa0;; bruit dans la bande mesuré 11,4 dB au-dessus de SOS-EF NS15</translation>
    </message>
    <message>
        <source>SOS cascade + error feedback, NS15 profile (引擎默认): 实测带内噪声比单环 NS9 低 11.4 dB</source>
        <translation>SOS cascade + error feedback, profil NS15 (défaut du moteur)&#xa0;: bruit dans la bande mesuré 11,4 dB sous la boucle simple NS9</translation>
    </message>
    <message>
        <source>CIFB 单环 9 阶: 探针 −162.7 dBFS, 但拓扑脆弱 —— 到 −6 dBFS 会退化到约 −31; 满幅素材请用 CRFB 或默认的 SOS-EF</source>
        <translation>CIFB boucle simple, ordre 9&#xa0;: sonde −162,7 dBFS, mais topologie fragile — à −6 dBFS elle se dégrade vers −31 environ&#xa0;; pour du matériel pleine échelle, utilisez CRFB ou SOS-EF (défaut)</translation>
    </message>
    <message>
        <source>CRFB (9 阶)</source>
        <translation>CRFB (ordre 9)</translation>
    </message>
    <message>
        <source>CRFB 单环 9 阶: 探针 −162.9 dBFS, −6 dBFS 时仍有 −161.8 (不像 CIFB 那样崩溃); 满幅素材的首选。命令行还可用 5/7/9/11 阶</source>
        <translation>CRFB boucle simple, ordre 9&#xa0;: sonde −162,9 dBFS, encore −161,8 à −6 dBFS (pas d&apos;effondrement comme CIFB)&#xa0;; premier choix pour du matériel pleine échelle. Les ordres 5/7/9/11 sont disponibles en ligne de commande</translation>
    </message>
    <message>
        <source>Chebyshev 多项式压缩 (可与 MASH 叠加)</source>
        <translation>Compression polynomiale de Chebyshev (cumulable avec MASH)</translation>
    </message>
    <message>
        <source>母带预设:</source>
        <translation>Mastering&#xa0;:</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>古典: DSD-256, 131072 taps, 高带宽</source>
        <translation>Classique&#xa0;: DSD-256, 131072 taps, large bande</translation>
    </message>
    <message>
        <source>流行</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>流行: DSD-128, 65536 taps</source>
        <translation>Pop&#xa0;: DSD-128, 65536 taps</translation>
    </message>
    <message>
        <source>爵士</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>爵士: DSD-128, 65536 taps</source>
        <translation>Jazz&#xa0;: DSD-128, 65536 taps</translation>
    </message>
    <message>
        <source>预设管理器…</source>
        <translation>Gestionnaire de préréglages…</translation>
    </message>
    <message>
        <source>DST 压缩 (仅 .dff 输出)</source>
        <translation>Compression DST (sortie .dff uniquement)</translation>
    </message>
    <message>
        <source>DXD 输出 (高解析 PCM)</source>
        <translation>Sortie DXD (PCM haute résolution)</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM)</source>
        <translation>Mode inverse (PDM2PCM)</translation>
    </message>
    <message>
        <source>输入 DSD(DSF/DFF), 输出 PCM/WAV —— 与 PCM→PDM 无关</source>
        <translation>Entrée DSD (DSF/DFF), sortie PCM/WAV — sans rapport avec PCM→PDM</translation>
    </message>
    <message>
        <source>DST 压缩等级 (0=关闭):</source>
        <translation>Niveau DST (0 = désactivé)&#xa0;:</translation>
    </message>
    <message>
        <source>高带宽模式</source>
        <translation>Mode large bande</translation>
    </message>
    <message>
        <source>OpenCL 加速 (GPU)</source>
        <translation>Accélération OpenCL (GPU)</translation>
    </message>
    <message>
        <source>CUDA 加速 (GPU, NVIDIA)</source>
        <translation>Accélération CUDA (GPU, NVIDIA)</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 CUDA 支持</source>
        <translation>Cette version du moteur a été compilée sans prise en charge de CUDA</translation>
    </message>
    <message>
        <source>添加 PDF 报告</source>
        <translation>Ajouter un rapport PDF</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 PDF 报告 (需要 rsvg+cairo)</source>
        <translation>Cette version du moteur ne prend pas en charge le rapport PDF (nécessite rsvg+cairo)</translation>
    </message>
    <message>
        <source>分析报告 (--report)</source>
        <translation>Rapport d&apos;analyse (--report)</translation>
    </message>
    <message>
        <source>噪声本底分析 (需 PDF 报告)</source>
        <translation>Analyse du bruit de fond (rapport PDF requis)</translation>
    </message>
    <message>
        <source>降噪: 关</source>
        <translation>Débruitage&#xa0;: désactivé</translation>
    </message>
    <message>
        <source>降噪: 轻 (-12dB 地板, 最保真)</source>
        <translation>Débruitage&#xa0;: léger (plancher -12dB, le plus fidèle)</translation>
    </message>
    <message>
        <source>降噪: 标准 (-18dB 地板)</source>
        <translation>Débruitage&#xa0;: standard (plancher -18dB)</translation>
    </message>
    <message>
        <source>降噪: 强 (感知加权地板, 最深)</source>
        <translation>Débruitage&#xa0;: fort (plancher pondéré perceptif, le plus profond)</translation>
    </message>
    <message>
        <source>保留乐器泛音 (降噪时保住泛音与泛音列)</source>
        <translation>Garder les harmoniques des instruments (pendant le débruitage)</translation>
    </message>
    <message>
        <source>与播放器同一个开关。开: 双层保护 (谱峰 + 基频), 峰与峰之间的嘶声照样降; 关 (默认) = 旧行为, 泛音和嘶声一起被削掉。</source>
        <translation>Même réglage que le lecteur. Activé&#xa0;: double protection (pics spectraux + fondamentale), le souffle entre les pics reste réduit&#xa0;; désactivé (défaut) = ancien comportement, les harmoniques sont coupées avec le souffle.</translation>
    </message>
    <message>
        <source>只改 PDF 报告, 音频码流不动 (实测: 开不开 dsf 逐字节相同); 另在 PDF 旁写一份机器可读的 JSON (轮廓 / 驱动余量 / 文件指纹)</source>
        <translation>Ne modifie que le rapport PDF&#xa0;; le flux audio n&apos;est pas touché (mesuré&#xa0;: le dsf est identique octet pour octet dans les deux cas)&#xa0;; écrit aussi un JSON lisible par machine à côté du PDF (profil / marge de pilotage / empreinte du fichier)</translation>
    </message>
    <message>
        <source>报告里加峰值 (--peak)</source>
        <translation>Ajouter le niveau crête au rapport (--peak)</translation>
    </message>
    <message>
        <source>报告里加 RMS (--rms)</source>
        <translation>Ajouter le niveau RMS au rapport (--rms)</translation>
    </message>
    <message>
        <source>报告里不要动态范围一节 (--no-dynamic-range)</source>
        <translation>Omettre la section plage dynamique du rapport (--no-dynamic-range)</translation>
    </message>
    <message>
        <source>预计 %1 MHz（DSD%2 · %3k 族）</source>
        <translation>Prévu&#xa0;: %1 MHz (DSD%2 · famille %3k)</translation>
    </message>
    <message>
        <source>预计 %1 / %2 MHz（44.1k / 48k 源）</source>
        <translation>Prévu&#xa0;: %1 / %2 MHz (sources 44,1k / 48k)</translation>
    </message>
    <message>
        <source>强制原始声道数</source>
        <translation>Forcer le nombre de canaux d&apos;origine</translation>
    </message>
    <message>
        <source>重置声道数 (0=不动):</source>
        <translation>Redéfinir les canaux (0 = inchangé)&#xa0;:</translation>
    </message>
    <message>
        <source>四声道模式 (需重置声道数=4)</source>
        <translation>Mode quadri (canaux redéfinis = 4)</translation>
    </message>
    <message>
        <source>添加环绕声道</source>
        <translation>Ajouter des canaux surround</translation>
    </message>
    <message>
        <source>声道交换</source>
        <translation>Permuter les canaux</translation>
    </message>
    <message>
        <source>启用均衡器 (EQ)</source>
        <translation>Activer l&apos;égaliseur (EQ)</translation>
    </message>
    <message>
        <source>添加频段</source>
        <translation>Ajouter une bande</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>中心频率 (Hz)</source>
        <translation>Fréq. (Hz)</translation>
    </message>
    <message>
        <source>增益 (dB)</source>
        <translation>Gain (dB)</translation>
    </message>
    <message>
        <source>带宽</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>预览按 44.1 kHz 估算 — 引擎槽位: 首段低架, 满 10 段时末段高架</source>
        <translation>Aperçu estimé à 44,1 kHz — emplacements du moteur&#xa0;: la 1re bande est en plateau grave&#xa0;; la dernière n&apos;est en plateau aigu qu&apos;avec 10 bandes</translation>
    </message>
    <message>
        <source>算法:</source>
        <translation>Algorithme&#xa0;:</translation>
    </message>
    <message>
        <source>窗口法 (Window Method)</source>
        <translation>Fenêtrage (Window Method)</translation>
    </message>
    <message>
        <source>最小相位 (Min-Phase)</source>
        <translation>Phase minimale (Min-Phase)</translation>
    </message>
    <message>
        <source>滤波类型:</source>
        <translation>Type de filtre&#xa0;:</translation>
    </message>
    <message>
        <source>应用预失真处理</source>
        <translation>Appliquer une pré-distorsion</translation>
    </message>
    <message>
        <source>窗口法参数</source>
        <translation>Paramètres du fenêtrage</translation>
    </message>
    <message>
        <source>窗口类型:</source>
        <translation>Type de fenêtre&#xa0;:</translation>
    </message>
    <message>
        <source>Remez 算法参数</source>
        <translation>Paramètres de l&apos;algorithme Remez</translation>
    </message>
    <message>
        <source>最大迭代次数:</source>
        <translation>Itérations max&#xa0;:</translation>
    </message>
    <message>
        <source>网格密度:</source>
        <translation>Densité de grille&#xa0;:</translation>
    </message>
    <message>
        <source>停止带衰减 (A_stop)</source>
        <translation>Atténuation bande d&apos;arrêt (A_stop)</translation>
    </message>
    <message>
        <source>停止带衰减 (dB):</source>
        <translation>Atténuation bande d&apos;arrêt (dB)&#xa0;:</translation>
    </message>
    <message>
        <source>0=不发</source>
        <translation>0 = non envoyé</translation>
    </message>
    <message>
        <source>发送 --stopgain-alpha (dB): 窗口法 (Kaiser/taps 估算) 与 Remez 模式 (权重与 taps 估算) 共用; 权重上限 180 dB。
0 = 不发: 引擎按采样率/位深自己选。</source>
        <translation>Envoie --stopgain-alpha (dB)&#xa0;: commun à la méthode de fenêtrage (estimation Kaiser/taps) et au mode Remez (poids et estimation des taps)&#xa0;; poids plafonnés à 180 dB.
0 = non envoyé&#xa0;: le moteur choisit selon la fréquence et la résolution.</translation>
    </message>
    <message>
        <source>过渡带 (截止频率)</source>
        <translation>Bande de transition (fréquences de coupure)</translation>
    </message>
    <message>
        <source>通带截止 (Hz):</source>
        <translation>Coupure bande passante (Hz)&#xa0;:</translation>
    </message>
    <message>
        <source>发送 --passband-cutoff (Hz): 通带上沿。0 = 自动 (窗口法: 22050 Hz)。过渡带越窄需要的 taps 越多; 不够时引擎会如实报告。</source>
        <translation>Envoie --passband-cutoff (Hz)&#xa0;: bord supérieur de la bande passante. 0 = auto (fenêtrage&#xa0;: 22050 Hz). Plus la bande de transition est étroite, plus il faut de taps&#xa0;; s&apos;il en manque, le moteur le signale tel quel.</translation>
    </message>
    <message>
        <source>阻带截止 (Hz):</source>
        <translation>Coupure bande d&apos;arrêt (Hz)&#xa0;:</translation>
    </message>
    <message>
        <source>发送 --stopband-cutoff (Hz): 阻带下沿 (必须高于通带截止)。0 = 自动 (窗口法: 通带+100 Hz; Remez: 通带+4096 Hz)。</source>
        <translation>Envoie --stopband-cutoff (Hz)&#xa0;: bord inférieur de la bande d&apos;arrêt (doit dépasser la coupure de la bande passante). 0 = auto (fenêtrage&#xa0;: bande passante + 100 Hz&#xa0;; Remez&#xa0;: bande passante + 4096 Hz).</translation>
    </message>
    <message>
        <source>增益 (ABS)</source>
        <translation>Gain (ABS)</translation>
    </message>
    <message>
        <source>绝对值增益:</source>
        <translation>Gain absolu&#xa0;:</translation>
    </message>
    <message>
        <source>输入绝对增益: 乘在整条 DSD 链上。0 = 自动 (−5.585 dB: 把 PCM 0 dBFS 校准到 SACD 0 dB 参考 = 一半调制深度)。推到 −5.5 dB 以上先碰到链首的限幅器 (上限 0.58 = −4.73 dBFS, 11 阶调制器的线性极限), 日志会打印 </source>
        <translation>Gain absolu d&apos;entrée&#xa0;: multiplie toute la chaîne DSD. 0 = auto (−5,585 dB&#xa0;: cale le 0 dBFS PCM sur la référence 0 dB SACD = la moitié de la profondeur de modulation). Au-delà de −5,5 dB, on atteint d&apos;abord le limiteur en tête de chaîne (plafond 0,58 = −4,73 dBFS, limite linéaire du modulateur d&apos;ordre 11) et le journal affiche </translation>
    </message>
    <message>
        <source>; 再往上就进入调制器的饱和区 (谐波崩塌 / 底噪抬升)。右边的单位: x = 发送 --abs, dB = 发送 --absdb。</source>
        <translation>; au-delà, on entre dans la zone de saturation du modulateur (effondrement des harmoniques / remontée du bruit de fond). Unité à droite&#xa0;: x = envoie --abs, dB = envoie --absdb.</translation>
    </message>
    <message>
        <source>单位: x = 线性倍数 (--abs), dB = 分贝 (--absdb)。</source>
        <translation>Unité&#xa0;: x = multiplicateur linéaire (--abs), dB = décibels (--absdb).</translation>
    </message>
    <message>
        <source>DAC 设备:</source>
        <translation>Périphérique DAC&#xa0;:</translation>
    </message>
    <message>
        <source>设备名直接传给 QarnPlayer -dev</source>
        <translation>Nom du périphérique transmis à QarnPlayer via -dev</translation>
    </message>
    <message>
        <source>流式播放模式 (-stream)</source>
        <translation>Lecture en flux (-stream)</translation>
    </message>
    <message>
        <source>播放源 = 上方「输出文件」 (镜像 GTK: 播放刚转换的 DSF/DFF)</source>
        <translation>Source de lecture = le champ «&#xa0;Fichier de sortie&#xa0;» ci-dessus (comme la version GTK&#xa0;: lit le DSF/DFF tout juste converti)</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>录音后端: 未检测</source>
        <translation>Backend d&apos;enregistrement&#xa0;: non vérifié</translation>
    </message>
    <message>
        <source>检测录音支持 / 列出输入设备</source>
        <translation>Vérifier l&apos;enregistrement / lister les entrées</translation>
    </message>
    <message>
        <source>在库内列出可用输入/输出设备(不启动外部程序), 并判断本构建有没有录音后端</source>
        <translation>Lister depuis la bibliothèque les périphériques d&apos;entrée/sortie disponibles (sans programme externe), et indiquer si cette version dispose d&apos;un backend d&apos;enregistrement</translation>
    </message>
    <message>
        <source>采集设备(留空=default)。别选系统输出环回/立体声混音 —— 那里没有人声</source>
        <translation>Périphérique de capture (vide = default). Ne choisissez pas un bouclage / mixage stéréo de la sortie système&#xa0;: aucune voix n&apos;y passe</translation>
    </message>
    <message>
        <source>录音设备 (空=默认):</source>
        <translation>Entrée (vide = défaut)&#xa0;:</translation>
    </message>
    <message>
        <source>录音后端: WASAPI —— 默认共享；勾选「直通模式」= PCM 独占；DSD 直录 = DoP 独占（设备须支持）</source>
        <translation>Backend d&apos;enregistrement&#xa0;: WASAPI — partagé par défaut&#xa0;; cocher «&#xa0;mode exclusif&#xa0;» = PCM exclusif&#xa0;; enregistrement DSD direct = DoP exclusif (le périphérique doit le prendre en charge)</translation>
    </message>
    <message>
        <source>声道数 (0=自动):</source>
        <translation>Canaux (0 = auto)&#xa0;:</translation>
    </message>
    <message>
        <source>软件增益, 监听与录音都吃。设备没有硬件旋钮就用它(推高会抬底噪)</source>
        <translation>Gain logiciel, appliqué à l&apos;écoute comme à l&apos;enregistrement. À utiliser si le périphérique n&apos;a pas de réglage matériel (le pousser remonte le bruit de fond)</translation>
    </message>
    <message>
        <source>麦克风输入增益 (dB):</source>
        <translation>Gain d&apos;entrée micro (dB)&#xa0;:</translation>
    </message>
    <message>
        <source>采样率 Hz (0=自动):</source>
        <translation>Fréquence Hz (0 = auto)&#xa0;:</translation>
    </message>
    <message>
        <source>时长秒 (0=手动):</source>
        <translation>Durée en s (0 = manuel)&#xa0;:</translation>
    </message>
    <message>
        <source>头空间 dB:</source>
        <translation>Marge dB&#xa0;:</translation>
    </message>
    <message>
        <source>缓冲帧:</source>
        <translation>Trames de tampon&#xa0;:</translation>
    </message>
    <message>
        <source>直通模式 (--record-exclusive)</source>
        <translation>Mode exclusif (--record-exclusive)</translation>
    </message>
    <message>
        <source>独占采集: 绕过系统混音, 位完美; 设备不支持独占时引擎会如实失败</source>
        <translation>Capture exclusive&#xa0;: contourne le mixeur système, bit-perfect&#xa0;; si le périphérique ne gère pas le mode exclusif, le moteur échoue et le signale clairement</translation>
    </message>
    <message>
        <source>DSD 直录 (否则 PCM2PDM)</source>
        <translation>Enregistrement DSD direct (sinon PCM2PDM)</translation>
    </message>
    <message>
        <source>PCM2PDM 录音: 按这个倍数调制 (64/128/256/512)。DSD 直录: 采集载波率由它推出 (DoP = DSD/16, Native = DSD/32); 太高时设备会拒绝, 引擎把原因写进日志。48k 族的输入按同样的倍数得到 3.072 MHz 系列。</source>
        <translation>Enregistrement PCM2PDM&#xa0;: module à ce facteur (64/128/256/512). DSD direct&#xa0;: la fréquence porteuse de capture en découle (DoP = DSD/16, Native = DSD/32)&#xa0;; si elle est trop élevée, le périphérique refuse et le moteur en écrit la raison dans le journal. Les entrées de la famille 48k donnent la série 3,072 MHz avec les mêmes facteurs.</translation>
    </message>
    <message>
        <source>DSD 输出率:</source>
        <translation>Fréquence DSD de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>启用效果 (降噪→EQ→宽度→混响)</source>
        <translation>Activer les effets (débruitage → EQ → largeur → réverb)</translation>
    </message>
    <message>
        <source>顺序由引擎固定: 降噪 → EQ → 宽度 → 混响; 全关时与不启用逐字节相同</source>
        <translation>Ordre fixé par le moteur&#xa0;: débruitage → EQ → largeur → réverb&#xa0;; tout désactivé, le résultat est identique octet pour octet à l&apos;option décochée</translation>
    </message>
    <message>
        <source>录音效果:</source>
        <translation>Effets d&apos;enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>轻 (-12dB 地板, 最保真)</source>
        <translation>Léger (plancher -12 dB, le plus fidèle)</translation>
    </message>
    <message>
        <source>标准 (-18dB 地板)</source>
        <translation>Standard (plancher -18 dB)</translation>
    </message>
    <message>
        <source>强 (感知加权, 最深)</source>
        <translation>Fort (pondéré perceptif, le plus profond)</translation>
    </message>
    <message>
        <source>流式降噪: 开头 1.5 s 学噪声, 之后冻结(学噪期先不降噪)</source>
        <translation>Débruitage en flux&#xa0;: apprend le bruit de fond pendant les 1,5 premières secondes, puis se fige (pas de débruitage pendant l&apos;apprentissage)</translation>
    </message>
    <message>
        <source>降噪:</source>
        <translation>Débruitage&#xa0;:</translation>
    </message>
    <message>
        <source>应用「均衡器」页的频段</source>
        <translation>Appliquer les bandes de la page «&#xa0;Égaliseur&#xa0;»</translation>
    </message>
    <message>
        <source>直接把均衡器页当前的频段表传给录音链(与转换同一套段表)</source>
        <translation>Transmet directement la table de bandes actuelle de la page Égaliseur à la chaîne d&apos;enregistrement (même table que la conversion)</translation>
    </message>
    <message>
        <source>宽度 (1.00=原样):</source>
        <translation>Largeur (1,00 = inchangée)&#xa0;:</translation>
    </message>
    <message>
        <source>混响</source>
        <translation>Réverb</translation>
    </message>
    <message>
        <source>潮湿</source>
        <translation>Humide</translation>
    </message>
    <message>
        <source>湿声电平 0..200; 100 = 标称, 还能往上推</source>
        <translation>Niveau humide 0..200&#xa0;; 100 = nominal, peut aller plus haut</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>混响回路的一阶低通 = 高频衰减(阻尼) 0..100</source>
        <translation>Passe-bas du premier ordre dans la boucle de réverb = amortissement des aigus, 0..100</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>湿声进入/离开的过渡 0..100 (映射 0..2000 ms)</source>
        <translation>Fondu d&apos;entrée/sortie du signal humide 0..100 (correspond à 0..2000 ms)</translation>
    </message>
    <message>
        <source>预延时</source>
        <translation>Pré-délai</translation>
    </message>
    <message>
        <source>干声先走多久再进混响 0..100 (映射 0..120 ms)</source>
        <translation>Retard du signal sec avant la réverb, 0..100 (correspond à 0..120 ms)</translation>
    </message>
    <message>
        <source>预延时混合</source>
        <translation>Mix pré-délai</translation>
    </message>
    <message>
        <source>进混响的输入里预延时那份的占比 0..100 (50 = 一半, 100 = 纯预延时)</source>
        <translation>Part du signal pré-retardé qui alimente la réverb, 0..100 (50 = moitié, 100 = pré-délai seul)</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>房间大小/反馈量 0..100</source>
        <translation>Taille de la pièce / réinjection 0..100</translation>
    </message>
    <message>
        <source>混合比</source>
        <translation>Mélange</translation>
    </message>
    <message>
        <source>干湿比 0..100 (0 = 全干 = 原样)</source>
        <translation>Sec/humide 0..100 (0 = entièrement sec = inchangé)</translation>
    </message>
    <message>
        <source>WAV 文件; 播放给监听, 默认不进录音</source>
        <translation>Fichier audio&#xa0;; joué sur l&apos;écoute, non enregistré par défaut</translation>
    </message>
    <message>
        <source>伴奏 (只听不录):</source>
        <translation>Accompagnement (écoute seule)&#xa0;:</translation>
    </message>
    <message>
        <source>伴奏电平 dB:</source>
        <translation>Niveau accompagnement (dB)&#xa0;:</translation>
    </message>
    <message>
        <source>伴奏也进录音</source>
        <translation>Enregistrer aussi l&apos;accompagnement</translation>
    </message>
    <message>
        <source>勾选(默认): 录音里有人声+伴奏; 取消: 录音里只有人声, 伴奏仅监听。伴奏进录音后无法事后分离</source>
        <translation>Coché (défaut)&#xa0;: l&apos;enregistrement contient voix + accompagnement&#xa0;; décoché&#xa0;: voix seule, l&apos;accompagnement reste en écoute. Une fois mixé, l&apos;accompagnement ne peut plus être séparé</translation>
    </message>
    <message>
        <source>监听输入</source>
        <translation>Écoute de l&apos;entrée</translation>
    </message>
    <message>
        <source>只改**监听**这一路的音量, 录音文件不受影响; 运行中拖动立刻生效</source>
        <translation>Ne modifie que le volume de la voie d&apos;ÉCOUTE — le fichier enregistré n&apos;est pas touché&#xa0;; un réglage pendant l&apos;exécution s&apos;applique aussitôt</translation>
    </message>
    <message>
        <source>监听音量 (dB):</source>
        <translation>Volume d&apos;écoute (dB)&#xa0;:</translation>
    </message>
    <message>
        <source>监听输出缓冲。0 = 自动 (经系统混音约 20 ms / 独占 120 ms)。
要低延迟, 就和录音缓冲一起调小 (例如 128 / 10 ms ⇒ 总共约 30 ms);
开降噪时再加一个 FFT 块 (44.1k 下约 46 ms)。
缓冲太小会让 USB DAC 间歇地喷白噪声。</source>
        <translation>Tampon de sortie d&apos;écoute. 0 = auto (environ 20 ms via le mixeur système / 120 ms en exclusif).
Pour une faible latence, réduisez-le avec le tampon d&apos;enregistrement (p. ex. 128 / 10 ms ⇒ environ 30 ms au total)&#xa0;;
avec le débruitage, ajoutez un bloc FFT (environ 46 ms à 44,1k).
Un tampon trop petit fait cracher par intermittence du bruit blanc aux DAC USB.</translation>
    </message>
    <message>
        <source>监听缓冲 ms (0=自动):</source>
        <translation>Tampon d&apos;écoute ms (0 = auto)&#xa0;:</translation>
    </message>
    <message>
        <source>点 &quot;刷新&quot; 从引擎拉取输出设备列表; 也可以手动输入设备名 (引擎按名字精确匹配)</source>
        <translation>Cliquez sur «&#xa0;Actualiser&#xa0;» pour obtenir du moteur la liste des périphériques de sortie&#xa0;; vous pouvez aussi saisir un nom à la main (le moteur cherche le nom exact)</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>检测: 只放 1 秒 1 kHz, 用来确认这台监听设备能不能出声(不是听音乐)</source>
        <translation>Test&#xa0;: joue seulement 1 s à 1 kHz, pour vérifier que ce périphérique d&apos;écoute produit du son (pas pour écouter de la musique)</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>不录音, 只把麦克风+伴奏送到监听设备(排练/试音/测麦克风通不通)</source>
        <translation>Sans enregistrer — envoie seulement micro + accompagnement au périphérique d&apos;écoute (répétition / balance / test du micro)</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>重新枚举音频设备 (调引擎 list-devices)</source>
        <translation>Réénumérer les périphériques audio (appelle list-devices du moteur)</translation>
    </message>
    <message>
        <source>监听输出设备:</source>
        <translation>Périphérique d&apos;écoute&#xa0;:</translation>
    </message>
    <message>
        <source>监听后端: WASAPI 共享 (系统混音) 或 ASIO (低延迟, 需要装好 ASIO 驱动)。录音本身仍走 WASAPI; ASIO 只用于**监听输出** (多数 DAC 的 ASIO 驱动只提供输出)。</source>
        <translation>Backend d&apos;écoute&#xa0;: WASAPI partagé (mixeur système) ou ASIO (faible latence, pilote ASIO requis). L&apos;enregistrement lui-même passe toujours par WASAPI&#xa0;; ASIO ne sert qu&apos;à la **sortie d&apos;écoute** (la plupart des pilotes ASIO de DAC n&apos;offrent que des sorties).</translation>
    </message>
    <message>
        <source>WASAPI 共享（默认，系统混音）</source>
        <translation>WASAPI partagé (défaut, mixeur système)</translation>
    </message>
    <message>
        <source>ASIO（低延迟，需 ASIO 驱动）</source>
        <translation>ASIO (faible latence, pilote ASIO requis)</translation>
    </message>
    <message>
        <source>ASIO 只切换**监听输出**这一侧; 录音仍走 WASAPI。
选 ASIO 时由引擎打开驱动; 打不开就退回 WASAPI 并在日志里说明原因 —— 绝不悄无声息。</source>
        <translation>ASIO ne change que le côté **sortie d&apos;écoute**&#xa0;; l&apos;enregistrement passe toujours par WASAPI.
Avec ASIO, le moteur ouvre le pilote&#xa0;; s&apos;il n&apos;y parvient pas, il revient à WASAPI et en donne la raison dans le journal — jamais en silence.</translation>
    </message>
    <message>
        <source>留空 = 第一个可用的 ASIO 驱动（见 --list-devices）</source>
        <translation>Vide = premier pilote ASIO disponible (voir --list-devices)</translation>
    </message>
    <message>
        <source>监听后端:</source>
        <translation>Backend d&apos;écoute&#xa0;:</translation>
    </message>
    <message>
        <source>ASIO 驱动:</source>
        <translation>Pilote ASIO&#xa0;:</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>录音输出 = 上方「输出文件」(必须 .dsf); 停止时进程内发 stop、子进程发 &apos;q&apos; 优雅收尾</source>
        <translation>Sortie d&apos;enregistrement = le «&#xa0;Fichier de sortie&#xa0;» ci-dessus (obligatoirement .dsf)&#xa0;; à l&apos;arrêt, le moteur en processus reçoit «&#xa0;stop&#xa0;» et un processus séparé reçoit &apos;q&apos;, pour finaliser proprement le fichier</translation>
    </message>
    <message>
        <source>DSD 直录: 采样率由上面的「DSD 输出率」决定(设备给的是载波帧)</source>
        <translation>DSD direct&#xa0;: la fréquence vient de «&#xa0;Fréquence DSD de sortie&#xa0;» ci-dessus (le périphérique fournit des trames porteuses)</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf)</source>
        <translation>Activer l&apos;audio spatial HRTF (--hrtf)</translation>
    </message>
    <message>
        <source>实测: 三种模式各自产生不同的输出; 省略模式词或传数字 → 引擎 rc=255
</source>
        <translation>Mesuré&#xa0;: les trois modes produisent chacun une sortie différente&#xa0;; omettre le mot de mode ou passer un nombre → moteur rc=255
</translation>
    </message>
    <message>
        <source> (模式词区分大小写)。</source>
        <translation> (le mot de mode est sensible à la casse).</translation>
    </message>
    <message>
        <source>HRTF 空间音频</source>
        <translation>Audio spatial HRTF</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>mono = 单声道→双耳 (正前方 HRIR)
ms   = M/S + HRTF (中→前方, 侧→扩散)
stereo = 独立立体声 + 空间扩展</source>
        <translation>mono = mono→binaural (HRIR frontale)
ms   = M/S + HRTF (milieu→avant, côtés→diffus)
stereo = stéréo indépendante + élargissement spatial</translation>
    </message>
    <message>
        <source>干湿比 (dry/wet):</source>
        <translation>Sec/humide&#xa0;:</translation>
    </message>
    <message>
        <source>--hrtf-mix [0,1]: 实测 0.4 与默认 1.0 不同。</source>
        <translation>--hrtf-mix [0,1]&#xa0;: mesuré, 0,4 diffère du défaut 1,0.</translation>
    </message>
    <message>
        <source>侧向扩散比:</source>
        <translation>Mélange latéral&#xa0;:</translation>
    </message>
    <message>
        <source>--hrtf-side-mix [0,1]: 实测 0.3 与默认不同。</source>
        <translation>--hrtf-side-mix [0,1]&#xa0;: mesuré, 0,3 diffère du défaut.</translation>
    </message>
    <message>
        <source>深度 (+1前 / 0耳位 / -1后):</source>
        <translation>Profondeur (+1 av. / 0 oreilles / -1 arr.)&#xa0;:</translation>
    </message>
    <message>
        <source>--hrtf-depth [-1,1]: 实测在 mono/ms 下会改变输出;
stereo 模式下测不出差别 (那里请改用模式/扩散)。</source>
        <translation>--hrtf-depth [-1,1]&#xa0;: mesuré, modifie la sortie en mono/ms&#xa0;;
aucune différence mesurable en mode stereo (utilisez plutôt mode/diffusion).</translation>
    </message>
    <message>
        <source>注: 没有提供自定义 .sofa HRIR (--hrtf-load) —— Windows 构建没有 libmysofa
(0 个符号), 选了也不起作用; 一套一致的说法胜过两套不同的。</source>
        <translation>Remarque&#xa0;: les HRIR .sofa personnalisées (--hrtf-load) ne sont pas proposées — la version Windows n&apos;a pas libmysofa
(0 symbole), les choisir n&apos;aurait aucun effet&#xa0;; mieux vaut une seule version cohérente que deux différentes.</translation>
    </message>
    <message>
        <source>启用环绕 (--surround)</source>
        <translation>Activer le surround (--surround)</translation>
    </message>
    <message>
        <source>注意: 需要配套的引擎版本才生效 —— 旧引擎里整个 --surround 选项是死的
(输出与基线逐字节相同); 配套的引擎修复在同一批提交里。</source>
        <translation>Remarque&#xa0;: nécessite une version du moteur assortie — dans les anciens moteurs, toute l&apos;option --surround était inopérante
(sortie identique octet pour octet à la référence)&#xa0;; le correctif du moteur est dans le même lot de commits.</translation>
    </message>
    <message>
        <source>环绕</source>
        <translation>Surround</translation>
    </message>
    <message>
        <source>延迟 (ms):</source>
        <translation>Retard (ms)&#xa0;:</translation>
    </message>
    <message>
        <source>--surround 的第一个参数 delayMs (帮助里的例子用 15)。</source>
        <translation>Premier argument de --surround, delayMs (l&apos;exemple de l&apos;aide utilise 15).</translation>
    </message>
    <message>
        <source>混合 (%):</source>
        <translation>Mélange (%)&#xa0;:</translation>
    </message>
    <message>
        <source>侧向 (side)</source>
        <translation>Côtés (side)</translation>
    </message>
    <message>
        <source>平衡 (-100~100, 0=不发):</source>
        <translation>Balance (-100..100, 0 = non envoyé)&#xa0;:</translation>
    </message>
    <message>
        <source>0 = 不发送这个参数。
引擎那边它是**可选的位置参数**, 会吞掉紧跟其后的第一个非选项词 ——
本界面把整组参数放在输出文件之后发送, 所以是安全的。</source>
        <translation>0 = l&apos;argument n&apos;est pas envoyé.
Côté moteur, c&apos;est un **argument positionnel facultatif** qui avale le premier mot non-option qui le suit —
cette interface envoie tout le groupe après le fichier de sortie, c&apos;est donc sans risque.</translation>
    </message>
    <message>
        <source>音调 (shelving)</source>
        <translation>Tonalité (shelving)</translation>
    </message>
    <message>
        <source>低音 (dB):</source>
        <translation>Graves (dB)&#xa0;:</translation>
    </message>
    <message>
        <source>--bass: 实测 +6 / -6 确实改变输出; 0 与基线逐字节相同。
引擎帮助写的是 -24 ~ +24 dB。</source>
        <translation>--bass&#xa0;: mesuré, +6 / -6 modifient bien la sortie&#xa0;; 0 est identique octet pour octet à la référence.
L&apos;aide du moteur indique -24 ~ +24 dB.</translation>
    </message>
    <message>
        <source>高音 (dB):</source>
        <translation>Aigus (dB)&#xa0;:</translation>
    </message>
    <message>
        <source>--treble: 实测 +6 确实改变输出 (0 = 不发这个参数)。</source>
        <translation>--treble&#xa0;: mesuré, +6 modifie bien la sortie (0 = option non envoyée).</translation>
    </message>
    <message>
        <source>EQ 前置衰减 (dB):</source>
        <translation>Pré-atténuation EQ (dB)&#xa0;:</translation>
    </message>
    <message>
        <source>--eq-precut: 实测**单独使用时不起作用** (与基线逐字节相同);
只有均衡器开着时才生效 ⇒ 本界面只在勾选 EQ 时才发送它。</source>
        <translation>--eq-precut&#xa0;: mesuré **sans effet à lui seul** (identique octet pour octet à la référence)&#xa0;;
il n&apos;agit que si l&apos;égaliseur est actif ⇒ cette interface ne l&apos;envoie que si EQ est coché.</translation>
    </message>
    <message>
        <source>丢掉 DSD 尾部填充 (--trim-tail-padding)</source>
        <translation>Supprimer le remplissage de fin DSD (--trim-tail-padding)</translation>
    </message>
    <message>
        <source>SACD 抽取工具按整块写入并把它们计进 sampleCount, 所以文件结尾常有几百字节全是 0x00/0xFF
不处理的话, 这段填充会在输出末尾留下约 0.6 ms 的直流台阶 (有实测样例为证)
开启后, 播放前先预扫最后一个 DSD 块, 这一段 (连同滤波器的前导瞬态) 不输出。
默认关: 它会让输出短几十到几百帧。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>Les extracteurs SACD écrivent des blocs entiers et les comptent dans sampleCount&#xa0;: les fichiers finissent souvent par quelques centaines d&apos;octets tout à 0x00/0xFF
Sans traitement, ce remplissage laisse en fin de sortie un palier de composante continue d&apos;environ 0,6 ms (un exemple mesuré le montre)
Activé, le dernier bloc DSD est pré-analysé avant la lecture, et cette partie (avec le transitoire initial du filtre) n&apos;est pas émise.
Désactivé par défaut&#xa0;: la sortie est raccourcie de quelques dizaines à quelques centaines de trames. Utile seulement pour le décodage inverse PDM2PCM.</translation>
    </message>
    <message>
        <source>头空间: 解码后不硬削 (--headroom)</source>
        <translation>Marge&#xa0;: pas d&apos;écrêtage dur après décodage (--headroom)</translation>
    </message>
    <message>
        <source>解码增益之后样本不再被钳在 ±1.0; 只留一道 ±4.0 的护栏, 过冲留在浮点输出里
交给下游的真峰值限幅器 (−1.00 dBTP)。
整数容器 (WAV 16/24/32) 仍在满幅处钳位, 整数不会溢出。
默认关: 不勾选时命令行与以前的构建逐字节相同。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>Après le gain de décodage, les échantillons ne sont plus bornés à ±1,0&#xa0;; seul reste un garde-fou à ±4,0, le dépassement reste dans la sortie flottante
et est confié au limiteur true-peak en aval (−1,00 dBTP).
Les conteneurs entiers (WAV 16/24/32) restent bornés à pleine échelle, les entiers ne peuvent pas déborder.
Désactivé par défaut&#xa0;: non coché, la ligne de commande est identique octet pour octet aux versions précédentes. Utile seulement pour le décodage inverse PDM2PCM.</translation>
    </message>
    <message>
        <source>启用混响 (--reverb)</source>
        <translation>Activer la réverb (--reverb)</translation>
    </message>
    <message>
        <source>PCM2DSD 转换和 PDM2PCM 逆向解码都适用; 七个旋钮与录音机/播放器一致。
关, 或混合比为 0 ⇒ 不发送任何参数, 输出与不带混响播放逐字节相同。
DSD 直通/原生输出从不经过 PCM 效果链 —— 这里只影响 PCM 域。</source>
        <translation>S&apos;applique à la conversion PCM2DSD comme au décodage inverse PDM2PCM&#xa0;; les sept réglages sont ceux de l&apos;enregistreur et du lecteur.
Désactivée, ou mélange à 0 ⇒ aucun paramètre n&apos;est envoyé, et la sortie est identique octet pour octet à une lecture sans réverb.
La sortie DSD directe/native ne passe jamais par la chaîne d&apos;effets PCM — ceci n&apos;agit que dans le domaine PCM.</translation>
    </message>
    <message>
        <source>混响 (七件)</source>
        <translation>Réverb (7 réglages)</translation>
    </message>
    <message>
        <source>潮湿 (0-200, 100=标称):</source>
        <translation>Humide (0-200, 100 = nominal)&#xa0;:</translation>
    </message>
    <message>
        <source>过滤 (0-100, 高频衰减):</source>
        <translation>Filtre (0-100, amort. aigus)&#xa0;:</translation>
    </message>
    <message>
        <source>淡入淡出 (0-100):</source>
        <translation>Fondu (0-100)&#xa0;:</translation>
    </message>
    <message>
        <source>预延时 (0-100):</source>
        <translation>Pré-délai (0-100)&#xa0;:</translation>
    </message>
    <message>
        <source>预延时混合 (0-100):</source>
        <translation>Mix pré-délai (0-100)&#xa0;:</translation>
    </message>
    <message>
        <source>大小 (0-100):</source>
        <translation>Taille (0-100)&#xa0;:</translation>
    </message>
    <message>
        <source>混合比 (0-100, 0=全干):</source>
        <translation>Mélange (0-100, 0 = sec)&#xa0;:</translation>
    </message>
    <message>
        <source>启用 DSRE 数字频谱共振增强 (--dsre)</source>
        <translation>Activer DSRE, renforcement de résonance spectrale (--dsre)</translation>
    </message>
    <message>
        <source>干湿比 (0=dry, 1=全效果):</source>
        <translation>Sec/humide (0 = sec, 1 = plein effet)&#xa0;:</translation>
    </message>
    <message>
        <source>--dsre [mix]: 实测 --dsre 0.3 与 --dsre-mix 0.3 结果相同
(在引擎里走同一个分支), 且与关闭 DSRE 不同。</source>
        <translation>--dsre [mix]&#xa0;: mesuré — --dsre 0.3 et --dsre-mix 0.3 donnent le même résultat
(même branche dans le moteur), et diffèrent de DSRE désactivé.</translation>
    </message>
    <message>
        <source>错误: QARN_AI_PLAYTEST 指定的文件不存在: %1</source>
        <translation>Erreur&#xa0;: le fichier indiqué par QARN_AI_PLAYTEST n&apos;existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>  ⟨独占✓⟩</source>
        <translation>  ⟨exclusif✓⟩</translation>
    </message>
    <message>
        <source>  ⟨仅共享⟩</source>
        <translation>  ⟨partagé seul⟩</translation>
    </message>
    <message>
        <source>  ⟨独占?⟩</source>
        <translation>  ⟨exclusif&#xa0;?⟩</translation>
    </message>
    <message>
        <source>监听输出设备: %1 个 (下拉可换)</source>
        <translation>Périphériques d&apos;écoute&#xa0;: %1 (changer dans la liste)</translation>
    </message>
    <message>
        <source>录音设备: %1 个可选 (当前: %2)</source>
        <translation>Périphériques de capture&#xa0;: %1 disponible(s) (actuel&#xa0;: %2)</translation>
    </message>
    <message>
        <source>(空=默认)</source>
        <translation>(vide = défaut)</translation>
    </message>
    <message>
        <source>引擎没有给出设备清单</source>
        <translation>le moteur n&apos;a fourni aucune liste de périphériques</translation>
    </message>
    <message>
        <source>%1 个输入设备(已列在日志里)</source>
        <translation>%1 périphérique(s) d&apos;entrée, listés dans le journal</translation>
    </message>
    <message>
        <source>录音后端: 可用 — %1</source>
        <translation>Backend d&apos;enregistrement&#xa0;: disponible — %1</translation>
    </message>
    <message>
        <source>录音后端: 不可用 — %1</source>
        <translation>Backend d&apos;enregistrement&#xa0;: indisponible — %1</translation>
    </message>
    <message>
        <source>录音模式: 独占(直通) —— 设备必须支持独占采集</source>
        <translation>Mode d&apos;enregistrement&#xa0;: exclusif (direct) — le périphérique doit prendre en charge la capture exclusive</translation>
    </message>
    <message>
        <source>录音模式: 共享(系统混音)</source>
        <translation>Mode d&apos;enregistrement&#xa0;: partagé (mixeur système)</translation>
    </message>
    <message>
        <source>录音设备清单: %1 个 (模式=%2)</source>
        <translation>Périphériques d&apos;enregistrement&#xa0;: %1 (mode=%2)</translation>
    </message>
    <message>
        <source>独占</source>
        <translation>exclusif</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>partagé</translation>
    </message>
    <message>
        <source>录音中不要做设备检测 — 先停止录音</source>
        <translation>Pas de test de périphérique pendant l&apos;enregistrement — arrêtez d&apos;abord l&apos;enregistrement</translation>
    </message>
    <message>
        <source>检测还在进行中(1 秒)</source>
        <translation>Un test est encore en cours (1 s)</translation>
    </message>
    <message>
        <source>检测不可用: 找不到引擎</source>
        <translation>Test indisponible&#xa0;: moteur introuvable</translation>
    </message>
    <message>
        <source>检测: 向 &apos;%1&apos; 放 1 秒 1 kHz%2</source>
        <translation>Test&#xa0;: lecture de 1 s à 1 kHz sur &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source>(默认输出)</source>
        <translation>(sortie par défaut)</translation>
    </message>
    <message>
        <source>(带效果)</source>
        <translation>(avec effets)</translation>
    </message>
    <message>
        <source>检测起不来: %1</source>
        <translation>Le test n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>检测结束: 1 kHz 已送到 &apos;%1&apos; — 听到说明这台设备/这条线是通的</source>
        <translation>Test terminé&#xa0;: 1 kHz envoyé à &apos;%1&apos; — si vous l&apos;entendez, ce périphérique et ce trajet fonctionnent</translation>
    </message>
    <message>
        <source>检测失败 (rc=%1): &apos;%2&apos; 打不开或不出声 — 换一台再试</source>
        <translation>Échec du test (rc=%1)&#xa0;: &apos;%2&apos; ne s&apos;ouvre pas ou ne produit aucun son — essayez un autre périphérique</translation>
    </message>
    <message>
        <source>播放正在进行中, 请先停止当前播放</source>
        <translation>Lecture déjà en cours, arrêtez-la d&apos;abord</translation>
    </message>
    <message>
        <source>错误: 播放文件不存在或无法读取: %1</source>
        <translation>Erreur&#xa0;: fichier absent ou illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>(未设置输出文件)</source>
        <translation>(fichier de sortie non défini)</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnPlayer — 请放在程序同目录或加入 PATH (或设 QARN_PLAYER_BIN)</source>
        <translation>Erreur&#xa0;: QarnPlayer introuvable — placez-le à côté de ce programme ou ajoutez-le au PATH (ou définissez QARN_PLAYER_BIN)</translation>
    </message>
    <message>
        <source>启动播放器: %1 %2</source>
        <translation>Démarrage du lecteur&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>开始播放: %1</source>
        <translation>Lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>试听会话: %1</source>
        <translation>Session de lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>进程内(直接调库)</source>
        <translation>en processus (appel direct de la bibliothèque)</translation>
    </message>
    <message>
        <source>子进程</source>
        <translation>sous-processus</translation>
    </message>
    <message>
        <source>错误: 无法启动播放器 — %1</source>
        <translation>Erreur&#xa0;: impossible de démarrer le lecteur — %1</translation>
    </message>
    <message>
        <source>当前没有播放任务</source>
        <translation>Aucune lecture en cours</translation>
    </message>
    <message>
        <source>正在停止播放器…</source>
        <translation>Arrêt du lecteur…</translation>
    </message>
    <message>
        <source>[控制] %1</source>
        <translation>[contrôle] %1</translation>
    </message>
    <message>
        <source>[控制] %1 未送达: %2</source>
        <translation>[contrôle] %1 non transmis&#xa0;: %2</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾 (本次在进程内运行, 无法强制结束)</source>
        <translation>Le lecteur n&apos;a pas terminé en %1 s (exécuté en processus cette fois, arrêt forcé impossible)</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾, 强制结束</source>
        <translation>Le lecteur n&apos;a pas terminé sa fermeture en %1 s&#xa0;; arrêt forcé</translation>
    </message>
    <message>
        <source>仍无响应, 强制结束播放器</source>
        <translation>Toujours sans réponse&#xa0;; arrêt forcé du lecteur</translation>
    </message>
    <message>
        <source>播放完成</source>
        <translation>Lecture terminée</translation>
    </message>
    <message>
        <source>播放已停止</source>
        <translation>Lecture arrêtée</translation>
    </message>
    <message>
        <source>播放器异常退出, 代码: %1</source>
        <translation>Le lecteur s&apos;est arrêté anormalement, code&#xa0;: %1</translation>
    </message>
    <message>
        <source>本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音</source>
        <translation>Le moteur de cette version n&apos;a pas de backend d&apos;enregistrement (voir la ligne d&apos;état de l&apos;onglet Enregistrement)&#xa0;: impossible d&apos;enregistrer</translation>
    </message>
    <message>
        <source>录音正在进行中</source>
        <translation>Enregistrement déjà en cours</translation>
    </message>
    <message>
        <source>请先在上方「输出文件」设置录音保存路径</source>
        <translation>Définissez d&apos;abord le chemin d&apos;enregistrement dans le champ «&#xa0;Fichier de sortie&#xa0;» ci-dessus</translation>
    </message>
    <message>
        <source>录音输出文件必须是 .dsf 格式</source>
        <translation>La sortie d&apos;enregistrement doit être un fichier .dsf</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnEngine (录音需要引擎录音支持)</source>
        <translation>Erreur&#xa0;: QarnEngine introuvable (l&apos;enregistrement nécessite la prise en charge de l&apos;enregistrement par le moteur)</translation>
    </message>
    <message>
        <source>[DLL 进程内] 录音参数: %1</source>
        <translation>[DLL en processus] arguments d&apos;enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>录音命令: %1 %2</source>
        <translation>Commande d&apos;enregistrement&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>开始录音 → %1</source>
        <translation>Enregistrement démarré → %1</translation>
    </message>
    <message>
        <source>提示: 停止时发送 &apos;q&apos; 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)</source>
        <translation>Remarque&#xa0;: l&apos;arrêt envoie &apos;q&apos; pour une finalisation propre (le moteur arrête le traitement PCM, puis écrit le DSF)</translation>
    </message>
    <message>
        <source>录音中…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>录音会话: %1</source>
        <translation>Session d&apos;enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 (录音) — %1</source>
        <translation>Erreur&#xa0;: impossible de démarrer le moteur (enregistrement) — %1</translation>
    </message>
    <message>
        <source>停止监听…</source>
        <translation>Arrêt de l&apos;écoute…</translation>
    </message>
    <message>
        <source>当前没有录音任务</source>
        <translation>Aucun enregistrement en cours</translation>
    </message>
    <message>
        <source>录音引擎已不在运行</source>
        <translation>Le moteur d&apos;enregistrement ne tourne plus</translation>
    </message>
    <message>
        <source>请求停止录音 (进程内控制通道) — 等引擎写完 DSF 头…</source>
        <translation>Demande d&apos;arrêt de l&apos;enregistrement (canal de contrôle en processus) — attente de l&apos;écriture de l&apos;en-tête DSF…</translation>
    </message>
    <message>
        <source>发送 &apos;q&apos; 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…</source>
        <translation>&apos;q&apos; envoyé au moteur — attente de la finalisation propre (écriture du DSF, puis sortie)…</translation>
    </message>
    <message>
        <source>正在收尾(写 DSF 头)… 完成后监听继续</source>
        <translation>Finalisation (écriture de l&apos;en-tête DSF)… l&apos;écoute reprend ensuite</translation>
    </message>
    <message>
        <source>引擎未在 12s 内退出, 强制终止</source>
        <translation>Le moteur ne s&apos;est pas arrêté en 12 s, arrêt forcé</translation>
    </message>
    <message>
        <source>这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束</source>
        <translation>Cet enregistrement n&apos;est pas encore finalisé (arrêt forcé impossible en processus) — il se termine seul dès que l&apos;en-tête DSF est écrit</translation>
    </message>
    <message>
        <source>录音进程异常退出 (崩溃/被终止)</source>
        <translation>Le processus d&apos;enregistrement s&apos;est arrêté anormalement (plantage/tué)</translation>
    </message>
    <message>
        <source>录音保存: %1</source>
        <translation>Enregistrement sauvegardé&#xa0;: %1</translation>
    </message>
    <message>
        <source>录音已停止: %1 (按停止时写入的内容, 可直接播放)</source>
        <translation>Enregistrement arrêté&#xa0;: %1 (le contenu écrit jusqu&apos;à l&apos;arrêt est lisible tel quel)</translation>
    </message>
    <message>
        <source>录音失败, 退出码: %1</source>
        <translation>Échec de l&apos;enregistrement, code de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>监听已停止</source>
        <translation>Écoute arrêtée</translation>
    </message>
    <message>
        <source>录音中已经在监听 — 先停止录音</source>
        <translation>L&apos;écoute est déjà active pendant l&apos;enregistrement — arrêtez d&apos;abord l&apos;enregistrement</translation>
    </message>
    <message>
        <source>监听不可用: 找不到引擎</source>
        <translation>Écoute indisponible&#xa0;: moteur introuvable</translation>
    </message>
    <message>
        <source>(默认)</source>
        <translation>(défaut)</translation>
    </message>
    <message>
        <source>开始监听(不录音): 采集 &apos;%1&apos; → 监听 &apos;%2&apos;%3</source>
        <translation>Écoute démarrée (sans enregistrement)&#xa0;: capture &apos;%1&apos; → écoute &apos;%2&apos;%3</translation>
    </message>
    <message>
        <source> +伴奏</source>
        <translation> + accompagnement</translation>
    </message>
    <message>
        <source>监听起不来: %1</source>
        <translation>L&apos;écoute n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>停止监听</source>
        <translation>Arrêter l&apos;écoute</translation>
    </message>
    <message>
        <source>DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加</source>
        <translation>Le DSD direct capture un flux 1 bit — sans échantillons PCM, effets et accompagnement n&apos;ont rien sur quoi s&apos;appliquer</translation>
    </message>
    <message>
        <source>效果参数下发失败: %1</source>
        <translation>Paramètres d&apos;effet refusés&#xa0;: %1</translation>
    </message>
    <message>
        <source>已下发效果参数(立刻生效): %1</source>
        <translation>Paramètres d&apos;effet envoyés (appliqués aussitôt)&#xa0;: %1</translation>
    </message>
    <message>
        <source>错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径</source>
        <translation>Erreur&#xa0;: QARN_AI_RECTEST exige un chemin de sortie .dsf</translation>
    </message>
    <message>
        <source>均衡器: 段表全是 0 dB, 不添加 --eq</source>
        <translation>Égaliseur&#xa0;: toutes les bandes sont à 0 dB, --eq non ajouté</translation>
    </message>
    <message>
        <source>注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); 需要 %1 Hz 采集请用 PCM 模式</source>
        <translation>Remarque&#xa0;: l&apos;enregistrement DSD capture toujours à la fréquence de base de la famille 44,1k/48k ⇒ %1 Hz sera ramené à %2 Hz (la fréquence DSD de sortie ne change pas)&#xa0;; pour capturer à %1 Hz, utilisez le mode PCM</translation>
    </message>
    <message>
        <source>DSD 直录档: 伴奏不参与(录音是 1-bit 直通)</source>
        <translation>Mode DSD direct&#xa0;: l&apos;accompagnement n&apos;est pas utilisé (l&apos;enregistrement est un flux 1 bit direct)</translation>
    </message>
    <message>
        <source>录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关</source>
        <translation>Enregistrement arrêté&#xa0;: %1 (prêt à lire) — l&apos;écoute continue&#xa0;; appuyez sur «&#xa0;Arrêter l&apos;écoute&#xa0;» pour la couper</translation>
    </message>
    <message>
        <source>Hz 带宽</source>
        <translation>Largeur en Hz</translation>
    </message>
    <message>
        <source>kHz 带宽</source>
        <translation>Largeur en kHz</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>Octaves</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>最多 %1 段 (引擎 DUDedeveduz 上限)</source>
        <translation>%1 bandes au maximum (limite DUDedeveduz du moteur)</translation>
    </message>
    <message>
        <source>转换进行中, 不能预览</source>
        <translation>Aperçu impossible pendant la conversion</translation>
    </message>
    <message>
        <source>请先添加文件</source>
        <translation>Ajoutez d&apos;abord des fichiers</translation>
    </message>
    <message>
        <source>没有可预览的文件</source>
        <translation>Aucun fichier à prévisualiser</translation>
    </message>
    <message>
        <source>AUTORUN 参数不完整</source>
        <translation>Argument AUTORUN incomplet</translation>
    </message>
    <message>
        <source>AUTORUN: %1 个输入 → %2</source>
        <translation>AUTORUN&#xa0;: %1 entrée(s) → %2</translation>
    </message>
    <message>
        <source>均衡器: %1 行无效 (需中心频率&gt;0) 已被跳过</source>
        <translation>Égaliseur&#xa0;: %1 ligne(s) non valide(s) ignorée(s) (la fréquence centrale doit être &gt; 0)</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改参数</source>
        <translation>Modification des paramètres impossible pendant la conversion</translation>
    </message>
    <message>
        <source>已加载母带预设: %1</source>
        <translation>Préréglage de mastering chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改文件列表</source>
        <translation>Modification de la liste impossible pendant la conversion</translation>
    </message>
    <message>
        <source>从光盘/镜像添加音源</source>
        <translation>Ajouter des sources depuis un disque/une image</translation>
    </message>
    <message>
        <source>光驱 /dev/sr0，或镜像 .iso / .bin / .cue</source>
        <translation>Lecteur tel que /dev/sr0, ou image .iso / .bin / .cue</translation>
    </message>
    <message>
        <source>光驱…</source>
        <translation>Lecteur…</translation>
    </message>
    <message>
        <source>镜像…</source>
        <translation>Image…</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>勾选要转成 DSD 的项（默认全选），确定后加入队列。</source>
        <translation>Cochez les éléments à convertir en DSD (tous cochés par défaut)&#xa0;; OK les ajoute à la file.</translation>
    </message>
    <message>
        <source>列出内容</source>
        <translation>Lister le contenu</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>光驱</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>设备路径</source>
        <translation>Chemin du périphérique</translation>
    </message>
    <message>
        <source>选择镜像/镜像索引</source>
        <translation>Choisir une image / un fichier cue</translation>
    </message>
    <message>
        <source>光盘镜像 (*.iso *.bin *.img *.cue *.udf);;所有文件 (*)</source>
        <translation>Images disque (*.iso *.bin *.img *.cue *.udf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 关闭返回码=%1（1=OK、0=Cancel），列表 %2 项</source>
        <translation>Dialogue disque/image&#xa0;: code de fermeture=%1 (1=OK, 0=Annuler), %2 éléments</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 勾选 %1 项</source>
        <translation>Dialogue disque/image&#xa0;: %1 élément(s) coché(s)</translation>
    </message>
    <message>
        <source>没有选中项</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>一个都没勾选，队列保持不变。</source>
        <translation>Rien n&apos;est coché, la file reste inchangée.</translation>
    </message>
    <message>
        <source>光盘音源入列: 新增 %1 / 重复 %2 / 收到 %3（列表现有 %4）</source>
        <translation>Sources disque en file&#xa0;: ajoutées %1 / en double %2 / reçues %3 (liste actuelle %4)</translation>
    </message>
    <message>
        <source>已添加 %1 个光盘音源</source>
        <translation>%1 source(s) disque ajoutée(s)</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复项</source>
        <translation>%1 élément(s) en double ignoré(s)</translation>
    </message>
    <message>
        <source>已添加 %1 个文件</source>
        <translation>%1 fichier(s) ajouté(s)</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复文件</source>
        <translation>%1 fichier(s) en double ignoré(s)</translation>
    </message>
    <message>
        <source>镜像: %1</source>
        <translation>Image&#xa0;: %1</translation>
    </message>
    <message>
        <source>CD 第 %1 轨</source>
        <translation>CD piste %1</translation>
    </message>
    <message>
        <source>CD 整盘</source>
        <translation>CD (disque entier)</translation>
    </message>
    <message>
        <source>DVD-Audio 第 %1 轨</source>
        <translation>DVD-Audio piste %1</translation>
    </message>
    <message>
        <source>  ◇ 预设: %1</source>
        <translation>  ◇ préréglage&#xa0;: %1</translation>
    </message>
    <message>
        <source>选择输入文件</source>
        <translation>Choisir les fichiers d&apos;entrée</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;所有文件 (*)</source>
        <translation>Fichiers audio (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>目录中没有音频文件</source>
        <translation>Aucun fichier audio dans ce dossier</translation>
    </message>
    <message>
        <source>停止: 剩余 %1 个文件已跳过</source>
        <translation>Arrêté&#xa0;: %1 fichier(s) restant(s) ignoré(s)</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>lecture du fichier impossible</translation>
    </message>
    <message>
        <source>不是 JSON 对象</source>
        <translation>pas un objet JSON</translation>
    </message>
    <message>
        <source>逐轨预设《%1》</source>
        <translation>Préréglage par piste&#xa0;: %1</translation>
    </message>
    <message>
        <source>  预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>  le préréglage contient %1 champ(s) non pris en charge par cette version, ignoré(s)</translation>
    </message>
    <message>
        <source>✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)</source>
        <translation>✗ Préréglage par piste illisible&#xa0;; ce fichier utilise les paramètres actuels&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>✗ 输出文件就是输入文件本身, 不转换: %1</source>
        <translation>✗ Le fichier de sortie est le fichier d&apos;entrée lui-même, non converti&#xa0;: %1</translation>
    </message>
    <message>
        <source>✗ 无法创建输出目录: %1</source>
        <translation>✗ Impossible de créer le dossier de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>━━━ 转换 %1</source>
        <translation>━━━ Conversion de %1</translation>
    </message>
    <message>
        <source>输出会覆盖队列中的输入文件: %1, 改写到 %2</source>
        <translation>La sortie écraserait un fichier d&apos;entrée de la file&#xa0;: %1, écrite dans %2 à la place</translation>
    </message>
    <message>
        <source>输出重名: %1 已被本批次的另一个文件占用, 改写到 %2</source>
        <translation>Nom de sortie en double&#xa0;: %1 est déjà pris par un autre fichier de ce lot, écrit dans %2 à la place</translation>
    </message>
    <message>
        <source>[DLL 进程内] 参数: %1</source>
        <translation>[DLL en processus] arguments&#xa0;: %1</translation>
    </message>
    <message>
        <source>执行: %1 %2</source>
        <translation>Exécution&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>转换会话: %1</source>
        <translation>Session de conversion&#xa0;: %1</translation>
    </message>
    <message>
        <source>子进程(起 CLI)</source>
        <translation>sous-processus (lance la CLI)</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 — %1</source>
        <translation>Erreur&#xa0;: impossible de démarrer le moteur — %1</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (未完成的文件已删除)</source>
        <translation>■ Arrêté (arrêt forcé du processus)&#xa0;: %1 (le fichier incomplet a été supprimé)</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)</source>
        <translation>■ Arrêté (arrêt forcé du processus)&#xa0;: %1 (fichier conservé, peut-être incomplet)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (未完成的文件已删除)</source>
        <translation>■ Arrêté&#xa0;: %1 (le fichier incomplet a été supprimé)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (文件保留, 可能不完整)</source>
        <translation>■ Arrêté&#xa0;: %1 (fichier conservé, peut-être incomplet)</translation>
    </message>
    <message>
        <source>✓ %1 完成</source>
        <translation>✓ %1 terminé</translation>
    </message>
    <message>
        <source>✗ 退出码: %1</source>
        <translation>✗ code de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>✗ %1 异常退出 (崩溃/被终止)</source>
        <translation>✗ %1 s&apos;est arrêté anormalement (plantage/tué)</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败</source>
        <translation>
Terminé&#xa0;: %1 OK, %2 en échec</translation>
    </message>
    <message>
        <source>
全部完成: %1 OK</source>
        <translation>
Tout est terminé&#xa0;: %1 OK</translation>
    </message>
    <message>
        <source>转换已停止</source>
        <translation>Conversion arrêtée</translation>
    </message>
    <message>
        <source>转换 %1 个文件</source>
        <translation>%1 fichier(s) converti(s)</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败</source>
        <translation>%1 fichier(s) converti(s), %2 en échec</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <source>转换中</source>
        <translation>Conversion en cours</translation>
    </message>
    <message>
        <source>已有转换任务正在进行中, 请等待完成。</source>
        <translation>Une conversion est déjà en cours, veuillez patienter.</translation>
    </message>
    <message>
        <source>需要外部解码库</source>
        <translation>Bibliothèque de décodage externe requise</translation>
    </message>
    <message>
        <source>这些文件本端不解码，需要外部解码库才能转换：
  %1

请先在上面「外部解码库」选择用户自备的动态库（%2）。
没有它，引擎会以「本端不支持该容器」退出（退出码 -55），不会产生输出。</source>
        <translation>Ces fichiers ne sont pas décodés ici et nécessitent une bibliothèque de décodage externe pour être convertis&#xa0;:
  %1

Choisissez d&apos;abord votre propre bibliothèque partagée (%2) sous «&#xa0;Décodeur externe&#xa0;» ci-dessus.
Sans elle, le moteur s&apos;arrête avec «&#xa0;conteneur non pris en charge ici&#xa0;» (code de sortie -55) et ne produit rien.</translation>
    </message>
    <message>
        <source>外部解码库的路径不存在：
  %1

请重新选择。</source>
        <translation>Le chemin de la bibliothèque de décodage externe n&apos;existe pas&#xa0;:
  %1

Veuillez la choisir à nouveau.</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM) 的输出必须是 .wav 或 .flac</source>
        <translation>La sortie du mode inverse (PDM2PCM) doit être .wav ou .flac</translation>
    </message>
    <message>
        <source>DXD 输出只支持 .wav / .w64 / .flac (引擎按扩展名认容器)</source>
        <translation>La sortie DXD n&apos;accepte que .wav / .w64 / .flac (le moteur déduit le conteneur de l&apos;extension)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>错误: DST 压缩仅支持 DFF 格式输出
请把输出格式/扩展名改为 .dff 或禁用 DST 压缩</source>
        <translation>Erreur&#xa0;: la compression DST n&apos;accepte qu&apos;une sortie DFF
Passez le format/l&apos;extension de sortie en .dff ou désactivez la compression DST</translation>
    </message>
    <message>
        <source>输出文件必须是 .dsf 或 .dff 格式</source>
        <translation>Le fichier de sortie doit être .dsf ou .dff</translation>
    </message>
    <message>
        <source>元数据</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>输出 .dff 必须填「艺术家」和「标题」两个值
(它们是 DFF 的 COMT 标签; 必填项, 不填不开始转换)</source>
        <translation>Une sortie .dff exige «&#xa0;Artiste&#xa0;» et «&#xa0;Titre&#xa0;»
(ce sont les balises COMT du DFF&#xa0;; obligatoires, la conversion ne démarre pas sans elles)</translation>
    </message>
    <message>
        <source>Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)</source>
        <translation>Les taps doivent être pairs et au moins 512 (0 = défaut du moteur)</translation>
    </message>
    <message>
        <source>过渡带</source>
        <translation>Bande de transition</translation>
    </message>
    <message>
        <source>阻带截止必须大于通带截止 (否则过渡带为零/负, 引擎会拒绝)</source>
        <translation>La coupure de la bande d&apos;arrêt doit être supérieure à celle de la bande passante (sinon la bande de transition est nulle ou négative et le moteur refusera).</translation>
    </message>
    <message>
        <source>输入文件</source>
        <translation>Fichiers d&apos;entrée</translation>
    </message>
    <message>
        <source>请选择输入文件</source>
        <translation>Veuillez choisir des fichiers d&apos;entrée</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>无法创建输出目录:
%1</source>
        <translation>Impossible de créer le dossier de sortie&#xa0;:
%1</translation>
    </message>
    <message>
        <source>输出文件</source>
        <translation>Fichier de sortie</translation>
    </message>
    <message>
        <source>请选择输出文件</source>
        <translation>Veuillez choisir un fichier de sortie</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「PDF 报告」开关</source>
        <translation>L&apos;analyse du bruit de fond ne fonctionne qu&apos;avec le rapport PDF coché
Activez l&apos;option «&#xa0;Rapport PDF&#xa0;»</translation>
    </message>
    <message>
        <source>启用了均衡器但没有有效频段
请添加至少一个频段 (中心频率 &gt; 0), 或禁用均衡器</source>
        <translation>L&apos;égaliseur est activé mais n&apos;a aucune bande valide
Ajoutez au moins une bande (fréquence centrale &gt; 0), ou désactivez l&apos;égaliseur</translation>
    </message>
    <message>
        <source>引擎缺失</source>
        <translation>Moteur absent</translation>
    </message>
    <message>
        <source>未找到 QarnEngine。请将其放在程序同目录、或加入 PATH,
也可设置环境变量 QARN_ENGINE_BIN 指向其完整路径。</source>
        <translation>QarnEngine introuvable. Placez-le à côté de ce programme ou ajoutez-le au PATH,
ou définissez la variable d&apos;environnement QARN_ENGINE_BIN avec son chemin complet.</translation>
    </message>
    <message>
        <source>引擎日志: %1</source>
        <translation>Journal du moteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>(交给引擎默认)</source>
        <translation>(laissé au défaut du moteur)</translation>
    </message>
    <message>
        <source>待转换文件: %1 个</source>
        <translation>Fichiers à convertir&#xa0;: %1</translation>
    </message>
    <message>
        <source>输出目录: %1 (命名模板: %2, 格式: %3)</source>
        <translation>Dossier de sortie&#xa0;: %1 (modèle de nom&#xa0;: %2, format&#xa0;: %3)</translation>
    </message>
    <message>
        <source>当前没有运行的进程</source>
        <translation>Aucun processus en cours</translation>
    </message>
    <message>
        <source>正在停止转换进程…</source>
        <translation>Arrêt du processus de conversion…</translation>
    </message>
    <message>
        <source>终止当前转换进程…</source>
        <translation>Arrêt forcé du processus de conversion en cours…</translation>
    </message>
    <message>
        <source>正在通知引擎停止…</source>
        <translation>Demande d&apos;arrêt envoyée au moteur…</translation>
    </message>
    <message>
        <source>引擎 2 秒内没有确认停止 —— 仍在收尾(可再点一次, 或关闭程序)。</source>
        <translation>Le moteur n&apos;a pas confirmé l&apos;arrêt en 2 s — finalisation en cours (cliquez à nouveau, ou fermez le programme).</translation>
    </message>
    <message>
        <source>预设管理器</source>
        <translation>Gestionnaire de préréglages</translation>
    </message>
    <message>
        <source>预设为 JSON 文件 (与 GTK 版同目录同键名, 可互读)
写入目录: %1</source>
        <translation>Les préréglages sont des fichiers JSON (même dossier et mêmes noms de clés que la version GTK, interchangeables)
Dossier d&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>加载选中</source>
        <translation>Charger la sélection</translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>保存当前为…</source>
        <translation>Enregistrer l&apos;actuel sous…</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>Impossible de lire&#xa0;: %1</translation>
    </message>
    <message>
        <source>预设文件解析失败: %1</source>
        <translation>Échec de l&apos;analyse du fichier de préréglage&#xa0;: %1</translation>
    </message>
    <message>
        <source>已加载预设: %1</source>
        <translation>Préréglage chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>Le préréglage contient %1 champ(s) non pris en charge par cette version, ignoré(s)</translation>
    </message>
    <message>
        <source>删除预设</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>确定删除预设 %1 ?</source>
        <translation>Supprimer le préréglage %1&#xa0;?</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>Échec de la suppression&#xa0;: %1</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>预设名称:</source>
        <translation>Nom du préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Échec de l&apos;enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>预设 %1 已存在, 覆盖?</source>
        <translation>Le préréglage %1 existe déjà, l&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>已保存预设: %1</source>
        <translation>Préréglage enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改预设</source>
        <translation>Modification des préréglages impossible pendant la conversion</translation>
    </message>
    <message>
        <source>转换进行中, 不能改逐轨预设。</source>
        <translation>Conversion en cours&#xa0;: les préréglages par piste ne peuvent pas être modifiés maintenant.</translation>
    </message>
    <message>
        <source>请先添加输入文件</source>
        <translation>Ajoutez d&apos;abord des fichiers d&apos;entrée</translation>
    </message>
    <message>
        <source>逐轨预设 (每个文件可各用一套)</source>
        <translation>Préréglages par piste (un préréglage par fichier)</translation>
    </message>
    <message>
        <source>每行给一个文件挑一套预设; 「(用当前参数)」= 跟随主面板。
预设只换编码/DSP 参数 —— 输出目录/输出格式与标签仍按主面板。</source>
        <translation>Chaque ligne choisit un préréglage pour un fichier&#xa0;; «&#xa0;(paramètres actuels)&#xa0;» = suivre le panneau principal.
Un préréglage ne change que les paramètres d&apos;encodage/DSP&#xa0;: dossier/format de sortie et balises viennent toujours du panneau principal.</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>(用当前参数)</source>
        <translation>(paramètres actuels)</translation>
    </message>
    <message>
        <source>(预设目录里没有预设 —— 先在上面「母带预设」里保存一套)</source>
        <translation>(aucun préréglage trouvé&#xa0;: enregistrez-en d&apos;abord un sous «&#xa0;Mastering&#xa0;» ci-dessus)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>逐轨预设: 已全部改回「用当前参数」</source>
        <translation>Préréglages par piste&#xa0;: tous revenus à «&#xa0;paramètres actuels&#xa0;»</translation>
    </message>
    <message>
        <source>逐轨预设: %1 个文件各用一套</source>
        <translation>Préréglages par piste&#xa0;: %1 fichier(s) avec leur propre préréglage</translation>
    </message>
    <message>
        <source>名称不能包含 / 或 \</source>
        <translation>un nom ne peut pas contenir / ni \</translation>
    </message>
    <message>
        <source>名称不能是 . 或 ..</source>
        <translation>un nom ne peut pas être . ni ..</translation>
    </message>
    <message>
        <source> …(此行过长, 已截去 %1 个字符)</source>
        <translation> … (ligne trop longue, %1 caractères coupés)</translation>
    </message>
    <message>
        <source>预设有 %1 个均衡频段, 只取前 %2 个 (引擎上限)</source>
        <translation>Le préréglage a %1 bandes d&apos;égaliseur&#xa0;; seules les %2 premières sont prises (limite du moteur)</translation>
    </message>
    <message>
        <source>不读取预设: %1
%2</source>
        <translation>Préréglage non lu&#xa0;: %1
%2</translation>
    </message>
    <message>
        <source>文件过大 (%1 MiB, 上限 %2 MiB)</source>
        <translation>fichier trop volumineux (%1 MiB, limite %2 MiB)</translation>
    </message>
    <message>
        <source>切换界面语言会重启程序，正在进行的转换、播放或录音会被停止。
现在切换并重启吗？</source>
        <translation>Changer la langue de l’interface redémarre le programme&#xa0;; la conversion, la lecture ou l’enregistrement en cours sera arrêté.
Changer et redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>停止并重启</source>
        <translation>Arrêter et redémarrer</translation>
    </message>
    <message>
        <source>程序关闭: 停止正在进行的转换</source>
        <translation>Fermeture&#xa0;: arrêt de la conversion en cours</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但没有写出输出文件: %1</source>
        <translation>✗ Le moteur a signalé un succès mais n’a écrit aucun fichier de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但输出文件是空的: %1</source>
        <translation>✗ Le moteur a signalé un succès mais le fichier de sortie est vide&#xa0;: %1</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败, %3 已停止</source>
        <translation>
Terminé&#xa0;: %1 OK, %2 en échec, %3 arrêté(s)</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 已停止</source>
        <translation>
Terminé&#xa0;: %1 OK, %2 arrêté(s)</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败, %3 个已停止</source>
        <translation>%1 fichier(s) converti(s), %2 en échec, %3 arrêté(s)</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个已停止</source>
        <translation>%1 fichier(s) converti(s), %2 arrêté(s)</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>预览: %1</source>
        <translation>Aperçu&#xa0;: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 — %2 Hz / %3 ch, 预览 %4 s (上限 30 s)</source>
        <translation>%1 — %2 Hz / %3 can., aperçu %4 s (30 s max.)</translation>
    </message>
    <message>
        <source>该格式 (%1) 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)</source>
        <translation>L&apos;aperçu de ce format (%1) viendra plus tard — WAV uniquement pour l&apos;instant (le décodage DSD est prévu pour une étape ultérieure)</translation>
    </message>
    <message>
        <source>解码失败: %1</source>
        <translation>Échec du décodage&#xa0;: %1</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>Forme d&apos;onde</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Spectre</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>光盘/镜像的内容列表过长</source>
        <translation>La liste du contenu du disque/de l&apos;image est trop longue</translation>
    </message>
    <message>
        <source>这张盘/镜像里没有可转的音频</source>
        <translation>Aucun audio convertible sur ce disque/cette image</translation>
    </message>
</context>
<context>
    <name>ReferencesGui</name>
    <message>
        <source>参考标准</source>
        <translation>Normes de référence</translation>
    </message>
    <message>
        <source>参考标准…</source>
        <translation>Références…</translation>
    </message>
    <message>
        <source>产品参照的公开标准与文献</source>
        <translation>Normes publiques et publications de référence de ce produit</translation>
    </message>
</context>
<context>
    <name>ThirdPartyGui</name>
    <message>
        <source>源码许可</source>
        <translation>Licences des sources</translation>
    </message>
</context>
<context>
    <name>UiLangRow</name>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>界面语言。切换后程序会重启一次以便整套界面换语言。</source>
        <translation>Langue de l&apos;interface. Le programme redémarre une fois après un changement pour que toute l&apos;interface change de langue.</translation>
    </message>
    <message>
        <source>界面语言已切换，程序将自动重启一次以生效。</source>
        <translation>La langue de l&apos;interface a été changée&#xa0;; le programme va redémarrer une fois pour l&apos;appliquer.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>无法获取更新清单: %1</source>
        <translation>Impossible de récupérer le manifeste de mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>更新清单格式不对 (%1)</source>
        <translation>Le manifeste de mise à jour est mal formé (%1)</translation>
    </message>
    <message>
        <source>更新清单里没有版本号</source>
        <translation>Le manifeste de mise à jour ne contient aucun numéro de version</translation>
    </message>
    <message>
        <source>清单里没有适用于本机 (%1) 的更新载荷</source>
        <translation>Le manifeste ne contient aucune charge de mise à jour pour cette machine (%1)</translation>
    </message>
    <message>
        <source>清单里既没有覆盖载荷也没有安装包</source>
        <translation>Le manifeste ne contient ni charge de superposition ni programme d&apos;installation</translation>
    </message>
    <message>
        <source>下载失败: %1</source>
        <translation>Échec du téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>无法写入临时文件: %1</source>
        <translation>Impossible d&apos;écrire le fichier temporaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>无法读取下载的文件: %1</source>
        <translation>Impossible de lire le fichier téléchargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>计算校验和失败: %1</source>
        <translation>Échec du calcul de la somme de contrôle&#xa0;: %1</translation>
    </message>
    <message>
        <source>校验和不匹配, 已丢弃 (期望 %1, 实际 %2)</source>
        <translation>Somme de contrôle incorrecte, fichier rejeté (attendu %1, obtenu %2)</translation>
    </message>
    <message>
        <source>下载文件大小不符 (期望 %1 字节, 实际 %2)</source>
        <translation>Taille du fichier téléchargé incorrecte (attendu %1 octets, obtenu %2)</translation>
    </message>
    <message>
        <source>覆盖载荷不可用 (%1)，改用安装包</source>
        <translation>Charge de superposition inutilisable (%1)&#xa0;; utilisation du programme d&apos;installation</translation>
    </message>
    <message>
        <source>没有可用的更新载荷</source>
        <translation>Aucune charge de mise à jour utilisable</translation>
    </message>
    <message>
        <source>无法写更新脚本: %1</source>
        <translation>Impossible d&apos;écrire le script de mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>提权启动更新失败 (错误码 %1)。载荷已下载并校验通过, 可手动更新:</source>
        <translation>Le lancement de la mise à jour avec droits élevés a échoué (code d&apos;erreur %1). La charge est téléchargée et vérifiée&#xa0;; vous pouvez mettre à jour à la main&#xa0;:</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。</source>
        <translation>La mise à jour est téléchargée et vérifiée. Le programme va se fermer, puis redémarrer seul une fois la mise à jour terminée par le système.</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。

更新需要管理员权限：如果系统弹出&quot;用户账户控制&quot;窗口，请点&quot;是&quot;。
程序现在退出，更新完成后会自动重新启动。</source>
        <translation>La mise à jour est téléchargée et vérifiée.

La mise à jour nécessite des droits d&apos;administrateur&#xa0;: si le système affiche une fenêtre «&#xa0;Contrôle de compte d&apos;utilisateur&#xa0;», cliquez sur «&#xa0;Oui&#xa0;».
Le programme se ferme maintenant et redémarrera seul une fois la mise à jour terminée.</translation>
    </message>
    <message>
        <source>没有配置更新地址</source>
        <translation>Aucune adresse de mise à jour n&apos;est configurée</translation>
    </message>
    <message>
        <source>只接受 HTTPS 地址</source>
        <translation>Seules les adresses HTTPS sont acceptées</translation>
    </message>
    <message>
        <source>重定向到不安全的地址, 已拒绝</source>
        <translation>Redirection vers une adresse non sécurisée refusée</translation>
    </message>
    <message>
        <source>更新清单太大 (超过 %1 字节)</source>
        <translation>Le manifeste de mise à jour est trop volumineux (plus de %1 octets)</translation>
    </message>
    <message>
        <source>找不到更新脚本需要的程序: %1。载荷已下载并校验通过, 可手动更新:</source>
        <translation>Le script de mise à jour a besoin de programmes absents&#xa0;: %1. La charge est téléchargée et vérifiée&#xa0;; vous pouvez mettre à jour à la main&#xa0;:</translation>
    </message>
    <message>
        <source>服务器在 %1 秒内没有响应</source>
        <translation>le serveur n&apos;a pas répondu dans les %1 s</translation>
    </message>
</context>
<context>
    <name>UpdateUi</name>
    <message>
        <source>检查更新</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>已是最新版本 (%1)。服务器上的最新版本为 %2。</source>
        <translation>Vous avez la dernière version (%1). La dernière version sur le serveur est la %2.</translation>
    </message>
    <message>
        <source>检查更新失败：</source>
        <translation>Échec de la recherche de mises à jour&#xa0;:</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>程序现在退出。</source>
        <translation>Le programme se ferme maintenant.</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>发现新版本 %1（当前 %2）。</source>
        <translation>Nouvelle version %1 disponible (actuelle&#xa0;: %2).</translation>
    </message>
    <message>
        <source>发布日期：%1</source>
        <translation>Date de publication&#xa0;: %1</translation>
    </message>
    <message>
        <source>更新说明：%1</source>
        <translation>Notes de version&#xa0;: %1</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>下载并更新</source>
        <translation>Télécharger et mettre à jour</translation>
    </message>
    <message>
        <source>打开下载页</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
</context>
</TS>
