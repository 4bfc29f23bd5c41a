<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>BridgeWindow</name>
    <message>
        <source>写自启动项失败(权限?)</source>
        <translation>Falha ao escrever a entrada de arranque automático (permissões?)</translation>
    </message>
    <message>
        <source>写注册表失败(权限?)</source>
        <translation>Falha ao escrever no registo do Windows (permissões?)</translation>
    </message>
    <message>
        <source>QARN 输出桥 · 接收端（输出机）</source>
        <translation>Ponte de saída QARN · Recetor (computador de saída)</translation>
    </message>
    <message>
        <source>QARN 输出桥</source>
        <translation>Ponte de saída QARN</translation>
    </message>
    <message>
        <source>接收端 · 输出机</source>
        <translation>Recetor · computador de saída</translation>
    </message>
    <message>
        <source>最小化（关窗口 = 收起到托盘）</source>
        <translation>Minimizar (fechar a janela mantém-na na área de notificação)</translation>
    </message>
    <message>
        <source>收到托盘（托盘右键可退出）</source>
        <translation>Oculto na área de notificação (clique direito no ícone para sair)</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Porta de escuta</translation>
    </message>
    <message>
        <source>本机地址</source>
        <translation>Endereço local</translation>
    </message>
    <message>
        <source>抖动缓冲</source>
        <translation>Buffer de jitter</translation>
    </message>
    <message>
        <source>自动（平台默认）</source>
        <translation>Auto (predef. da plataforma)</translation>
    </message>
    <message>
        <source>ASIO（Windows，需装驱动）</source>
        <translation>ASIO (Windows, requer controlador)</translation>
    </message>
    <message>
        <source>后端</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>独占（直出）</source>
        <translation>Exclusivo (direto)</translation>
    </message>
    <message>
        <source>自动（源位深，不行降 16）</source>
        <translation>Auto (bits da origem, senão 16)</translation>
    </message>
    <message>
        <source>输出位深</source>
        <translation>Bits de saída</translation>
    </message>
    <message>
        <source>界面语言（与播放器/打包器共用同一个设置）; 改完重启输出桥生效。</source>
        <translation>Idioma da interface (partilhado com o leitor/empacotador); reinicie a ponte para aplicar.</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Iniciar com o sistema</translation>
    </message>
    <message>
        <source>启动后自动开始接收</source>
        <translation>Receber ao arrancar</translation>
    </message>
    <message>
        <source>使用系统托盘（关窗口时收起到托盘）</source>
        <translation>Usar a área de notificação (fechar a janela oculta-a na área de notificação)</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Atualizar dispositivos</translation>
    </message>
    <message>
        <source>汇聚设备</source>
        <translation>Dispositivo de saída</translation>
    </message>
    <message>
        <source>未接收</source>
        <translation>Sem receção</translation>
    </message>
    <message>
        <source>房间名</source>
        <translation>Nome da sala</translation>
    </message>
    <message>
        <source>例如：客厅-DAC（留空 = 本机计算机名）</source>
        <translation>p. ex. DAC da sala (vazio = nome do computador)</translation>
    </message>
    <message>
        <source>开始接收</source>
        <translation>Iniciar receção</translation>
    </message>
    <message>
        <source>停止接收</source>
        <translation>Parar receção</translation>
    </message>
    <message>
        <source>高级设置 ▾</source>
        <translation>Avançado ▾</translation>
    </message>
    <message>
        <source>改用 WASAPI</source>
        <translation>Mudar para WASAPI</translation>
    </message>
    <message>
        <source>换一个端口</source>
        <translation>Usar outra porta</translation>
    </message>
    <message>
        <source>改用共享通道</source>
        <translation>Mudar para partilhado</translation>
    </message>
    <message>
        <source>换设备</source>
        <translation>Mudar de dispositivo</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>会话 / 格式</source>
        <translation>Sessão / formato</translation>
    </message>
    <message>
        <source>设备实际容器</source>
        <translation>Contentor real do dispositivo</translation>
    </message>
    <message>
        <source>接收 / 播出（帧）</source>
        <translation>Recebidas / tocadas (frames)</translation>
    </message>
    <message>
        <source>丢帧 / 溢出 / 欠载</source>
        <translation>Perdidas / atrasadas / underruns</translation>
    </message>
    <message>
        <source>时钟修正</source>
        <translation>Correção de relógio</translation>
    </message>
    <message>
        <source>（尚未打开）</source>
        <translation>(ainda não aberto)</translation>
    </message>
    <message>
        <source>高级设置 ▴</source>
        <translation>Avançado ▴</translation>
    </message>
    <message>
        <source>[界面] 语言已保存: %1 —— 重启输出桥后生效</source>
        <translation>[interface] idioma guardado: %1 -- reinicie a ponte para aplicar</translation>
    </message>
    <message>
        <source>语言已保存，重启输出桥后生效。</source>
        <translation>Idioma guardado. Reinicie a ponte de saída para aplicar.</translation>
    </message>
    <message>
        <source>%1    （在运算机上填：%2:%3）</source>
        <translation>%1    (introduza isto no computador de processamento: %2:%3)</translation>
    </message>
    <message>
        <source>无设备（只测通路，不出声）</source>
        <translation>Sem dispositivo (teste, sem som)</translation>
    </message>
    <message>
        <source>[界面] 设备探测没有返回内容（库内 probe 失败或被拒）</source>
        <translation>[interface] A deteção de dispositivos não devolveu nada (a deteção no processo falhou ou foi recusada)</translation>
    </message>
    <message>
        <source>[界面] ASIO 驱动 %1 个（来自 -list-asio；没有就是这台机器没装 ASIO）</source>
        <translation>[interface] Controladores ASIO: %1 (de -list-asio; nenhum = ASIO não instalado)</translation>
    </message>
    <message>
        <source>[界面] 设备 %1 台（库内只读探测 %2）</source>
        <translation>[interface] Dispositivos: %1 (deteção no processo só de leitura %2)</translation>
    </message>
    <message>
        <source>[界面] 重新开始接收(设备沿用上一次打开的, 不重开)</source>
        <translation>[interface] Receção reiniciada (mantido o dispositivo já aberto)</translation>
    </message>
    <message>
        <source>[界面] 重新开始失败, 改为重新建立一次</source>
        <translation>[interface] Falha ao reiniciar; a criar o recetor de novo</translation>
    </message>
    <message>
        <source>启动失败（看日志）</source>
        <translation>Falha ao iniciar (ver o registo)</translation>
    </message>
    <message>
        <source>正在接收</source>
        <translation>A receber</translation>
    </message>
    <message>
        <source>[界面] 局域网广播起不来(UDP 7401 绑定失败或被占用) —— 播放器「扫描局域网」将找不到这台, 只能手填地址</source>
        <translation>[interface] Não foi possível iniciar os anúncios na LAN (UDP 7401 não pôde ser associado ou está ocupado) -- a pesquisa na LAN do leitor não vai encontrar este computador; introduza o endereço à mão</translation>
    </message>
    <message>
        <source>[界面] 已停止（设备保持打开，再点开始可秒接）</source>
        <translation>[interface] Parado (dispositivo mantido aberto; premir iniciar volta a ligar de imediato)</translation>
    </message>
    <message>
        <source>ASIO 驱动打不开（这台机器上没装好或初始化失败）。改用 WASAPI 现在就能出声；要 ASIO 请先装 ASIO4ALL 或修好驱动。</source>
        <translation>Não é possível abrir o controlador ASIO (não está bem instalado ou falhou a inicialização neste computador). Mudar para WASAPI dá som já; para ASIO, instale o ASIO4ALL ou repare o controlador.</translation>
    </message>
    <message>
        <source>这台设备不支持独占（蓝牙/系统混音端点都是这样）。改用共享通道可以立即出声。</source>
        <translation>Este dispositivo não suporta o modo exclusivo (os dispositivos Bluetooth e do misturador do sistema são assim). Mudar para partilhado funciona de imediato.</translation>
    </message>
    <message>
        <source>输出设备打不开：换一台设备，或先确认它没被别的程序占着。</source>
        <translation>Não é possível abrir o dispositivo de saída: escolha outro dispositivo ou confirme que nenhum outro programa o está a usar.</translation>
    </message>
    <message>
        <source>端口被占用：另一个 Farlink 或别的程序占着它。换一个端口即可继续。</source>
        <translation>Porta em uso: está ocupada por outro Farlink ou outro programa. Escolha outra porta para continuar.</translation>
    </message>
    <message>
        <source>&#x3000;—— 独占不可用(蓝牙/系统混音端点), 已走共享通道</source>
        <translation> — exclusivo indisponível (dispositivo Bluetooth/misturador do sistema), a usar o modo partilhado</translation>
    </message>
    <message>
        <source>设备：%1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>运算机：%1</source>
        <translation>Computador de processamento: %1</translation>
    </message>
    <message>
        <source>等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」</source>
        <translation>A aguardar o computador de processamento… Nele: Dispositivo de saída → «Ponte de saída» → escolha «%1»</translation>
    </message>
    <message>
        <source>正在接收 · %1</source>
        <translation>A receber · %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（输出机）</source>
        <translation>Ponte de saída QARN (computador de saída)</translation>
    </message>
    <message>
        <source>显示窗口</source>
        <translation>Mostrar janela</translation>
    </message>
    <message>
        <source>接收中</source>
        <translation>A receber</translation>
    </message>
    <message>
        <source>[界面] 已开启：启动后自动开始接收</source>
        <translation>[interface] Ativado: receber ao arrancar</translation>
    </message>
    <message>
        <source>[界面] 已关闭：启动后自动开始接收</source>
        <translation>[interface] Desativado: receber ao arrancar</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>[界面] 已启用系统托盘（关窗口=收起）</source>
        <translation>[interface] Área de notificação ativada (fechar a janela só a oculta)</translation>
    </message>
    <message>
        <source>[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）</source>
        <translation>[interface] Área de notificação desativada (fechar a janela sai e liberta o dispositivo)</translation>
    </message>
    <message>
        <source>[界面] 开机自启动设置失败: %1</source>
        <translation>[interface] Falha ao configurar o arranque automático: %1</translation>
    </message>
    <message>
        <source>[界面] 已设置为开机自启动</source>
        <translation>[interface] Arranque automático ativado</translation>
    </message>
    <message>
        <source>[界面] 已取消开机自启动</source>
        <translation>[interface] Arranque automático desativado</translation>
    </message>
    <message>
        <source>已收起到托盘，仍在接收（右键托盘可退出）</source>
        <translation>Oculto na área de notificação, continua a receber (clique direito no ícone para sair)</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 接收中 %1</source>
        <translation>Ponte de saída QARN (recetor) · a receber %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 未接收</source>
        <translation>Ponte de saída QARN (recetor) · sem receção</translation>
    </message>
    <message>
        <source>[界面] 上次的输出设备「%1」现在不在列表里 —— 请重新选一台</source>
        <translation>[interface] O último dispositivo de saída «%1» já não está na lista -- escolha outro</translation>
    </message>
    <message>
        <source>[界面] 已恢复上次设置 (端口 %1, 缓冲 %2 ms, 后端 %3, %4)</source>
        <translation>[interface] Definições anteriores repostas (porta %1, buffer %2 ms, backend %3, %4)</translation>
    </message>
    <message>
        <source>独占/直出</source>
        <translation>Exclusivo / direto</translation>
    </message>
    <message>
        <source>共享通道</source>
        <translation>Partilhado</translation>
    </message>
    <message>
        <source>[界面] 接收端日志太多, 有 %1 行没有显示</source>
        <translation>[interface] Demasiadas linhas de registo do recetor: %1 não mostradas</translation>
    </message>
    <message>
        <source>已有别的程序的同名自启动项 %1, 没有改动它</source>
        <translation>Já existe uma entrada de arranque automático com esse nome (%1) de outro programa; não foi alterada</translation>
    </message>
</context>
</TS>
