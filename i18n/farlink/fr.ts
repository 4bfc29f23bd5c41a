<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>BridgeWindow</name>
    <message>
        <source>写自启动项失败(权限?)</source>
        <translation>Échec de l&apos;écriture de l&apos;entrée de démarrage automatique (droits&#xa0;?)</translation>
    </message>
    <message>
        <source>写注册表失败(权限?)</source>
        <translation>Échec de l&apos;écriture dans le registre (droits&#xa0;?)</translation>
    </message>
    <message>
        <source>QARN 输出桥 · 接收端（输出机）</source>
        <translation>Pont de sortie QARN · Récepteur (machine de sortie)</translation>
    </message>
    <message>
        <source>QARN 输出桥</source>
        <translation>Pont de sortie QARN</translation>
    </message>
    <message>
        <source>接收端 · 输出机</source>
        <translation>Récepteur · machine de sortie</translation>
    </message>
    <message>
        <source>最小化（关窗口 = 收起到托盘）</source>
        <translation>Réduire (fermer la fenêtre la garde dans la zone de notification)</translation>
    </message>
    <message>
        <source>收到托盘（托盘右键可退出）</source>
        <translation>Placé dans la zone de notification (clic droit sur l&apos;icône pour quitter)</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Port d&apos;écoute</translation>
    </message>
    <message>
        <source>本机地址</source>
        <translation>Adresse locale</translation>
    </message>
    <message>
        <source>抖动缓冲</source>
        <translation>Tampon de gigue</translation>
    </message>
    <message>
        <source>自动（平台默认）</source>
        <translation>Auto (défaut de la plateforme)</translation>
    </message>
    <message>
        <source>ASIO（Windows，需装驱动）</source>
        <translation>ASIO (Windows, pilote requis)</translation>
    </message>
    <message>
        <source>后端</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>独占（直出）</source>
        <translation>Exclusif (direct)</translation>
    </message>
    <message>
        <source>自动（源位深，不行降 16）</source>
        <translation>Auto (résolution source, repli 16 bits)</translation>
    </message>
    <message>
        <source>输出位深</source>
        <translation>Résolution de sortie</translation>
    </message>
    <message>
        <source>界面语言（与播放器/打包器共用同一个设置）; 改完重启输出桥生效。</source>
        <translation>Langue de l&apos;interface (partagée avec le lecteur et l&apos;empaqueteur)&#xa0;; redémarrez le pont pour l&apos;appliquer.</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Lancer avec le système</translation>
    </message>
    <message>
        <source>启动后自动开始接收</source>
        <translation>Recevoir au lancement</translation>
    </message>
    <message>
        <source>使用系统托盘（关窗口时收起到托盘）</source>
        <translation>Zone de notification (fermer = réduire)</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>汇聚设备</source>
        <translation>Périphérique de sortie</translation>
    </message>
    <message>
        <source>未接收</source>
        <translation>Pas de réception</translation>
    </message>
    <message>
        <source>房间名</source>
        <translation>Nom de la pièce</translation>
    </message>
    <message>
        <source>例如：客厅-DAC（留空 = 本机计算机名）</source>
        <translation>p. ex. DAC-salon (vide = nom de l&apos;ordinateur)</translation>
    </message>
    <message>
        <source>开始接收</source>
        <translation>Démarrer la réception</translation>
    </message>
    <message>
        <source>停止接收</source>
        <translation>Arrêter la réception</translation>
    </message>
    <message>
        <source>高级设置 ▾</source>
        <translation>Avancé ▾</translation>
    </message>
    <message>
        <source>改用 WASAPI</source>
        <translation>Passer à WASAPI</translation>
    </message>
    <message>
        <source>换一个端口</source>
        <translation>Changer de port</translation>
    </message>
    <message>
        <source>改用共享通道</source>
        <translation>Passer en partagé</translation>
    </message>
    <message>
        <source>换设备</source>
        <translation>Changer de périphérique</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>État</translation>
    </message>
    <message>
        <source>会话 / 格式</source>
        <translation>Session / format</translation>
    </message>
    <message>
        <source>设备实际容器</source>
        <translation>Conteneur réel du périphérique</translation>
    </message>
    <message>
        <source>接收 / 播出（帧）</source>
        <translation>Reçues / jouées (trames)</translation>
    </message>
    <message>
        <source>丢帧 / 溢出 / 欠载</source>
        <translation>Perdues / en retard / sous-débits</translation>
    </message>
    <message>
        <source>时钟修正</source>
        <translation>Correction d&apos;horloge</translation>
    </message>
    <message>
        <source>（尚未打开）</source>
        <translation>(pas encore ouvert)</translation>
    </message>
    <message>
        <source>高级设置 ▴</source>
        <translation>Avancé ▴</translation>
    </message>
    <message>
        <source>[界面] 语言已保存: %1 —— 重启输出桥后生效</source>
        <translation>[interface] langue enregistrée&#xa0;: %1 — redémarrez le pont pour l&apos;appliquer</translation>
    </message>
    <message>
        <source>语言已保存，重启输出桥后生效。</source>
        <translation>Langue enregistrée. Redémarrez le pont de sortie pour l&apos;appliquer.</translation>
    </message>
    <message>
        <source>%1    （在运算机上填：%2:%3）</source>
        <translation>%1    (sur la machine de calcul&#xa0;: %2:%3)</translation>
    </message>
    <message>
        <source>无设备（只测通路，不出声）</source>
        <translation>Aucun (test du trajet, muet)</translation>
    </message>
    <message>
        <source>[界面] 设备探测没有返回内容（库内 probe 失败或被拒）</source>
        <translation>[interface] La détection des périphériques n&apos;a rien renvoyé (détection en processus échouée ou refusée)</translation>
    </message>
    <message>
        <source>[界面] ASIO 驱动 %1 个（来自 -list-asio；没有就是这台机器没装 ASIO）</source>
        <translation>[interface] Pilotes ASIO&#xa0;: %1 (d&apos;après -list-asio&#xa0;; aucun = ASIO non installé sur cette machine)</translation>
    </message>
    <message>
        <source>[界面] 设备 %1 台（库内只读探测 %2）</source>
        <translation>[interface] Périphériques&#xa0;: %1 (détection en processus, lecture seule %2)</translation>
    </message>
    <message>
        <source>[界面] 重新开始接收(设备沿用上一次打开的, 不重开)</source>
        <translation>[interface] Réception relancée (périphérique déjà ouvert conservé)</translation>
    </message>
    <message>
        <source>[界面] 重新开始失败, 改为重新建立一次</source>
        <translation>[interface] Échec de la relance, recréation du récepteur</translation>
    </message>
    <message>
        <source>启动失败（看日志）</source>
        <translation>Échec du démarrage (voir le journal)</translation>
    </message>
    <message>
        <source>正在接收</source>
        <translation>Réception en cours</translation>
    </message>
    <message>
        <source>[界面] 局域网广播起不来(UDP 7401 绑定失败或被占用) —— 播放器「扫描局域网」将找不到这台, 只能手填地址</source>
        <translation>[interface] Les annonces sur le réseau local n&apos;ont pas pu démarrer (UDP 7401 impossible à lier ou déjà pris) — la recherche réseau du lecteur ne trouvera pas cette machine&#xa0;; saisissez son adresse à la main</translation>
    </message>
    <message>
        <source>[界面] 已停止（设备保持打开，再点开始可秒接）</source>
        <translation>[interface] Arrêté (périphérique laissé ouvert, un nouveau démarrage reconnecte aussitôt)</translation>
    </message>
    <message>
        <source>ASIO 驱动打不开（这台机器上没装好或初始化失败）。改用 WASAPI 现在就能出声；要 ASIO 请先装 ASIO4ALL 或修好驱动。</source>
        <translation>Le pilote ASIO ne s&apos;ouvre pas (mal installé, ou échec d&apos;initialisation sur cette machine). Passer à WASAPI donne du son tout de suite&#xa0;; pour ASIO, installez ASIO4ALL ou réparez le pilote.</translation>
    </message>
    <message>
        <source>这台设备不支持独占（蓝牙/系统混音端点都是这样）。改用共享通道可以立即出声。</source>
        <translation>Ce périphérique ne prend pas en charge le mode exclusif (c&apos;est le cas des points de terminaison Bluetooth et du mixeur système). Passer en partagé fonctionne aussitôt.</translation>
    </message>
    <message>
        <source>输出设备打不开：换一台设备，或先确认它没被别的程序占着。</source>
        <translation>Le périphérique de sortie ne s&apos;ouvre pas&#xa0;: choisissez-en un autre, ou vérifiez qu&apos;aucun autre programme ne l&apos;occupe.</translation>
    </message>
    <message>
        <source>端口被占用：另一个 Farlink 或别的程序占着它。换一个端口即可继续。</source>
        <translation>Port occupé&#xa0;: un autre Farlink ou un autre programme l&apos;utilise. Changez de port pour continuer.</translation>
    </message>
    <message>
        <source>&#x3000;—— 独占不可用(蓝牙/系统混音端点), 已走共享通道</source>
        <translation> — exclusif indisponible (point de terminaison Bluetooth/mixeur système), mode partagé utilisé</translation>
    </message>
    <message>
        <source>设备：%1</source>
        <translation>Périphérique&#xa0;: %1</translation>
    </message>
    <message>
        <source>运算机：%1</source>
        <translation>Machine de calcul&#xa0;: %1</translation>
    </message>
    <message>
        <source>等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」</source>
        <translation>En attente de la machine de calcul… Sur celle-ci&#xa0;: Périphérique de sortie → «&#xa0;Pont de sortie&#xa0;» → choisir «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>正在接收 · %1</source>
        <translation>Réception · %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（输出机）</source>
        <translation>Pont de sortie QARN (machine de sortie)</translation>
    </message>
    <message>
        <source>显示窗口</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>接收中</source>
        <translation>Réception en cours</translation>
    </message>
    <message>
        <source>[界面] 已开启：启动后自动开始接收</source>
        <translation>[interface] Activé&#xa0;: recevoir dès le lancement</translation>
    </message>
    <message>
        <source>[界面] 已关闭：启动后自动开始接收</source>
        <translation>[interface] Désactivé&#xa0;: recevoir dès le lancement</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>[界面] 已启用系统托盘（关窗口=收起）</source>
        <translation>[interface] Zone de notification activée (fermer la fenêtre ne fait que la masquer)</translation>
    </message>
    <message>
        <source>[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）</source>
        <translation>[interface] Zone de notification désactivée (fermer la fenêtre quitte le programme et libère le périphérique)</translation>
    </message>
    <message>
        <source>[界面] 开机自启动设置失败: %1</source>
        <translation>[interface] Échec du réglage du démarrage automatique&#xa0;: %1</translation>
    </message>
    <message>
        <source>[界面] 已设置为开机自启动</source>
        <translation>[interface] Démarrage automatique activé</translation>
    </message>
    <message>
        <source>[界面] 已取消开机自启动</source>
        <translation>[interface] Démarrage automatique désactivé</translation>
    </message>
    <message>
        <source>已收起到托盘，仍在接收（右键托盘可退出）</source>
        <translation>Placé dans la zone de notification, réception toujours active (clic droit sur l&apos;icône pour quitter)</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 接收中 %1</source>
        <translation>Pont de sortie QARN (récepteur) · réception %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 未接收</source>
        <translation>Pont de sortie QARN (récepteur) · pas de réception</translation>
    </message>
    <message>
        <source>[界面] 上次的输出设备「%1」现在不在列表里 —— 请重新选一台</source>
        <translation>[interface] Le dernier périphérique de sortie «&#xa0;%1&#xa0;» n&apos;est plus dans la liste — veuillez en choisir un autre</translation>
    </message>
    <message>
        <source>[界面] 已恢复上次设置 (端口 %1, 缓冲 %2 ms, 后端 %3, %4)</source>
        <translation>[interface] Réglages précédents restaurés (port %1, tampon %2 ms, backend %3, %4)</translation>
    </message>
    <message>
        <source>独占/直出</source>
        <translation>Exclusif / direct</translation>
    </message>
    <message>
        <source>共享通道</source>
        <translation>Partagé</translation>
    </message>
    <message>
        <source>[界面] 接收端日志太多, 有 %1 行没有显示</source>
        <translation>[interface] Trop de lignes de journal du récepteur : %1 non affichées</translation>
    </message>
    <message>
        <source>已有别的程序的同名自启动项 %1, 没有改动它</source>
        <translation>Une entrée de démarrage automatique du même nom (%1) appartient à un autre programme ; elle n&apos;a pas été modifiée</translation>
    </message>
</context>
</TS>
