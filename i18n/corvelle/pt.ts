<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>EngineSession</name>
    <message>
        <source>已有进程内任务在运行, 本任务改用子进程: %1</source>
        <translation>Já está em execução uma tarefa no processo; esta tarefa usa um processo filho: %1</translation>
    </message>
    <message>
        <source>已有进程内任务在运行, 且找不到可用的子进程程序</source>
        <translation>Já está em execução uma tarefa no processo e não foi encontrado nenhum programa para um processo filho</translation>
    </message>
    <message>
        <source>进程内会话起不来 (rc=%1)</source>
        <translation>a sessão no processo não arrancou (rc=%1)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(引擎没有返回内容)</source>
        <translation>(o motor não devolveu nada)</translation>
    </message>
    <message>
        <source>正在取值… (库内直调, 不启动外部程序)
</source>
        <translation>A ler… (no processo, sem programa externo)
</translation>
    </message>
    <message>
        <source>关于 / 诊断</source>
        <translation>Acerca de / Diagnóstico</translation>
    </message>
    <message>
        <source>进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>No processo (chama qarn_engine_core diretamente, não inicia QarnEngine.exe)</translation>
    </message>
    <message>
        <source>独立进程 (启动 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)</source>
        <translation>Processo separado (inicia QarnEngine.exe; escolhido com QARN_GUI_INPROC=0)</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具
运行方式: %1
下面的查询都直接在库内完成, 不启动任何外部程序; 结果是异步回来的, 点完可以继续操作界面。</source>
        <translation>Corvelle — ferramenta de conversão de áudio
Modo de execução: %1
As consultas abaixo são feitas no processo, sem iniciar nenhum programa externo; os resultados chegam de forma assíncrona, por isso pode continuar a usar a janela.</translation>
    </message>
    <message>
        <source>点下面任一按钮看引擎的回答</source>
        <translation>Clique num dos botões abaixo para ver a resposta do motor</translation>
    </message>
    <message>
        <source>引擎版本 (--version)</source>
        <translation>Versão do motor (--version)</translation>
    </message>
    <message>
        <source>列出音频设备 (--list-devices)</source>
        <translation>Listar dispositivos de áudio (--list-devices)</translation>
    </message>
    <message>
        <source>命令行帮助 (在线文档)</source>
        <translation>Ajuda da linha de comandos (documentação online)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Iniciar conversão</translation>
    </message>
    <message>
        <source>── 引擎日志 (末尾 %1 行): %2 ──</source>
        <translation>── Registo do motor (últimas %1 linhas): %2 ──</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具</source>
        <translation>Corvelle — Ferramenta de conversão de áudio</translation>
    </message>
    <message>
        <source>参数保存位置: %1</source>
        <translation>Ficheiro de definições: %1</translation>
    </message>
    <message>
        <source>引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>Núcleo do motor: no processo (chama qarn_engine_core diretamente, não inicia QarnEngine.exe)</translation>
    </message>
    <message>
        <source>找到 QarnEngine (音频转换引擎): %1</source>
        <translation>QarnEngine encontrado (motor de conversão de áudio): %1</translation>
    </message>
    <message>
        <source>警告: 未找到 QarnEngine — 转换功能不可用。请将其放在程序同目录、或加入 PATH。</source>
        <translation>Aviso: QarnEngine não encontrado; a conversão não está disponível. Coloque-o junto a este programa ou adicione-o ao PATH.</translation>
    </message>
    <message>
        <source>未找到 QarnEngine</source>
        <translation>QarnEngine não encontrado</translation>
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
        <translation>Equalizador</translation>
    </message>
    <message>
        <source>空间与音调</source>
        <translation>Espacial &amp;&amp; tom</translation>
    </message>
    <message>
        <source>声道</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>添加文件…</source>
        <translation>Adicionar ficheiros…</translation>
    </message>
    <message>
        <source>添加目录…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>添加光盘/镜像…</source>
        <translation>Adicionar disco/imagem…</translation>
    </message>
    <message>
        <source>从音频 CD（光驱，或 .bin/.cue 镜像）或数据盘镜像（含 WAV/AIFF/FLAC 的 .iso）取音频
DSD 通路与普通文件完全相同（引擎用同样的读取器）</source>
        <translation>Obtém o áudio de um CD áudio (unidade, ou imagem .bin/.cue) ou de uma imagem de disco de dados (.iso com WAV/AIFF/FLAC)
o caminho DSD é idêntico ao dos ficheiros normais (o motor usa os mesmos leitores)</translation>
    </message>
    <message>
        <source>移除选中</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>波形/频谱预览…</source>
        <translation>Onda/espetro…</translation>
    </message>
    <message>
        <source>逐轨预设…</source>
        <translation>Predefinições por faixa…</translation>
    </message>
    <message>
        <source>给队列里的每个文件单独指定预设
预设只改编码/DSP 参数；输出目录/格式和标签仍取自面板</source>
        <translation>Atribui a cada ficheiro da fila a sua própria predefinição
Uma predefinição só altera os parâmetros de codificação/DSP; a pasta/formato de saída e as etiquetas continuam a vir do painel</translation>
    </message>
    <message>
        <source>0 个文件</source>
        <translation>0 ficheiro(s)</translation>
    </message>
    <message>
        <source>支持拖入音频文件或文件夹</source>
        <translation>Arraste para aqui ficheiros ou pastas de áudio</translation>
    </message>
    <message>
        <source>输出文件:</source>
        <translation>Ficheiro de saída:</translation>
    </message>
    <message>
        <source>输出 .dsf / .dff 文件</source>
        <translation>Ficheiro de saída .dsf / .dff</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>外部解码库:</source>
        <translation>Descodificador externo:</translation>
    </message>
    <message>
        <source>未设置（m4a/AAC/MP3/DTS/APE 需要它才能转换；%1）</source>
        <translation>Não definido (m4a/AAC/MP3/DTS/APE precisam dele para serem convertidos; %1)</translation>
    </message>
    <message>
        <source>由你自行提供的解码库（插件 ABI 或裸 ffmpeg）。本程序不捆绑、也不链接任何第三方解码器；
选定后，每次转换都带 -ext-decoder &lt;路径&gt; 运行。</source>
        <translation>Uma biblioteca de descodificação fornecida por si (ABI de plugin ou um ffmpeg simples). Este programa não inclui nem liga nenhum descodificador de terceiros;
uma vez escolhida, cada conversão é executada com -ext-decoder &lt;caminho&gt;.</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>输出目录:</source>
        <translation>Pasta de saída:</translation>
    </message>
    <message>
        <source>留空 = 用上面的输出文件; 填了就按命名模板给每个输入算输出文件名</source>
        <translation>Vazio = usar o ficheiro de saída acima; se preenchida, cada entrada recebe o nome a partir do modelo de nomes</translation>
    </message>
    <message>
        <source>批量输出: 所有输入写进这个目录, 文件名由下面的命名模板算</source>
        <translation>Saída em lote: todas as entradas são escritas nesta pasta, com nomes segundo o modelo abaixo</translation>
    </message>
    <message>
        <source>浏览目录…</source>
        <translation>Procurar pasta…</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>Formato de saída:</translation>
    </message>
    <message>
        <source>输出目录模式下每个文件的扩展名 (引擎按扩展名认格式)</source>
        <translation>Extensão de ficheiro usada no modo de pasta de saída (o motor escolhe o formato pela extensão)</translation>
    </message>
    <message>
        <source>命名模板:</source>
        <translation>Modelo de nome:</translation>
    </message>
    <message>
        <source>变量: {input} 输入文件名  {ext} 输出格式  {track} / {track:02} 队列序号  {artist} {title} 界面字段
留空 = {input}; 没有值的变量退回输入文件名; 模板里可以带子目录</source>
        <translation>Variáveis: {input} nome do ficheiro de entrada  {ext} formato de saída  {track} / {track:02} posição na fila  {artist} {title} campos da interface
Vazio = {input}; uma variável sem valor recorre ao nome do ficheiro de entrada; os modelos podem incluir subpastas</translation>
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
        <translation>Ano:</translation>
    </message>
    <message>
        <source>0 = 不写曲目号 (引擎只接受 1..998)</source>
        <translation>0 = sem número de faixa (o motor só aceita 1..998)</translation>
    </message>
    <message>
        <source>曲目号:</source>
        <translation>Faixa:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>写入标签的说明文字</source>
        <translation>Texto escrito na etiqueta</translation>
    </message>
    <message>
        <source>从输入文件读取标签</source>
        <translation>Ler etiquetas da entrada</translation>
    </message>
    <message>
        <source>传 --metadata-from-input: 输入文件自带的标签填补上面留空的字段
(上面填了的值优先, 绝不会被覆盖)</source>
        <translation>Envia --metadata-from-input: as etiquetas do ficheiro de entrada preenchem os campos deixados vazios acima
(os valores preenchidos acima têm prioridade e nunca são substituídos)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>Limpar registo</translation>
    </message>
    <message>
        <source>详细日志 (--verbose)</source>
        <translation>Detalhado (--verbose)</translation>
    </message>
    <message>
        <source>给引擎加 --verbose: 日志从约 81 行增加到约 163 行 (实测)
(--quiet 实测只少 1 行, 所以不提供)</source>
        <translation>Adiciona --verbose ao motor: o registo passa de cerca de 81 linhas para cerca de 163 (medido)
(--quiet só retirou 1 linha na medição, por isso não é oferecido)</translation>
    </message>
    <message>
        <source>保留引擎日志（退出不删）</source>
        <translation>Manter registo do motor</translation>
    </message>
    <message>
        <source>关（默认）：引擎日志写在系统临时目录里的一次性目录中，退出即清；
开：写到 %1 下并保留，便于把日志发给厂商排障。</source>
        <translation>Desligado (predefinido): o registo do motor vai para uma pasta descartável na pasta temporária do sistema e é apagado ao sair;
Ligado: é escrito em %1 e mantido, para poder ser enviado ao fabricante para diagnóstico.</translation>
    </message>
    <message>
        <source>关于/诊断…</source>
        <translation>Acerca de/Diagnóstico…</translation>
    </message>
    <message>
        <source>看引擎版本 / 列音频设备 / 显示引擎帮助</source>
        <translation>Ver a versão do motor / listar dispositivos de áudio / mostrar a ajuda do motor</translation>
    </message>
    <message>
        <source>源码许可…</source>
        <translation>Licenças...</translation>
    </message>
    <message>
        <source>第三方组件与开源许可清单</source>
        <translation>Componentes de terceiros e licenças de código aberto</translation>
    </message>
    <message>
        <source>子进程: QarnEngine</source>
        <translation>Processo filho: QarnEngine</translation>
    </message>
    <message>
        <source>本界面通过 QProcess 调用同目录/环境变量指定的 QarnEngine</source>
        <translation>Esta janela chama o QarnEngine (mesma pasta / a partir da variável de ambiente) através de QProcess</translation>
    </message>
    <message>
        <source>选择外部解码库</source>
        <translation>Escolher uma biblioteca de descodificação externa</translation>
    </message>
    <message>
        <source>动态库 (%1);;所有文件 (*)</source>
        <translation>Biblioteca partilhada (%1);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>四声道模式: 重置声道数已自动设为 4</source>
        <translation>Modo quadrifónico: «Definir canais» foi posto automaticamente em 4</translation>
    </message>
    <message>
        <source>噪声本底分析</source>
        <translation>Análise do ruído de fundo</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「添加 PDF 报告」</source>
        <translation>A análise do ruído de fundo só funciona com o relatório PDF assinalado
Ative «Adicionar relatório PDF»</translation>
    </message>
    <message>
        <source>启用均衡器 (--eq 频段 f,g,bw{单位})</source>
        <translation>Equalizador ativado (--eq banda f,g,bw{unidade})</translation>
    </message>
    <message>
        <source>禁用均衡器</source>
        <translation>Equalizador desativado</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf &lt;mono|ms|stereo&gt;)</source>
        <translation>A ativar áudio espacial HRTF (--hrtf &lt;mono|ms|stereo&gt;)</translation>
    </message>
    <message>
        <source>禁用 HRTF 空间音频</source>
        <translation>Áudio espacial HRTF desativado</translation>
    </message>
    <message>
        <source>启用环绕 (--surround delayMs mix side balance)</source>
        <translation>A ativar surround (--surround delayMs mix side balance)</translation>
    </message>
    <message>
        <source>禁用环绕</source>
        <translation>Surround desativado</translation>
    </message>
    <message>
        <source>启用 DSRE (--dsre mix)</source>
        <translation>A ativar DSRE (--dsre mix)</translation>
    </message>
    <message>
        <source>禁用 DSRE</source>
        <translation>DSRE desativado</translation>
    </message>
    <message>
        <source>启用混响 (--reverb 潮湿,过滤,淡入淡出,预延时,预延时混合,大小,混合比)</source>
        <translation>Reverberação ativada (--reverb húmido,filtro,fade,pré-atraso,mistura pré-atraso,tamanho,mistura)</translation>
    </message>
    <message>
        <source>禁用混响</source>
        <translation>Reverberação desativada</translation>
    </message>
    <message>
        <source>%1 个文件</source>
        <translation>%1 ficheiro(s)</translation>
    </message>
    <message>
        <source>DST 压缩</source>
        <translation>Compressão DST</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出格式将自动更改为 DFF</source>
        <translation>A compressão DST só suporta o formato DFF
O formato de saída será alterado automaticamente para DFF</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出文件将自动更改为 DFF 格式</source>
        <translation>A compressão DST só suporta o formato DFF
O ficheiro de saída será alterado automaticamente para o formato DFF</translation>
    </message>
    <message>
        <source>启用 DST 压缩模式</source>
        <translation>Modo de compressão DST ativado</translation>
    </message>
    <message>
        <source>禁用 DST 压缩模式</source>
        <translation>Modo de compressão DST desativado</translation>
    </message>
    <message>
        <source>PCM 音频 (*.wav *.w64 *.flac);;所有文件 (*)</source>
        <translation>Áudio PCM (*.wav *.w64 *.flac);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>DSDIFF (*.dff);;DSD Stream (*.dsf);;所有文件 (*)</source>
        <translation>DSDIFF (*.dff);;DSD Stream (*.dsf);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>选择输出文件</source>
        <translation>Selecionar ficheiro de saída</translation>
    </message>
    <message>
        <source>设置输出文件: %1</source>
        <translation>Ficheiro de saída definido: %1</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Escolher pasta de saída</translation>
    </message>
    <message>
        <source>选择伴奏文件</source>
        <translation>Escolher a faixa de acompanhamento</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有文件 (*)</source>
        <translation>Ficheiros de áudio (*.wav *.flac *.aiff *.aif *.tta *.wv);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>DSD 采样率:</source>
        <translation>Frequência DSD:</translation>
    </message>
    <message>
        <source>输出基频</source>
        <translation>Frequência base de saída</translation>
    </message>
    <message>
        <source>自动 (跟随输入)</source>
        <translation>Auto (segue a entrada)</translation>
    </message>
    <message>
        <source>44.1 kHz 族</source>
        <translation>Família 44.1 kHz</translation>
    </message>
    <message>
        <source>48 kHz 族</source>
        <translation>Família 48 kHz</translation>
    </message>
    <message>
        <source>目标 DSD 族 = 基频 × 过采样倍数。44.1k 族 → 2.8224 / 5.6448 / 11.2896 MHz;
48k 族 → 3.072 / 6.144 / 12.288 MHz。多数 DAC 只接受 44.1k 族 —— 选 48k 前先确认设备。
自动 = 不转换 (44.1k 的输入仍留在 44.1k 族)。</source>
        <translation>Família DSD de destino = frequência base × sobreamostragem. Família 44.1k → 2.8224 / 5.6448 / 11.2896 MHz;
família 48k → 3.072 / 6.144 / 12.288 MHz. A maioria dos DAC só aceita a família 44.1k: confirme o dispositivo antes de escolher 48k.
Auto = sem conversão (uma entrada de 44.1k fica na família 44.1k).</translation>
    </message>
    <message>
        <source>Taps 数 (0=引擎默认):</source>
        <translation>Taps (0=predef. do motor):</translation>
    </message>
    <message>
        <source>0=自动</source>
        <translation>0=Auto</translation>
    </message>
    <message>
        <source>0 = 自动: Remez 时引擎在 512-2048 之间选 (收敛包络以内); 窗口法时按采样率取 2 的幂 (DSD64=8192)。给 Remez 显式指定很大的 taps (如 8192) 会不收敛, 错误会如实报告。</source>
        <translation>0 = auto: com Remez o motor escolhe entre 512 e 2048 (dentro do envelope de convergência); com o método de janela usa uma potência de dois conforme a frequência (DSD64=8192). Dar ao Remez um número de taps explícito grande (p. ex. 8192) não converge, e o erro é reportado tal como é.</translation>
    </message>
    <message>
        <source>调制器:</source>
        <translation>Modulador:</translation>
    </message>
    <message>
        <source>单环 (NS, --order 9)</source>
        <translation>anel simples (NS, --order 9)</translation>
    </message>
    <message>
        <source>单环: 传 --order 9 (旧默认); 实测带内比 SOS-EF NS15 高 11.4 dB</source>
        <translation>Anel simples: passa --order 9 (antiga predefinição); ruído na banda medido 11.4 dB acima do SOS-EF NS15</translation>
    </message>
    <message>
        <source>SOS cascade + error feedback, NS15 profile (引擎默认): 实测带内噪声比单环 NS9 低 11.4 dB</source>
        <translation>Cascata SOS + realimentação de erro, perfil NS15 (predefinição do motor): ruído na banda medido 11.4 dB abaixo do anel simples NS9</translation>
    </message>
    <message>
        <source>CIFB 单环 9 阶: 探针 −162.7 dBFS, 但拓扑脆弱 —— 到 −6 dBFS 会退化到约 −31; 满幅素材请用 CRFB 或默认的 SOS-EF</source>
        <translation>CIFB de anel simples, ordem 9: sonda −162.7 dBFS, mas a topologia é frágil: a −6 dBFS degrada-se para cerca de −31; para material em escala completa use CRFB ou o SOS-EF predefinido</translation>
    </message>
    <message>
        <source>CRFB (9 阶)</source>
        <translation>CRFB (ordem 9)</translation>
    </message>
    <message>
        <source>CRFB 单环 9 阶: 探针 −162.9 dBFS, −6 dBFS 时仍有 −161.8 (不像 CIFB 那样崩溃); 满幅素材的首选。命令行还可用 5/7/9/11 阶</source>
        <translation>CRFB de anel simples, ordem 9: sonda −162.9 dBFS e ainda −161.8 a −6 dBFS (não colapsa como o CIFB); primeira escolha para material em escala completa. Na linha de comandos há também as ordens 5/7/9/11</translation>
    </message>
    <message>
        <source>Chebyshev 多项式压缩 (可与 MASH 叠加)</source>
        <translation>Compressão polinomial de Chebyshev (combinável com MASH)</translation>
    </message>
    <message>
        <source>母带预设:</source>
        <translation>Masterização:</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>Clássica</translation>
    </message>
    <message>
        <source>古典: DSD-256, 131072 taps, 高带宽</source>
        <translation>Clássica: DSD-256, 131072 taps, largura de banda alta</translation>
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
        <translation>Gestor de predefinições…</translation>
    </message>
    <message>
        <source>DST 压缩 (仅 .dff 输出)</source>
        <translation>Compressão DST (só saída DFF)</translation>
    </message>
    <message>
        <source>DXD 输出 (高解析 PCM)</source>
        <translation>Saída DXD (PCM de alta resolução)</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM)</source>
        <translation>Modo inverso (PDM2PCM)</translation>
    </message>
    <message>
        <source>输入 DSD(DSF/DFF), 输出 PCM/WAV —— 与 PCM→PDM 无关</source>
        <translation>Recebe DSD (DSF/DFF) e produz PCM/WAV; não tem relação com PCM→PDM</translation>
    </message>
    <message>
        <source>DST 压缩等级 (0=关闭):</source>
        <translation>Nível de compressão DST (0=desl.):</translation>
    </message>
    <message>
        <source>高带宽模式</source>
        <translation>Modo de largura de banda alta</translation>
    </message>
    <message>
        <source>OpenCL 加速 (GPU)</source>
        <translation>Aceleração OpenCL (GPU)</translation>
    </message>
    <message>
        <source>CUDA 加速 (GPU, NVIDIA)</source>
        <translation>Aceleração CUDA (GPU, NVIDIA)</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 CUDA 支持</source>
        <translation>Esta versão do motor foi compilada sem suporte CUDA</translation>
    </message>
    <message>
        <source>添加 PDF 报告</source>
        <translation>Adicionar relatório PDF</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 PDF 报告 (需要 rsvg+cairo)</source>
        <translation>Esta versão do motor não suporta relatórios PDF (requer rsvg+cairo)</translation>
    </message>
    <message>
        <source>分析报告 (--report)</source>
        <translation>Relatório de análise (--report)</translation>
    </message>
    <message>
        <source>噪声本底分析 (需 PDF 报告)</source>
        <translation>Análise do ruído de fundo (requer relatório PDF)</translation>
    </message>
    <message>
        <source>降噪: 关</source>
        <translation>Redução de ruído: desligada</translation>
    </message>
    <message>
        <source>降噪: 轻 (-12dB 地板, 最保真)</source>
        <translation>Redução de ruído: leve (patamar de -12dB, a mais fiel)</translation>
    </message>
    <message>
        <source>降噪: 标准 (-18dB 地板)</source>
        <translation>Redução de ruído: normal (patamar de -18dB)</translation>
    </message>
    <message>
        <source>降噪: 强 (感知加权地板, 最深)</source>
        <translation>Redução de ruído: forte (patamar com ponderação percetual, a mais profunda)</translation>
    </message>
    <message>
        <source>保留乐器泛音 (降噪时保住泛音与泛音列)</source>
        <translation>Manter harmónicos dos instrumentos (preserva os harmónicos e a série harmónica ao reduzir o ruído)</translation>
    </message>
    <message>
        <source>与播放器同一个开关。开: 双层保护 (谱峰 + 基频), 峰与峰之间的嘶声照样降; 关 (默认) = 旧行为, 泛音和嘶声一起被削掉。</source>
        <translation>O mesmo interruptor que no leitor. Ligado: proteção dupla (picos espetrais + fundamental); o chiado entre picos continua a ser reduzido; Desligado (predefinido) = comportamento antigo, os harmónicos são cortados juntamente com o chiado.</translation>
    </message>
    <message>
        <source>只改 PDF 报告, 音频码流不动 (实测: 开不开 dsf 逐字节相同); 另在 PDF 旁写一份机器可读的 JSON (轮廓 / 驱动余量 / 文件指纹)</source>
        <translation>Só altera o relatório PDF; o fluxo de bits de áudio não é tocado (medido: o dsf é idêntico byte a byte em ambos os casos); também escreve junto ao PDF um JSON legível por máquina (perfil / margem de excitação / impressão digital do ficheiro)</translation>
    </message>
    <message>
        <source>报告里加峰值 (--peak)</source>
        <translation>Adicionar nível de pico ao relatório (--peak)</translation>
    </message>
    <message>
        <source>报告里加 RMS (--rms)</source>
        <translation>Adicionar nível RMS ao relatório (--rms)</translation>
    </message>
    <message>
        <source>报告里不要动态范围一节 (--no-dynamic-range)</source>
        <translation>Omitir a secção de gama dinâmica do relatório (--no-dynamic-range)</translation>
    </message>
    <message>
        <source>预计 %1 MHz（DSD%2 · %3k 族）</source>
        <translation>Estimado %1 MHz (DSD%2, família %3k)</translation>
    </message>
    <message>
        <source>预计 %1 / %2 MHz（44.1k / 48k 源）</source>
        <translation>Estimado %1 / %2 MHz (fontes 44.1k / 48k)</translation>
    </message>
    <message>
        <source>强制原始声道数</source>
        <translation>Forçar canais originais</translation>
    </message>
    <message>
        <source>重置声道数 (0=不动):</source>
        <translation>Definir canais (0=manter):</translation>
    </message>
    <message>
        <source>四声道模式 (需重置声道数=4)</source>
        <translation>Modo quadrifónico (requer definir canais = 4)</translation>
    </message>
    <message>
        <source>添加环绕声道</source>
        <translation>Adicionar canais surround</translation>
    </message>
    <message>
        <source>声道交换</source>
        <translation>Trocar canais</translation>
    </message>
    <message>
        <source>启用均衡器 (EQ)</source>
        <translation>Ativar equalizador (EQ)</translation>
    </message>
    <message>
        <source>添加频段</source>
        <translation>Adicionar banda</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>中心频率 (Hz)</source>
        <translation>F. central (Hz)</translation>
    </message>
    <message>
        <source>增益 (dB)</source>
        <translation>Ganho (dB)</translation>
    </message>
    <message>
        <source>带宽</source>
        <translation>Larg. banda</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>预览按 44.1 kHz 估算 — 引擎槽位: 首段低架, 满 10 段时末段高架</source>
        <translation>Pré-visualização estimada a 44.1 kHz; posições do motor: a primeira banda é de prateleira grave; a última é de prateleira aguda só com 10 bandas</translation>
    </message>
    <message>
        <source>算法:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>窗口法 (Window Method)</source>
        <translation>Método de janela</translation>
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
        <translation>Aplicar pré-distorção</translation>
    </message>
    <message>
        <source>窗口法参数</source>
        <translation>Parâmetros do método de janela</translation>
    </message>
    <message>
        <source>窗口类型:</source>
        <translation>Tipo de janela:</translation>
    </message>
    <message>
        <source>Remez 算法参数</source>
        <translation>Parâmetros do algoritmo Remez</translation>
    </message>
    <message>
        <source>最大迭代次数:</source>
        <translation>Iterações máx.:</translation>
    </message>
    <message>
        <source>网格密度:</source>
        <translation>Densidade da grelha:</translation>
    </message>
    <message>
        <source>停止带衰减 (A_stop)</source>
        <translation>Atenuação da banda de rejeição (A_stop)</translation>
    </message>
    <message>
        <source>停止带衰减 (dB):</source>
        <translation>Atenuação de rejeição (dB):</translation>
    </message>
    <message>
        <source>0=不发</source>
        <translation>0=não enviar</translation>
    </message>
    <message>
        <source>发送 --stopgain-alpha (dB): 窗口法 (Kaiser/taps 估算) 与 Remez 模式 (权重与 taps 估算) 共用; 权重上限 180 dB。
0 = 不发: 引擎按采样率/位深自己选。</source>
        <translation>Envia --stopgain-alpha (dB): partilhado pelo método de janela (estimativa Kaiser/taps) e pelo modo Remez (pesos e estimativa de taps; pesos limitados a 180 dB).
0 = não enviado: o motor escolhe um valor conforme a frequência/profundidade de bits.</translation>
    </message>
    <message>
        <source>过渡带 (截止频率)</source>
        <translation>Banda de transição (frequências de corte)</translation>
    </message>
    <message>
        <source>通带截止 (Hz):</source>
        <translation>Corte da banda passante (Hz):</translation>
    </message>
    <message>
        <source>发送 --passband-cutoff (Hz): 通带上沿。0 = 自动 (窗口法: 22050 Hz)。过渡带越窄需要的 taps 越多; 不够时引擎会如实报告。</source>
        <translation>Envia --passband-cutoff (Hz): o limite superior da banda passante. 0 = auto (método de janela: 22050 Hz). Uma banda de transição estreita precisa de mais taps; quando não chegam, o motor reporta-o tal como é.</translation>
    </message>
    <message>
        <source>阻带截止 (Hz):</source>
        <translation>Corte da banda de rejeição (Hz):</translation>
    </message>
    <message>
        <source>发送 --stopband-cutoff (Hz): 阻带下沿 (必须高于通带截止)。0 = 自动 (窗口法: 通带+100 Hz; Remez: 通带+4096 Hz)。</source>
        <translation>Envia --stopband-cutoff (Hz): o limite inferior da banda de rejeição (tem de exceder o corte da banda passante). 0 = auto (janela: banda passante+100 Hz; Remez: banda passante+4096 Hz).</translation>
    </message>
    <message>
        <source>增益 (ABS)</source>
        <translation>Ganho (ABS)</translation>
    </message>
    <message>
        <source>绝对值增益:</source>
        <translation>Ganho absoluto:</translation>
    </message>
    <message>
        <source>输入绝对增益: 乘在整条 DSD 链上。0 = 自动 (−5.585 dB: 把 PCM 0 dBFS 校准到 SACD 0 dB 参考 = 一半调制深度)。推到 −5.5 dB 以上先碰到链首的限幅器 (上限 0.58 = −4.73 dBFS, 11 阶调制器的线性极限), 日志会打印 </source>
        <translation>Ganho absoluto de entrada: multiplica toda a cadeia DSD. 0 = auto (−5.585 dB: calibra 0 dBFS de PCM para a referência de 0 dB do SACD = metade da profundidade de modulação). Subi-lo acima de −5.5 dB atinge primeiro o limitador no início da cadeia (teto 0.58 = −4.73 dBFS, o limite linear do modulador de ordem 11) e o registo mostra </translation>
    </message>
    <message>
        <source>; 再往上就进入调制器的饱和区 (谐波崩塌 / 底噪抬升)。右边的单位: x = 发送 --abs, dB = 发送 --absdb。</source>
        <translation>; mais acima entra-se na zona de saturação do modulador (colapso dos harmónicos / subida do ruído de fundo). Unidade à direita: x = envia --abs, dB = envia --absdb.</translation>
    </message>
    <message>
        <source>单位: x = 线性倍数 (--abs), dB = 分贝 (--absdb)。</source>
        <translation>Unidade: x = multiplicador linear (--abs), dB = decibéis (--absdb).</translation>
    </message>
    <message>
        <source>DAC 设备:</source>
        <translation>Dispositivo DAC:</translation>
    </message>
    <message>
        <source>设备名直接传给 QarnPlayer -dev</source>
        <translation>Nome do dispositivo passado ao QarnPlayer como -dev</translation>
    </message>
    <message>
        <source>流式播放模式 (-stream)</source>
        <translation>Modo de reprodução em streaming (-stream)</translation>
    </message>
    <message>
        <source>播放源 = 上方「输出文件」 (镜像 GTK: 播放刚转换的 DSF/DFF)</source>
        <translation>Origem da reprodução = o campo «Ficheiro de saída» acima (como no GTK: reproduz o DSF/DFF acabado de converter)</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Parar reprodução</translation>
    </message>
    <message>
        <source>录音后端: 未检测</source>
        <translation>Backend de gravação: não detetado</translation>
    </message>
    <message>
        <source>检测录音支持 / 列出输入设备</source>
        <translation>Detetar gravação / listar dispositivos de entrada</translation>
    </message>
    <message>
        <source>在库内列出可用输入/输出设备(不启动外部程序), 并判断本构建有没有录音后端</source>
        <translation>Lista os dispositivos de entrada/saída disponíveis a partir da própria biblioteca (sem programa externo) e indica se esta versão tem backend de gravação</translation>
    </message>
    <message>
        <source>采集设备(留空=default)。别选系统输出环回/立体声混音 —— 那里没有人声</source>
        <translation>Dispositivo de captura (vazio = default). Não escolha um loopback / mistura estéreo da saída do sistema: aí não há voz</translation>
    </message>
    <message>
        <source>录音设备 (空=默认):</source>
        <translation>Disp. de gravação (vazio = predef.):</translation>
    </message>
    <message>
        <source>录音后端: WASAPI —— 默认共享；勾选「直通模式」= PCM 独占；DSD 直录 = DoP 独占（设备须支持）</source>
        <translation>Backend de gravação: WASAPI; partilhado por predefinição; assinalar «Modo exclusivo» = PCM exclusivo; gravação DSD direta = DoP exclusivo (o dispositivo tem de o suportar)</translation>
    </message>
    <message>
        <source>声道数 (0=自动):</source>
        <translation>Canais (0 = auto):</translation>
    </message>
    <message>
        <source>软件增益, 监听与录音都吃。设备没有硬件旋钮就用它(推高会抬底噪)</source>
        <translation>Ganho por software; aplica-se à monitorização e à gravação. Use-o quando o dispositivo não tem botão de ganho (subi-lo eleva o ruído de fundo)</translation>
    </message>
    <message>
        <source>麦克风输入增益 (dB):</source>
        <translation>Ganho do microfone (dB):</translation>
    </message>
    <message>
        <source>采样率 Hz (0=自动):</source>
        <translation>Frequência Hz (0 = auto):</translation>
    </message>
    <message>
        <source>时长秒 (0=手动):</source>
        <translation>Duração em s (0 = manual):</translation>
    </message>
    <message>
        <source>头空间 dB:</source>
        <translation>Margem dB:</translation>
    </message>
    <message>
        <source>缓冲帧:</source>
        <translation>Frames de buffer:</translation>
    </message>
    <message>
        <source>直通模式 (--record-exclusive)</source>
        <translation>Modo exclusivo (--record-exclusive)</translation>
    </message>
    <message>
        <source>独占采集: 绕过系统混音, 位完美; 设备不支持独占时引擎会如实失败</source>
        <translation>Captura exclusiva: contorna o misturador do sistema, bit a bit exata; se o dispositivo não suportar o modo exclusivo, o motor falha sem disfarçar</translation>
    </message>
    <message>
        <source>DSD 直录 (否则 PCM2PDM)</source>
        <translation>Gravação DSD direta (senão PCM2PDM)</translation>
    </message>
    <message>
        <source>PCM2PDM 录音: 按这个倍数调制 (64/128/256/512)。DSD 直录: 采集载波率由它推出 (DoP = DSD/16, Native = DSD/32); 太高时设备会拒绝, 引擎把原因写进日志。48k 族的输入按同样的倍数得到 3.072 MHz 系列。</source>
        <translation>Gravação PCM2PDM: modula com este fator (64/128/256/512). DSD direto: a frequência portadora de captura deriva dele (DoP = DSD/16, Native = DSD/32); se for demasiado alta, o dispositivo recusa e o motor escreve o motivo no registo. As entradas da família 48k dão a série de 3.072 MHz com os mesmos fatores.</translation>
    </message>
    <message>
        <source>DSD 输出率:</source>
        <translation>Frequência DSD de saída:</translation>
    </message>
    <message>
        <source>启用效果 (降噪→EQ→宽度→混响)</source>
        <translation>Ativar efeitos (redução de ruído → EQ → largura → reverberação)</translation>
    </message>
    <message>
        <source>顺序由引擎固定: 降噪 → EQ → 宽度 → 混响; 全关时与不启用逐字节相同</source>
        <translation>A ordem é fixada pelo motor: redução de ruído → EQ → largura → reverberação; com tudo desligado, o resultado é idêntico byte a byte a não ativar</translation>
    </message>
    <message>
        <source>录音效果:</source>
        <translation>Efeitos de gravação:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>轻 (-12dB 地板, 最保真)</source>
        <translation>Leve (patamar de -12 dB, a mais fiel)</translation>
    </message>
    <message>
        <source>标准 (-18dB 地板)</source>
        <translation>Normal (patamar de -18 dB)</translation>
    </message>
    <message>
        <source>强 (感知加权, 最深)</source>
        <translation>Forte (ponderação percetual, a mais profunda)</translation>
    </message>
    <message>
        <source>流式降噪: 开头 1.5 s 学噪声, 之后冻结(学噪期先不降噪)</source>
        <translation>Redução de ruído em streaming: aprende o ruído de fundo nos primeiros 1.5 s e depois congela (sem redução enquanto aprende)</translation>
    </message>
    <message>
        <source>降噪:</source>
        <translation>Redução de ruído:</translation>
    </message>
    <message>
        <source>应用「均衡器」页的频段</source>
        <translation>Aplicar as bandas da página Equalizador</translation>
    </message>
    <message>
        <source>直接把均衡器页当前的频段表传给录音链(与转换同一套段表)</source>
        <translation>Passa diretamente a tabela de bandas atual da página Equalizador para a cadeia de gravação (a mesma tabela que o conversor usa)</translation>
    </message>
    <message>
        <source>宽度 (1.00=原样):</source>
        <translation>Largura (1.00 = inalterada):</translation>
    </message>
    <message>
        <source>混响</source>
        <translation>Reverberação</translation>
    </message>
    <message>
        <source>潮湿</source>
        <translation>Húmido</translation>
    </message>
    <message>
        <source>湿声电平 0..200; 100 = 标称, 还能往上推</source>
        <translation>Nível húmido 0..200; 100 = nominal, pode subir mais</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>混响回路的一阶低通 = 高频衰减(阻尼) 0..100</source>
        <translation>Passa-baixo de primeira ordem no anel de reverberação = amortecimento de agudos, 0..100</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>湿声进入/离开的过渡 0..100 (映射 0..2000 ms)</source>
        <translation>Fade-in/out do sinal húmido 0..100 (corresponde a 0..2000 ms)</translation>
    </message>
    <message>
        <source>预延时</source>
        <translation>Pré-atraso</translation>
    </message>
    <message>
        <source>干声先走多久再进混响 0..100 (映射 0..120 ms)</source>
        <translation>Atraso antes do caminho húmido, 0..100 (corresponde a 0..120 ms)</translation>
    </message>
    <message>
        <source>预延时混合</source>
        <translation>Mistura pré-atraso</translation>
    </message>
    <message>
        <source>进混响的输入里预延时那份的占比 0..100 (50 = 一半, 100 = 纯预延时)</source>
        <translation>Proporção do sinal com pré-atraso que alimenta a reverberação, 0..100 (50 = metade, 100 = só pré-atraso)</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>房间大小/反馈量 0..100</source>
        <translation>Tamanho da sala / realimentação 0..100</translation>
    </message>
    <message>
        <source>混合比</source>
        <translation>Mistura</translation>
    </message>
    <message>
        <source>干湿比 0..100 (0 = 全干 = 原样)</source>
        <translation>Seco/húmido 0..100 (0 = totalmente seco = inalterado)</translation>
    </message>
    <message>
        <source>WAV 文件; 播放给监听, 默认不进录音</source>
        <translation>Ficheiro de áudio; tocado na monitorização, não gravado por predefinição</translation>
    </message>
    <message>
        <source>伴奏 (只听不录):</source>
        <translation>Acompanhamento (sem gravar):</translation>
    </message>
    <message>
        <source>伴奏电平 dB:</source>
        <translation>Nível do acompanhamento (dB):</translation>
    </message>
    <message>
        <source>伴奏也进录音</source>
        <translation>Gravar também o acompanhamento</translation>
    </message>
    <message>
        <source>勾选(默认): 录音里有人声+伴奏; 取消: 录音里只有人声, 伴奏仅监听。伴奏进录音后无法事后分离</source>
        <translation>Assinalado (predefinido): a gravação tem voz + acompanhamento; não assinalado: só voz, o acompanhamento é só para monitorização. Depois de misturado, o acompanhamento não pode ser separado</translation>
    </message>
    <message>
        <source>监听输入</source>
        <translation>Monitorizar entrada</translation>
    </message>
    <message>
        <source>只改**监听**这一路的音量, 录音文件不受影响; 运行中拖动立刻生效</source>
        <translation>Afeta só o caminho de MONITORIZAÇÃO; o ficheiro gravado não muda; mover o controlo em funcionamento aplica-se de imediato</translation>
    </message>
    <message>
        <source>监听音量 (dB):</source>
        <translation>Volume de monitorização (dB):</translation>
    </message>
    <message>
        <source>监听输出缓冲。0 = 自动 (经系统混音约 20 ms / 独占 120 ms)。
要低延迟, 就和录音缓冲一起调小 (例如 128 / 10 ms ⇒ 总共约 30 ms);
开降噪时再加一个 FFT 块 (44.1k 下约 46 ms)。
缓冲太小会让 USB DAC 间歇地喷白噪声。</source>
        <translation>Buffer de saída da monitorização. 0 = auto (cerca de 20 ms pelo misturador do sistema / 120 ms em exclusivo).
Para baixa latência, reduza-o juntamente com o buffer de gravação (p. ex. 128 / 10 ms ⇒ cerca de 30 ms no total);
com redução de ruído, acrescente mais um bloco FFT (cerca de 46 ms a 44.1k).
Um buffer demasiado pequeno faz os DAC USB emitirem ruído branco intermitente.</translation>
    </message>
    <message>
        <source>监听缓冲 ms (0=自动):</source>
        <translation>Buffer de monitorização ms (0 = auto):</translation>
    </message>
    <message>
        <source>点 &quot;刷新&quot; 从引擎拉取输出设备列表; 也可以手动输入设备名 (引擎按名字精确匹配)</source>
        <translation>Clique em «Atualizar» para obter do motor a lista de dispositivos de saída; também pode escrever um nome de dispositivo à mão (o motor procura o nome exato)</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>检测: 只放 1 秒 1 kHz, 用来确认这台监听设备能不能出声(不是听音乐)</source>
        <translation>Teste: toca só 1 s de 1 kHz para confirmar que este dispositivo de monitorização produz som (não é para ouvir música)</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Monitorizar</translation>
    </message>
    <message>
        <source>不录音, 只把麦克风+伴奏送到监听设备(排练/试音/测麦克风通不通)</source>
        <translation>Sem gravar: só envia microfone + acompanhamento para o dispositivo de monitorização (ensaio / teste de som / teste do microfone)</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>重新枚举音频设备 (调引擎 list-devices)</source>
        <translation>Voltar a enumerar os dispositivos de áudio (chama o list-devices do motor)</translation>
    </message>
    <message>
        <source>监听输出设备:</source>
        <translation>Saída de monitorização:</translation>
    </message>
    <message>
        <source>监听后端: WASAPI 共享 (系统混音) 或 ASIO (低延迟, 需要装好 ASIO 驱动)。录音本身仍走 WASAPI; ASIO 只用于**监听输出** (多数 DAC 的 ASIO 驱动只提供输出)。</source>
        <translation>Backend de monitorização: WASAPI partilhado (misturador do sistema) ou ASIO (baixa latência, requer um controlador ASIO instalado). A gravação em si continua a usar WASAPI; o ASIO só é usado para a **saída de monitorização** (os controladores ASIO da maioria dos DAC só oferecem saídas).</translation>
    </message>
    <message>
        <source>WASAPI 共享（默认，系统混音）</source>
        <translation>WASAPI partilhado (predef., misturador do sistema)</translation>
    </message>
    <message>
        <source>ASIO（低延迟，需 ASIO 驱动）</source>
        <translation>ASIO (baixa latência, requer controlador ASIO)</translation>
    </message>
    <message>
        <source>ASIO 只切换**监听输出**这一侧; 录音仍走 WASAPI。
选 ASIO 时由引擎打开驱动; 打不开就退回 WASAPI 并在日志里说明原因 —— 绝不悄无声息。</source>
        <translation>O ASIO só muda o lado da **saída de monitorização**; a gravação continua a usar WASAPI.
Com ASIO o motor abre o controlador; se não conseguir, volta ao WASAPI e explica o motivo no registo: nunca em silêncio.</translation>
    </message>
    <message>
        <source>留空 = 第一个可用的 ASIO 驱动（见 --list-devices）</source>
        <translation>Vazio = o primeiro controlador ASIO disponível (ver --list-devices)</translation>
    </message>
    <message>
        <source>监听后端:</source>
        <translation>Backend de monitorização:</translation>
    </message>
    <message>
        <source>ASIO 驱动:</source>
        <translation>Controlador ASIO:</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>录音输出 = 上方「输出文件」(必须 .dsf); 停止时进程内发 stop、子进程发 &apos;q&apos; 优雅收尾</source>
        <translation>Saída da gravação = o «Ficheiro de saída» acima (tem de ser .dsf); ao parar, o motor no processo recebe «stop» e um processo separado recebe &apos;q&apos;, para que o ficheiro seja finalizado corretamente</translation>
    </message>
    <message>
        <source>DSD 直录: 采样率由上面的「DSD 输出率」决定(设备给的是载波帧)</source>
        <translation>DSD direto: a frequência vem da «Frequência DSD de saída» acima (o dispositivo entrega frames portadoras)</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf)</source>
        <translation>Ativar áudio espacial HRTF (--hrtf)</translation>
    </message>
    <message>
        <source>实测: 三种模式各自产生不同的输出; 省略模式词或传数字 → 引擎 rc=255
</source>
        <translation>Medido: cada um dos três modos produz uma saída diferente; omitir a palavra do modo ou passar um número → rc=255 do motor
</translation>
    </message>
    <message>
        <source> (模式词区分大小写)。</source>
        <translation> (a palavra do modo distingue maiúsculas de minúsculas).</translation>
    </message>
    <message>
        <source>HRTF 空间音频</source>
        <translation>Áudio espacial HRTF</translation>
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
stereo = estéreo independente + expansão espacial</translation>
    </message>
    <message>
        <source>干湿比 (dry/wet):</source>
        <translation>Mistura seco/húmido:</translation>
    </message>
    <message>
        <source>--hrtf-mix [0,1]: 实测 0.4 与默认 1.0 不同。</source>
        <translation>--hrtf-mix [0,1]: medido, 0.4 difere da predefinição 1.0.</translation>
    </message>
    <message>
        <source>侧向扩散比:</source>
        <translation>Mistura lateral/difusão:</translation>
    </message>
    <message>
        <source>--hrtf-side-mix [0,1]: 实测 0.3 与默认不同。</source>
        <translation>--hrtf-side-mix [0,1]: medido, 0.3 difere da predefinição.</translation>
    </message>
    <message>
        <source>深度 (+1前 / 0耳位 / -1后):</source>
        <translation>Profundidade (+1 frente / 0 ouvidos / -1 trás):</translation>
    </message>
    <message>
        <source>--hrtf-depth [-1,1]: 实测在 mono/ms 下会改变输出;
stereo 模式下测不出差别 (那里请改用模式/扩散)。</source>
        <translation>--hrtf-depth [-1,1]: medido, altera a saída em mono/ms;
no modo stereo não há diferença mensurável (use aí modo/difusão).</translation>
    </message>
    <message>
        <source>注: 没有提供自定义 .sofa HRIR (--hrtf-load) —— Windows 构建没有 libmysofa
(0 个符号), 选了也不起作用; 一套一致的说法胜过两套不同的。</source>
        <translation>Nota: o HRIR .sofa personalizado (--hrtf-load) não é oferecido; a versão Windows não tem libmysofa
(0 símbolos), por isso escolhê-lo não faria nada; mais vale uma versão coerente do que duas diferentes.</translation>
    </message>
    <message>
        <source>启用环绕 (--surround)</source>
        <translation>Ativar surround (--surround)</translation>
    </message>
    <message>
        <source>注意: 需要配套的引擎版本才生效 —— 旧引擎里整个 --surround 选项是死的
(输出与基线逐字节相同); 配套的引擎修复在同一批提交里。</source>
        <translation>Nota: requer uma versão do motor correspondente para ter efeito; nos motores antigos toda a opção --surround não fazia nada
(a saída era idêntica byte a byte à de referência); a correção do motor correspondente está no mesmo lote de commits.</translation>
    </message>
    <message>
        <source>环绕</source>
        <translation>Surround</translation>
    </message>
    <message>
        <source>延迟 (ms):</source>
        <translation>Atraso (ms):</translation>
    </message>
    <message>
        <source>--surround 的第一个参数 delayMs (帮助里的例子用 15)。</source>
        <translation>Primeiro argumento de --surround, delayMs (o exemplo da ajuda usa 15).</translation>
    </message>
    <message>
        <source>混合 (%):</source>
        <translation>Mistura (%):</translation>
    </message>
    <message>
        <source>侧向 (side)</source>
        <translation>Lateral (side)</translation>
    </message>
    <message>
        <source>平衡 (-100~100, 0=不发):</source>
        <translation>Balanço (-100..100, 0=não enviar):</translation>
    </message>
    <message>
        <source>0 = 不发送这个参数。
引擎那边它是**可选的位置参数**, 会吞掉紧跟其后的第一个非选项词 ——
本界面把整组参数放在输出文件之后发送, 所以是安全的。</source>
        <translation>0 = o argumento não é enviado.
No motor é um **argumento posicional opcional** e engole a primeira palavra que não seja opção a seguir;
esta interface envia todo o grupo depois do ficheiro de saída, por isso é seguro.</translation>
    </message>
    <message>
        <source>音调 (shelving)</source>
        <translation>Tom (shelving)</translation>
    </message>
    <message>
        <source>低音 (dB):</source>
        <translation>Graves (dB):</translation>
    </message>
    <message>
        <source>--bass: 实测 +6 / -6 确实改变输出; 0 与基线逐字节相同。
引擎帮助写的是 -24 ~ +24 dB。</source>
        <translation>--bass: medido, +6 / -6 alteram de facto a saída; 0 é idêntico byte a byte à referência.
A ajuda do motor indica -24 ~ +24 dB.</translation>
    </message>
    <message>
        <source>高音 (dB):</source>
        <translation>Agudos (dB):</translation>
    </message>
    <message>
        <source>--treble: 实测 +6 确实改变输出 (0 = 不发这个参数)。</source>
        <translation>--treble: medido, +6 altera de facto a saída (0 = opção não enviada).</translation>
    </message>
    <message>
        <source>EQ 前置衰减 (dB):</source>
        <translation>Atenuação prévia EQ (dB):</translation>
    </message>
    <message>
        <source>--eq-precut: 实测**单独使用时不起作用** (与基线逐字节相同);
只有均衡器开着时才生效 ⇒ 本界面只在勾选 EQ 时才发送它。</source>
        <translation>--eq-precut: medido, **não faz nada sozinho** (idêntico byte a byte à referência);
só tem efeito com o equalizador ligado ⇒ esta interface só o envia se EQ estiver assinalado.</translation>
    </message>
    <message>
        <source>丢掉 DSD 尾部填充 (--trim-tail-padding)</source>
        <translation>Retirar o preenchimento final DSD (--trim-tail-padding)</translation>
    </message>
    <message>
        <source>SACD 抽取工具按整块写入并把它们计进 sampleCount, 所以文件结尾常有几百字节全是 0x00/0xFF
不处理的话, 这段填充会在输出末尾留下约 0.6 ms 的直流台阶 (有实测样例为证)
开启后, 播放前先预扫最后一个 DSD 块, 这一段 (连同滤波器的前导瞬态) 不输出。
默认关: 它会让输出短几十到几百帧。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>Os extratores de SACD escrevem blocos inteiros e contam-nos em sampleCount, por isso os ficheiros acabam muitas vezes com algumas centenas de bytes todos a 0x00/0xFF
Se nada for feito, este preenchimento deixa um degrau DC de cerca de 0.6 ms no fim da saída (um exemplo medido mostra-o)
Ligado: antes da reprodução o último bloco DSD é analisado e essa parte (com o transitório inicial do filtro) não é emitida.
Desligado por predefinição: encurta a saída em dezenas a centenas de frames. Só faz sentido na descodificação inversa PDM2PCM.</translation>
    </message>
    <message>
        <source>头空间: 解码后不硬削 (--headroom)</source>
        <translation>Margem: sem corte rígido após descodificar (--headroom)</translation>
    </message>
    <message>
        <source>解码增益之后样本不再被钳在 ±1.0; 只留一道 ±4.0 的护栏, 过冲留在浮点输出里
交给下游的真峰值限幅器 (−1.00 dBTP)。
整数容器 (WAV 16/24/32) 仍在满幅处钳位, 整数不会溢出。
默认关: 不勾选时命令行与以前的构建逐字节相同。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>Após o ganho de descodificação, as amostras deixam de ser limitadas a ±1.0; fica só um limite de ±4.0, pelo que o excesso permanece na saída em vírgula flutuante
e fica para o limitador de pico real a jusante (−1.00 dBTP).
Os contentores inteiros (WAV 16/24/32) continuam a ser limitados à escala completa, por isso os inteiros não podem transbordar.
Desligado por predefinição: não assinalado, a linha de comandos é idêntica byte a byte à das versões anteriores. Só faz sentido na descodificação inversa PDM2PCM.</translation>
    </message>
    <message>
        <source>启用混响 (--reverb)</source>
        <translation>Ativar reverberação (--reverb)</translation>
    </message>
    <message>
        <source>PCM2DSD 转换和 PDM2PCM 逆向解码都适用; 七个旋钮与录音机/播放器一致。
关, 或混合比为 0 ⇒ 不发送任何参数, 输出与不带混响播放逐字节相同。
DSD 直通/原生输出从不经过 PCM 效果链 —— 这里只影响 PCM 域。</source>
        <translation>Aplica-se tanto à conversão PCM2DSD como à descodificação inversa PDM2PCM; os sete controlos coincidem com os do gravador/leitor.
Desligada, ou com mistura 0 ⇒ nenhum parâmetro é enviado e a saída é idêntica byte a byte à reprodução sem reverberação.
A saída DSD direta/nativa nunca passa pela cadeia de efeitos PCM: isto só afeta o domínio PCM.</translation>
    </message>
    <message>
        <source>混响 (七件)</source>
        <translation>Reverberação (7 controlos)</translation>
    </message>
    <message>
        <source>潮湿 (0-200, 100=标称):</source>
        <translation>Húmido (0-200, 100 = nominal):</translation>
    </message>
    <message>
        <source>过滤 (0-100, 高频衰减):</source>
        <translation>Filtro (0-100, amort. de agudos):</translation>
    </message>
    <message>
        <source>淡入淡出 (0-100):</source>
        <translation>Fade (0-100):</translation>
    </message>
    <message>
        <source>预延时 (0-100):</source>
        <translation>Pré-atraso (0-100):</translation>
    </message>
    <message>
        <source>预延时混合 (0-100):</source>
        <translation>Mistura pré-atraso (0-100):</translation>
    </message>
    <message>
        <source>大小 (0-100):</source>
        <translation>Tamanho (0-100):</translation>
    </message>
    <message>
        <source>混合比 (0-100, 0=全干):</source>
        <translation>Mistura (0-100, 0 = seco):</translation>
    </message>
    <message>
        <source>启用 DSRE 数字频谱共振增强 (--dsre)</source>
        <translation>Ativar realce de ressonância espetral DSRE (--dsre)</translation>
    </message>
    <message>
        <source>干湿比 (0=dry, 1=全效果):</source>
        <translation>Mistura seco/húmido (0=dry, 1=efeito total):</translation>
    </message>
    <message>
        <source>--dsre [mix]: 实测 --dsre 0.3 与 --dsre-mix 0.3 结果相同
(在引擎里走同一个分支), 且与关闭 DSRE 不同。</source>
        <translation>--dsre [mix]: medido, --dsre 0.3 e --dsre-mix 0.3 dão o mesmo resultado
(ambos passam pelo mesmo ramo no motor) e diferem de DSRE desligado.</translation>
    </message>
    <message>
        <source>错误: QARN_AI_PLAYTEST 指定的文件不存在: %1</source>
        <translation>Erro: o ficheiro indicado por QARN_AI_PLAYTEST não existe: %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>  ⟨独占✓⟩</source>
        <translation>  ⟨exclusivo✓⟩</translation>
    </message>
    <message>
        <source>  ⟨仅共享⟩</source>
        <translation>  ⟨só partilhado⟩</translation>
    </message>
    <message>
        <source>  ⟨独占?⟩</source>
        <translation>  ⟨exclusivo?⟩</translation>
    </message>
    <message>
        <source>监听输出设备: %1 个 (下拉可换)</source>
        <translation>Dispositivos de saída de monitorização: %1 (escolha outro na lista)</translation>
    </message>
    <message>
        <source>录音设备: %1 个可选 (当前: %2)</source>
        <translation>Dispositivos de captura: %1 disponíveis (atual: %2)</translation>
    </message>
    <message>
        <source>(空=默认)</source>
        <translation>(vazio = predefinido)</translation>
    </message>
    <message>
        <source>引擎没有给出设备清单</source>
        <translation>o motor não devolveu nenhuma lista de dispositivos</translation>
    </message>
    <message>
        <source>%1 个输入设备(已列在日志里)</source>
        <translation>%1 dispositivo(s) de entrada, listados no registo</translation>
    </message>
    <message>
        <source>录音后端: 可用 — %1</source>
        <translation>Backend de gravação: disponível -- %1</translation>
    </message>
    <message>
        <source>录音后端: 不可用 — %1</source>
        <translation>Backend de gravação: indisponível -- %1</translation>
    </message>
    <message>
        <source>录音模式: 独占(直通) —— 设备必须支持独占采集</source>
        <translation>Modo de gravação: exclusivo (direto); o dispositivo tem de suportar captura exclusiva</translation>
    </message>
    <message>
        <source>录音模式: 共享(系统混音)</source>
        <translation>Modo de gravação: partilhado (misturador do sistema)</translation>
    </message>
    <message>
        <source>录音设备清单: %1 个 (模式=%2)</source>
        <translation>Dispositivos de gravação: %1 (modo=%2)</translation>
    </message>
    <message>
        <source>独占</source>
        <translation>exclusivo</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>partilhado</translation>
    </message>
    <message>
        <source>录音中不要做设备检测 — 先停止录音</source>
        <translation>Não teste dispositivos durante a gravação: pare primeiro a gravação</translation>
    </message>
    <message>
        <source>检测还在进行中(1 秒)</source>
        <translation>Ainda há um teste em curso (1 s)</translation>
    </message>
    <message>
        <source>检测不可用: 找不到引擎</source>
        <translation>Teste indisponível: motor não encontrado</translation>
    </message>
    <message>
        <source>检测: 向 &apos;%1&apos; 放 1 秒 1 kHz%2</source>
        <translation>Teste: a tocar 1 s de 1 kHz em &apos;%1&apos;%2</translation>
    </message>
    <message>
        <source>(默认输出)</source>
        <translation>(saída predefinida)</translation>
    </message>
    <message>
        <source>(带效果)</source>
        <translation>(com efeitos)</translation>
    </message>
    <message>
        <source>检测起不来: %1</source>
        <translation>Não foi possível iniciar o teste: %1</translation>
    </message>
    <message>
        <source>检测结束: 1 kHz 已送到 &apos;%1&apos; — 听到说明这台设备/这条线是通的</source>
        <translation>Teste concluído: 1 kHz foi enviado para &apos;%1&apos;; se o ouve, este dispositivo/caminho funciona</translation>
    </message>
    <message>
        <source>检测失败 (rc=%1): &apos;%2&apos; 打不开或不出声 — 换一台再试</source>
        <translation>Teste falhado (rc=%1): &apos;%2&apos; não pode ser aberto ou não produz som; experimente outro dispositivo</translation>
    </message>
    <message>
        <source>播放正在进行中, 请先停止当前播放</source>
        <translation>Já há uma reprodução em curso; pare-a primeiro</translation>
    </message>
    <message>
        <source>错误: 播放文件不存在或无法读取: %1</source>
        <translation>Erro: ficheiro inexistente ou ilegível: %1</translation>
    </message>
    <message>
        <source>(未设置输出文件)</source>
        <translation>(ficheiro de saída não definido)</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnPlayer — 请放在程序同目录或加入 PATH (或设 QARN_PLAYER_BIN)</source>
        <translation>Erro: QarnPlayer não encontrado; coloque-o junto a este programa ou adicione-o ao PATH (ou defina QARN_PLAYER_BIN)</translation>
    </message>
    <message>
        <source>启动播放器: %1 %2</source>
        <translation>A iniciar o leitor: %1 %2</translation>
    </message>
    <message>
        <source>开始播放: %1</source>
        <translation>A reproduzir: %1</translation>
    </message>
    <message>
        <source>试听会话: %1</source>
        <translation>Sessão de pré-escuta: %1</translation>
    </message>
    <message>
        <source>进程内(直接调库)</source>
        <translation>no processo (chamada direta à biblioteca)</translation>
    </message>
    <message>
        <source>子进程</source>
        <translation>subprocesso</translation>
    </message>
    <message>
        <source>错误: 无法启动播放器 — %1</source>
        <translation>Erro: não foi possível iniciar o leitor -- %1</translation>
    </message>
    <message>
        <source>当前没有播放任务</source>
        <translation>Não há nenhuma reprodução em curso</translation>
    </message>
    <message>
        <source>正在停止播放器…</source>
        <translation>A parar o leitor…</translation>
    </message>
    <message>
        <source>[控制] %1</source>
        <translation>[controlo] %1</translation>
    </message>
    <message>
        <source>[控制] %1 未送达: %2</source>
        <translation>[controlo] %1 não entregue: %2</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾 (本次在进程内运行, 无法强制结束)</source>
        <translation>O leitor não terminou em %1 s (desta vez corre no processo, por isso não pode ser forçado a terminar)</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾, 强制结束</source>
        <translation>O leitor não concluiu o encerramento em %1 s; a forçar a saída</translation>
    </message>
    <message>
        <source>仍无响应, 强制结束播放器</source>
        <translation>Continua sem responder; a terminar o leitor à força</translation>
    </message>
    <message>
        <source>播放完成</source>
        <translation>Reprodução concluída</translation>
    </message>
    <message>
        <source>播放已停止</source>
        <translation>Reprodução parada</translation>
    </message>
    <message>
        <source>播放器异常退出, 代码: %1</source>
        <translation>O leitor terminou de forma anómala, código: %1</translation>
    </message>
    <message>
        <source>本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音</source>
        <translation>O motor desta versão não tem backend de gravação (ver a linha de estado do separador Gravação): não é possível iniciar a gravação</translation>
    </message>
    <message>
        <source>录音正在进行中</source>
        <translation>Já está em curso uma gravação</translation>
    </message>
    <message>
        <source>请先在上方「输出文件」设置录音保存路径</source>
        <translation>Defina primeiro o caminho da gravação no campo «Ficheiro de saída» acima</translation>
    </message>
    <message>
        <source>录音输出文件必须是 .dsf 格式</source>
        <translation>A saída da gravação tem de ser .dsf</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnEngine (录音需要引擎录音支持)</source>
        <translation>Erro: QarnEngine não encontrado (a gravação requer o suporte de gravação do motor)</translation>
    </message>
    <message>
        <source>[DLL 进程内] 录音参数: %1</source>
        <translation>[DLL no processo] argumentos de gravação: %1</translation>
    </message>
    <message>
        <source>录音命令: %1 %2</source>
        <translation>Comando de gravação: %1 %2</translation>
    </message>
    <message>
        <source>开始录音 → %1</source>
        <translation>Gravação iniciada → %1</translation>
    </message>
    <message>
        <source>提示: 停止时发送 &apos;q&apos; 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)</source>
        <translation>Nota: ao parar é enviado &apos;q&apos; para um encerramento ordenado (o motor para o processamento PCM e depois escreve o DSF)</translation>
    </message>
    <message>
        <source>录音中…</source>
        <translation>A gravar…</translation>
    </message>
    <message>
        <source>录音会话: %1</source>
        <translation>Sessão de gravação: %1</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 (录音) — %1</source>
        <translation>Erro: não foi possível iniciar o motor (gravação) — %1</translation>
    </message>
    <message>
        <source>停止监听…</source>
        <translation>A parar a monitorização…</translation>
    </message>
    <message>
        <source>当前没有录音任务</source>
        <translation>Não há nenhuma gravação em curso</translation>
    </message>
    <message>
        <source>录音引擎已不在运行</source>
        <translation>O motor de gravação já não está em execução</translation>
    </message>
    <message>
        <source>请求停止录音 (进程内控制通道) — 等引擎写完 DSF 头…</source>
        <translation>A pedir ao motor que pare (canal de controlo no processo); a aguardar que termine o cabeçalho DSF…</translation>
    </message>
    <message>
        <source>发送 &apos;q&apos; 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…</source>
        <translation>&apos;q&apos; enviado ao motor; a aguardar o encerramento ordenado (escrita do DSF e saída)…</translation>
    </message>
    <message>
        <source>正在收尾(写 DSF 头)… 完成后监听继续</source>
        <translation>A finalizar (a escrever o cabeçalho DSF)… a monitorização retoma no fim</translation>
    </message>
    <message>
        <source>引擎未在 12s 内退出, 强制终止</source>
        <translation>O motor não terminou em 12 s; a forçar o encerramento</translation>
    </message>
    <message>
        <source>这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束</source>
        <translation>Esta gravação ainda não terminou de ser escrita (não pode ser forçada no processo); termina sozinha assim que o cabeçalho DSF estiver escrito</translation>
    </message>
    <message>
        <source>录音进程异常退出 (崩溃/被终止)</source>
        <translation>O processo de gravação terminou de forma anómala (falha/terminado)</translation>
    </message>
    <message>
        <source>录音保存: %1</source>
        <translation>Gravação guardada: %1</translation>
    </message>
    <message>
        <source>录音已停止: %1 (按停止时写入的内容, 可直接播放)</source>
        <translation>Gravação parada: %1 (o que foi escrito até esse momento reproduz-se tal como está)</translation>
    </message>
    <message>
        <source>录音失败, 退出码: %1</source>
        <translation>Falha na gravação, código de saída: %1</translation>
    </message>
    <message>
        <source>监听已停止</source>
        <translation>Monitorização parada</translation>
    </message>
    <message>
        <source>录音中已经在监听 — 先停止录音</source>
        <translation>A monitorização já está ativa durante a gravação: pare primeiro a gravação</translation>
    </message>
    <message>
        <source>监听不可用: 找不到引擎</source>
        <translation>Monitorização indisponível: motor não encontrado</translation>
    </message>
    <message>
        <source>(默认)</source>
        <translation>(predefinido)</translation>
    </message>
    <message>
        <source>开始监听(不录音): 采集 &apos;%1&apos; → 监听 &apos;%2&apos;%3</source>
        <translation>Monitorização iniciada (sem gravar): captura &apos;%1&apos; → monitor &apos;%2&apos;%3</translation>
    </message>
    <message>
        <source> +伴奏</source>
        <translation> + acompanhamento</translation>
    </message>
    <message>
        <source>监听起不来: %1</source>
        <translation>Não foi possível iniciar a monitorização: %1</translation>
    </message>
    <message>
        <source>停止监听</source>
        <translation>Parar monitorização</translation>
    </message>
    <message>
        <source>DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加</source>
        <translation>A captura DSD direta é um fluxo de 1 bit: não há amostras PCM, por isso os efeitos e o acompanhamento não têm onde ser aplicados</translation>
    </message>
    <message>
        <source>效果参数下发失败: %1</source>
        <translation>Parâmetros de efeito não aceites: %1</translation>
    </message>
    <message>
        <source>已下发效果参数(立刻生效): %1</source>
        <translation>Parâmetros de efeito enviados (em direto): %1</translation>
    </message>
    <message>
        <source>错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径</source>
        <translation>Erro: QARN_AI_RECTEST precisa de um caminho de saída .dsf</translation>
    </message>
    <message>
        <source>均衡器: 段表全是 0 dB, 不添加 --eq</source>
        <translation>EQ: todas as bandas estão a 0 dB; --eq não é adicionado</translation>
    </message>
    <message>
        <source>注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); 需要 %1 Hz 采集请用 PCM 模式</source>
        <translation>Nota: a gravação DSD captura sempre à frequência base da família 44.1k/48k; %1 Hz será reduzido para %2 Hz (a frequência DSD de saída não muda); use o modo PCM se precisar de capturar a %1 Hz</translation>
    </message>
    <message>
        <source>DSD 直录档: 伴奏不参与(录音是 1-bit 直通)</source>
        <translation>Modo DSD direto: o acompanhamento não é usado (a gravação é uma passagem direta de 1 bit)</translation>
    </message>
    <message>
        <source>录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关</source>
        <translation>Gravação parada: %1 (pronta a reproduzir); a monitorização continua; prima «Parar monitorização» para a terminar</translation>
    </message>
    <message>
        <source>Hz 带宽</source>
        <translation>Largura de banda Hz</translation>
    </message>
    <message>
        <source>kHz 带宽</source>
        <translation>Largura de banda kHz</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>Oitavas</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>Declive</translation>
    </message>
    <message>
        <source>最多 %1 段 (引擎 DUDedeveduz 上限)</source>
        <translation>No máximo %1 bandas (limite DUDedeveduz do motor)</translation>
    </message>
    <message>
        <source>转换进行中, 不能预览</source>
        <translation>Não é possível pré-visualizar durante a conversão</translation>
    </message>
    <message>
        <source>请先添加文件</source>
        <translation>Adicione ficheiros primeiro</translation>
    </message>
    <message>
        <source>没有可预览的文件</source>
        <translation>Não há nenhum ficheiro para pré-visualizar</translation>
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
        <translation>Equalizador: %1 linha(s) inválidas ignoradas (a frequência central tem de ser &gt; 0)</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改参数</source>
        <translation>Não é possível alterar os parâmetros durante a conversão</translation>
    </message>
    <message>
        <source>已加载母带预设: %1</source>
        <translation>Predefinição de masterização carregada: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改文件列表</source>
        <translation>Não é possível alterar a lista de ficheiros durante a conversão</translation>
    </message>
    <message>
        <source>从光盘/镜像添加音源</source>
        <translation>Adicionar fontes a partir de disco/imagem</translation>
    </message>
    <message>
        <source>光驱 /dev/sr0，或镜像 .iso / .bin / .cue</source>
        <translation>Unidade como /dev/sr0, ou imagem .iso / .bin / .cue</translation>
    </message>
    <message>
        <source>光驱…</source>
        <translation>Unidade…</translation>
    </message>
    <message>
        <source>镜像…</source>
        <translation>Imagem…</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>勾选要转成 DSD 的项（默认全选），确定后加入队列。</source>
        <translation>Assinale os itens a converter para DSD (todos assinalados por predefinição); OK adiciona-os à fila.</translation>
    </message>
    <message>
        <source>列出内容</source>
        <translation>Listar conteúdo</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Assinalar tudo</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>光驱</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>设备路径</source>
        <translation>Caminho do dispositivo</translation>
    </message>
    <message>
        <source>选择镜像/镜像索引</source>
        <translation>Escolher imagem / folha cue</translation>
    </message>
    <message>
        <source>光盘镜像 (*.iso *.bin *.img *.cue *.udf);;所有文件 (*)</source>
        <translation>Imagens de disco (*.iso *.bin *.img *.cue *.udf);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 关闭返回码=%1（1=OK、0=Cancel），列表 %2 项</source>
        <translation>Diálogo de disco/imagem: código de fecho=%1 (1=OK, 0=Cancel), %2 itens</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 勾选 %1 项</source>
        <translation>Diálogo de disco/imagem: %1 item(ns) assinalados</translation>
    </message>
    <message>
        <source>没有选中项</source>
        <translation>Nada selecionado</translation>
    </message>
    <message>
        <source>一个都没勾选，队列保持不变。</source>
        <translation>Nada foi assinalado; a fila não foi alterada.</translation>
    </message>
    <message>
        <source>光盘音源入列: 新增 %1 / 重复 %2 / 收到 %3（列表现有 %4）</source>
        <translation>Fontes de disco para a fila: adicionadas %1 / duplicadas %2 / recebidas %3 (a lista tem agora %4)</translation>
    </message>
    <message>
        <source>已添加 %1 个光盘音源</source>
        <translation>%1 fonte(s) de disco adicionadas</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复项</source>
        <translation>%1 item(ns) duplicados ignorados</translation>
    </message>
    <message>
        <source>已添加 %1 个文件</source>
        <translation>%1 ficheiro(s) adicionados</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复文件</source>
        <translation>%1 ficheiro(s) duplicados ignorados</translation>
    </message>
    <message>
        <source>镜像: %1</source>
        <translation>Imagem: %1</translation>
    </message>
    <message>
        <source>CD 第 %1 轨</source>
        <translation>CD, faixa %1</translation>
    </message>
    <message>
        <source>CD 整盘</source>
        <translation>CD (disco completo)</translation>
    </message>
    <message>
        <source>DVD-Audio 第 %1 轨</source>
        <translation>DVD-Audio, faixa %1</translation>
    </message>
    <message>
        <source>  ◇ 预设: %1</source>
        <translation>  ◇ predefinição: %1</translation>
    </message>
    <message>
        <source>选择输入文件</source>
        <translation>Selecionar ficheiros de entrada</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;所有文件 (*)</source>
        <translation>Ficheiros de áudio (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>目录中没有音频文件</source>
        <translation>Não há ficheiros de áudio nesta pasta</translation>
    </message>
    <message>
        <source>停止: 剩余 %1 个文件已跳过</source>
        <translation>Parado: os %1 ficheiro(s) restantes foram ignorados</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>não é possível ler o ficheiro</translation>
    </message>
    <message>
        <source>不是 JSON 对象</source>
        <translation>não é um objeto JSON</translation>
    </message>
    <message>
        <source>逐轨预设《%1》</source>
        <translation>Predefinição por faixa: %1</translation>
    </message>
    <message>
        <source>  预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>  a predefinição tem %1 campo(s) não suportados por esta versão; ignorados</translation>
    </message>
    <message>
        <source>✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)</source>
        <translation>✗ Predefinição por faixa ilegível; este ficheiro usa os parâmetros atuais: %1 (%2)</translation>
    </message>
    <message>
        <source>✗ 输出文件就是输入文件本身, 不转换: %1</source>
        <translation>✗ O ficheiro de saída é o próprio ficheiro de entrada; não convertido: %1</translation>
    </message>
    <message>
        <source>✗ 无法创建输出目录: %1</source>
        <translation>✗ Não é possível criar a pasta de saída: %1</translation>
    </message>
    <message>
        <source>━━━ 转换 %1</source>
        <translation>━━━ A converter %1</translation>
    </message>
    <message>
        <source>输出会覆盖队列中的输入文件: %1, 改写到 %2</source>
        <translation>A saída substituiria um ficheiro de entrada da fila: %1; escrito em %2</translation>
    </message>
    <message>
        <source>输出重名: %1 已被本批次的另一个文件占用, 改写到 %2</source>
        <translation>Nome de saída duplicado: %1 já está a ser usado por outro ficheiro deste lote; escrito em %2</translation>
    </message>
    <message>
        <source>[DLL 进程内] 参数: %1</source>
        <translation>[DLL no processo] argumentos: %1</translation>
    </message>
    <message>
        <source>执行: %1 %2</source>
        <translation>Executar: %1 %2</translation>
    </message>
    <message>
        <source>转换会话: %1</source>
        <translation>Sessão de conversão: %1</translation>
    </message>
    <message>
        <source>子进程(起 CLI)</source>
        <translation>subprocesso (inicia a CLI)</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 — %1</source>
        <translation>Erro: não foi possível iniciar o motor — %1</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (未完成的文件已删除)</source>
        <translation>■ Parado (processo forçado a terminar): %1 (o ficheiro incompleto foi apagado)</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)</source>
        <translation>■ Parado (processo forçado a terminar): %1 (ficheiro mantido, pode estar incompleto)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (未完成的文件已删除)</source>
        <translation>■ Parado: %1 (o ficheiro incompleto foi apagado)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (文件保留, 可能不完整)</source>
        <translation>■ Parado: %1 (ficheiro mantido, pode estar incompleto)</translation>
    </message>
    <message>
        <source>✓ %1 完成</source>
        <translation>✓ %1 concluído</translation>
    </message>
    <message>
        <source>✗ 退出码: %1</source>
        <translation>✗ código de saída: %1</translation>
    </message>
    <message>
        <source>✗ %1 异常退出 (崩溃/被终止)</source>
        <translation>✗ %1 terminou de forma anómala (falha/terminado)</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败</source>
        <translation>
Concluído: %1 OK, %2 com falha</translation>
    </message>
    <message>
        <source>
全部完成: %1 OK</source>
        <translation>
Tudo concluído: %1 OK</translation>
    </message>
    <message>
        <source>转换已停止</source>
        <translation>Conversão parada</translation>
    </message>
    <message>
        <source>转换 %1 个文件</source>
        <translation>%1 ficheiro(s) convertidos</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败</source>
        <translation>%1 ficheiro(s) convertidos, %2 com falha</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Abrir pasta de saída</translation>
    </message>
    <message>
        <source>转换中</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>已有转换任务正在进行中, 请等待完成。</source>
        <translation>Já está em curso uma conversão; aguarde que termine.</translation>
    </message>
    <message>
        <source>需要外部解码库</source>
        <translation>É necessário um descodificador externo</translation>
    </message>
    <message>
        <source>这些文件本端不解码，需要外部解码库才能转换：
  %1

请先在上面「外部解码库」选择用户自备的动态库（%2）。
没有它，引擎会以「本端不支持该容器」退出（退出码 -55），不会产生输出。</source>
        <translation>Estes ficheiros não são descodificados aqui e precisam de uma biblioteca de descodificação externa para serem convertidos:
  %1

Escolha primeiro a sua própria biblioteca partilhada (%2) em «Descodificador externo», acima.
Sem ela, o motor termina com «contentor não suportado aqui» (código de saída -55) e não produz nenhuma saída.</translation>
    </message>
    <message>
        <source>外部解码库的路径不存在：
  %1

请重新选择。</source>
        <translation>O caminho da biblioteca de descodificação externa não existe:
  %1

Escolha-a novamente.</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM) 的输出必须是 .wav 或 .flac</source>
        <translation>A saída do modo inverso (PDM2PCM) tem de ser .wav ou .flac</translation>
    </message>
    <message>
        <source>DXD 输出只支持 .wav / .w64 / .flac (引擎按扩展名认容器)</source>
        <translation>A saída DXD só suporta .wav / .w64 / .flac (o motor escolhe o contentor pela extensão)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>错误: DST 压缩仅支持 DFF 格式输出
请把输出格式/扩展名改为 .dff 或禁用 DST 压缩</source>
        <translation>Erro: a compressão DST só suporta saída DFF
Altere o formato/extensão de saída para .dff ou desative a compressão DST</translation>
    </message>
    <message>
        <source>输出文件必须是 .dsf 或 .dff 格式</source>
        <translation>O ficheiro de saída tem de ser .dsf ou .dff</translation>
    </message>
    <message>
        <source>元数据</source>
        <translation>Metadados</translation>
    </message>
    <message>
        <source>输出 .dff 必须填「艺术家」和「标题」两个值
(它们是 DFF 的 COMT 标签; 必填项, 不填不开始转换)</source>
        <translation>Uma saída .dff precisa de «Artista» e «Título»
(são as etiquetas COMT do DFF; obrigatórias, a conversão não começa sem elas)</translation>
    </message>
    <message>
        <source>Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)</source>
        <translation>Taps tem de ser par e no mínimo 512 (0 = predefinição do motor)</translation>
    </message>
    <message>
        <source>过渡带</source>
        <translation>Banda de transição</translation>
    </message>
    <message>
        <source>阻带截止必须大于通带截止 (否则过渡带为零/负, 引擎会拒绝)</source>
        <translation>O corte da banda de rejeição tem de ser maior do que o da banda passante (caso contrário a banda de transição é nula ou negativa e o motor recusa).</translation>
    </message>
    <message>
        <source>输入文件</source>
        <translation>Ficheiros de entrada</translation>
    </message>
    <message>
        <source>请选择输入文件</source>
        <translation>Selecione ficheiros de entrada</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>无法创建输出目录:
%1</source>
        <translation>Não é possível criar a pasta de saída:
%1</translation>
    </message>
    <message>
        <source>输出文件</source>
        <translation>Ficheiro de saída</translation>
    </message>
    <message>
        <source>请选择输出文件</source>
        <translation>Selecione um ficheiro de saída</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「PDF 报告」开关</source>
        <translation>A análise do ruído de fundo só funciona com o relatório PDF assinalado
Ative a opção «Relatório PDF»</translation>
    </message>
    <message>
        <source>启用了均衡器但没有有效频段
请添加至少一个频段 (中心频率 &gt; 0), 或禁用均衡器</source>
        <translation>O equalizador está ativado mas não tem nenhuma banda válida
Adicione pelo menos uma banda (frequência central &gt; 0) ou desative o equalizador</translation>
    </message>
    <message>
        <source>引擎缺失</source>
        <translation>Motor em falta</translation>
    </message>
    <message>
        <source>未找到 QarnEngine。请将其放在程序同目录、或加入 PATH,
也可设置环境变量 QARN_ENGINE_BIN 指向其完整路径。</source>
        <translation>QarnEngine não encontrado. Coloque-o junto a este programa ou adicione-o ao PATH,
ou defina a variável de ambiente QARN_ENGINE_BIN com o caminho completo.</translation>
    </message>
    <message>
        <source>引擎日志: %1</source>
        <translation>Registo do motor: %1</translation>
    </message>
    <message>
        <source>(交给引擎默认)</source>
        <translation>(segundo a predefinição do motor)</translation>
    </message>
    <message>
        <source>待转换文件: %1 个</source>
        <translation>Ficheiros a converter: %1</translation>
    </message>
    <message>
        <source>输出目录: %1 (命名模板: %2, 格式: %3)</source>
        <translation>Pasta de saída: %1 (modelo de nome: %2, formato: %3)</translation>
    </message>
    <message>
        <source>当前没有运行的进程</source>
        <translation>Não há nenhum processo em execução</translation>
    </message>
    <message>
        <source>正在停止转换进程…</source>
        <translation>A parar o processo de conversão…</translation>
    </message>
    <message>
        <source>终止当前转换进程…</source>
        <translation>A terminar o processo de conversão atual…</translation>
    </message>
    <message>
        <source>正在通知引擎停止…</source>
        <translation>A pedir ao motor que pare...</translation>
    </message>
    <message>
        <source>引擎 2 秒内没有确认停止 —— 仍在收尾(可再点一次, 或关闭程序)。</source>
        <translation>O motor não confirmou a paragem em 2 s -- ainda a terminar (clique de novo ou feche o programa).</translation>
    </message>
    <message>
        <source>预设管理器</source>
        <translation>Gestor de predefinições</translation>
    </message>
    <message>
        <source>预设为 JSON 文件 (与 GTK 版同目录同键名, 可互读)
写入目录: %1</source>
        <translation>As predefinições são ficheiros JSON (mesma pasta e nomes de chave que a versão GTK, intercambiáveis)
Pasta de escrita: %1</translation>
    </message>
    <message>
        <source>加载选中</source>
        <translation>Carregar seleção</translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation>Eliminar seleção</translation>
    </message>
    <message>
        <source>保存当前为…</source>
        <translation>Guardar atual como…</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>Não é possível ler: %1</translation>
    </message>
    <message>
        <source>预设文件解析失败: %1</source>
        <translation>Falha ao analisar o ficheiro de predefinição: %1</translation>
    </message>
    <message>
        <source>已加载预设: %1</source>
        <translation>Predefinição carregada: %1</translation>
    </message>
    <message>
        <source>预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>A predefinição tem %1 campo(s) não suportados por esta versão; ignorados</translation>
    </message>
    <message>
        <source>删除预设</source>
        <translation>Eliminar predefinição</translation>
    </message>
    <message>
        <source>确定删除预设 %1 ?</source>
        <translation>Eliminar a predefinição %1 ?</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>Falha ao eliminar: %1</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>预设名称:</source>
        <translation>Nome da predefinição:</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Falha ao guardar: %1</translation>
    </message>
    <message>
        <source>预设 %1 已存在, 覆盖?</source>
        <translation>A predefinição %1 já existe. Substituir?</translation>
    </message>
    <message>
        <source>已保存预设: %1</source>
        <translation>Predefinição guardada: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改预设</source>
        <translation>Não é possível alterar predefinições durante a conversão</translation>
    </message>
    <message>
        <source>转换进行中, 不能改逐轨预设。</source>
        <translation>Conversão em curso: as predefinições por faixa não podem ser alteradas agora.</translation>
    </message>
    <message>
        <source>请先添加输入文件</source>
        <translation>Adicione ficheiros de entrada primeiro</translation>
    </message>
    <message>
        <source>逐轨预设 (每个文件可各用一套)</source>
        <translation>Predefinições por faixa (uma predefinição por ficheiro)</translation>
    </message>
    <message>
        <source>每行给一个文件挑一套预设; 「(用当前参数)」= 跟随主面板。
预设只换编码/DSP 参数 —— 输出目录/输出格式与标签仍按主面板。</source>
        <translation>Cada linha escolhe uma predefinição para um ficheiro; «(usar parâmetros atuais)» = seguir o painel principal.
Uma predefinição só altera os parâmetros de codificação/DSP: a pasta/formato de saída e as etiquetas continuam a vir do painel principal.</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>(用当前参数)</source>
        <translation>(usar parâmetros atuais)</translation>
    </message>
    <message>
        <source>(预设目录里没有预设 —— 先在上面「母带预设」里保存一套)</source>
        <translation>(não há predefinições: guarde primeiro uma em «Masterização» acima)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>逐轨预设: 已全部改回「用当前参数」</source>
        <translation>Predefinições por faixa: todas repostas para «usar parâmetros atuais»</translation>
    </message>
    <message>
        <source>逐轨预设: %1 个文件各用一套</source>
        <translation>Predefinições por faixa: %1 ficheiro(s) têm a sua própria predefinição</translation>
    </message>
    <message>
        <source>名称不能包含 / 或 \</source>
        <translation>um nome não pode conter / nem \</translation>
    </message>
    <message>
        <source>名称不能是 . 或 ..</source>
        <translation>um nome não pode ser . nem ..</translation>
    </message>
    <message>
        <source> …(此行过长, 已截去 %1 个字符)</source>
        <translation> … (linha longa demais, %1 caracteres cortados)</translation>
    </message>
    <message>
        <source>预设有 %1 个均衡频段, 只取前 %2 个 (引擎上限)</source>
        <translation>A predefinição tem %1 bandas de equalizador; só as primeiras %2 são usadas (limite do motor)</translation>
    </message>
    <message>
        <source>不读取预设: %1
%2</source>
        <translation>Predefinição não lida: %1
%2</translation>
    </message>
    <message>
        <source>文件过大 (%1 MiB, 上限 %2 MiB)</source>
        <translation>ficheiro demasiado grande (%1 MiB, limite %2 MiB)</translation>
    </message>
    <message>
        <source>切换界面语言会重启程序，正在进行的转换、播放或录音会被停止。
现在切换并重启吗？</source>
        <translation>Mudar a língua da interface reinicia o programa; a conversão, reprodução ou gravação em curso será parada.
Mudar e reiniciar agora?</translation>
    </message>
    <message>
        <source>停止并重启</source>
        <translation>Parar e reiniciar</translation>
    </message>
    <message>
        <source>程序关闭: 停止正在进行的转换</source>
        <translation>A fechar: a parar a conversão em curso</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但没有写出输出文件: %1</source>
        <translation>✗ O motor indicou sucesso, mas não escreveu nenhum ficheiro de saída: %1</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但输出文件是空的: %1</source>
        <translation>✗ O motor indicou sucesso, mas o ficheiro de saída está vazio: %1</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败, %3 已停止</source>
        <translation>
Concluído: %1 OK, %2 com falha, %3 parados</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 已停止</source>
        <translation>
Concluído: %1 OK, %2 parados</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败, %3 个已停止</source>
        <translation>%1 ficheiro(s) convertidos, %2 com falha, %3 parados</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个已停止</source>
        <translation>%1 ficheiro(s) convertidos, %2 parados</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>预览: %1</source>
        <translation>Pré-visualização: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 — %2 Hz / %3 ch, 预览 %4 s (上限 30 s)</source>
        <translation>%1 — %2 Hz / %3 can., pré-visualização %4 s (máx. 30 s)</translation>
    </message>
    <message>
        <source>该格式 (%1) 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)</source>
        <translation>A pré-visualização deste formato (%1) virá mais tarde; por agora só WAV (a descodificação DSD é uma etapa posterior)</translation>
    </message>
    <message>
        <source>解码失败: %1</source>
        <translation>Falha na descodificação: %1</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Espetro</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>光盘/镜像的内容列表过长</source>
        <translation>A lista de conteúdo do disco/imagem é demasiado longa</translation>
    </message>
    <message>
        <source>这张盘/镜像里没有可转的音频</source>
        <translation>Não há áudio convertível neste disco/imagem</translation>
    </message>
</context>
<context>
    <name>ReferencesGui</name>
    <message>
        <source>参考标准</source>
        <translation>Normas de referência</translation>
    </message>
    <message>
        <source>参考标准…</source>
        <translation>Referências…</translation>
    </message>
    <message>
        <source>产品参照的公开标准与文献</source>
        <translation>Normas públicas e bibliografia em que este produto se baseia</translation>
    </message>
</context>
<context>
    <name>ThirdPartyGui</name>
    <message>
        <source>源码许可</source>
        <translation>Licenças do código</translation>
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
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>界面语言。切换后程序会重启一次以便整套界面换语言。</source>
        <translation>Idioma da interface. Após uma alteração, o programa reinicia uma vez para que toda a interface mude.</translation>
    </message>
    <message>
        <source>界面语言已切换，程序将自动重启一次以生效。</source>
        <translation>O idioma da interface foi alterado; o programa vai reiniciar uma vez para o aplicar.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>无法获取更新清单: %1</source>
        <translation>Não foi possível obter o manifesto de atualização: %1</translation>
    </message>
    <message>
        <source>更新清单格式不对 (%1)</source>
        <translation>O manifesto de atualização está mal formado (%1)</translation>
    </message>
    <message>
        <source>更新清单里没有版本号</source>
        <translation>O manifesto de atualização não tem número de versão</translation>
    </message>
    <message>
        <source>清单里没有适用于本机 (%1) 的更新载荷</source>
        <translation>O manifesto não tem nenhuma carga de atualização para este computador (%1)</translation>
    </message>
    <message>
        <source>清单里既没有覆盖载荷也没有安装包</source>
        <translation>O manifesto não tem nem carga de sobreposição nem instalador</translation>
    </message>
    <message>
        <source>下载失败: %1</source>
        <translation>Falha na transferência: %1</translation>
    </message>
    <message>
        <source>无法写入临时文件: %1</source>
        <translation>Não é possível escrever o ficheiro temporário: %1</translation>
    </message>
    <message>
        <source>无法读取下载的文件: %1</source>
        <translation>Não é possível ler o ficheiro transferido: %1</translation>
    </message>
    <message>
        <source>计算校验和失败: %1</source>
        <translation>Falha ao calcular a soma de verificação: %1</translation>
    </message>
    <message>
        <source>校验和不匹配, 已丢弃 (期望 %1, 实际 %2)</source>
        <translation>A soma de verificação não corresponde; descartado (esperado %1, obtido %2)</translation>
    </message>
    <message>
        <source>下载文件大小不符 (期望 %1 字节, 实际 %2)</source>
        <translation>O ficheiro transferido tem o tamanho errado (esperado %1 bytes, obtido %2)</translation>
    </message>
    <message>
        <source>覆盖载荷不可用 (%1)，改用安装包</source>
        <translation>A carga de sobreposição não é utilizável (%1); a usar o instalador</translation>
    </message>
    <message>
        <source>没有可用的更新载荷</source>
        <translation>Não há nenhuma carga de atualização utilizável</translation>
    </message>
    <message>
        <source>无法写更新脚本: %1</source>
        <translation>Não é possível escrever o script de atualização: %1</translation>
    </message>
    <message>
        <source>提权启动更新失败 (错误码 %1)。载荷已下载并校验通过, 可手动更新:</source>
        <translation>Falha ao iniciar a atualização com privilégios elevados (código de erro %1). A carga foi transferida e verificada; pode atualizar manualmente:</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。</source>
        <translation>A atualização foi transferida e verificada. O programa vai sair e reiniciar sozinho quando o sistema tiver concluído a atualização.</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。

更新需要管理员权限：如果系统弹出&quot;用户账户控制&quot;窗口，请点&quot;是&quot;。
程序现在退出，更新完成后会自动重新启动。</source>
        <translation>A atualização foi transferida e verificada.

A atualização requer direitos de administrador: se o sistema mostrar uma janela de «Controlo de Conta de Utilizador», clique em «Sim».
O programa sai agora e reinicia sozinho quando a atualização estiver concluída.</translation>
    </message>
    <message>
        <source>没有配置更新地址</source>
        <translation>Não está configurado nenhum endereço de atualização</translation>
    </message>
    <message>
        <source>只接受 HTTPS 地址</source>
        <translation>Só são aceites endereços HTTPS</translation>
    </message>
    <message>
        <source>重定向到不安全的地址, 已拒绝</source>
        <translation>Redirecionamento para um endereço inseguro recusado</translation>
    </message>
    <message>
        <source>更新清单太大 (超过 %1 字节)</source>
        <translation>O manifesto de atualização é demasiado grande (mais de %1 bytes)</translation>
    </message>
    <message>
        <source>找不到更新脚本需要的程序: %1。载荷已下载并校验通过, 可手动更新:</source>
        <translation>O script de atualização precisa de programas que não estão instalados: %1. A carga foi transferida e verificada; pode atualizar manualmente:</translation>
    </message>
    <message>
        <source>服务器在 %1 秒内没有响应</source>
        <translation>o servidor não respondeu em %1 s</translation>
    </message>
</context>
<context>
    <name>UpdateUi</name>
    <message>
        <source>检查更新</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>已是最新版本 (%1)。服务器上的最新版本为 %2。</source>
        <translation>Tem a versão mais recente (%1). A versão mais recente no servidor é %2.</translation>
    </message>
    <message>
        <source>检查更新失败：</source>
        <translation>Falha ao procurar atualizações:</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>A transferir a atualização…</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Transferir atualização</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>程序现在退出。</source>
        <translation>O programa sai agora.</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>发现新版本 %1（当前 %2）。</source>
        <translation>Nova versão %1 disponível (atual: %2).</translation>
    </message>
    <message>
        <source>发布日期：%1</source>
        <translation>Data de publicação: %1</translation>
    </message>
    <message>
        <source>更新说明：%1</source>
        <translation>Notas da versão: %1</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>下载并更新</source>
        <translation>Transferir e atualizar</translation>
    </message>
    <message>
        <source>打开下载页</source>
        <translation>Abrir página de transferência</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>A procurar atualizações…</translation>
    </message>
</context>
</TS>
