<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>EngineSession</name>
    <message>
        <source>已有进程内任务在运行, 本任务改用子进程: %1</source>
        <translation>프로세스 내 작업이 이미 실행 중이므로 이 작업은 하위 프로세스를 사용합니다: %1</translation>
    </message>
    <message>
        <source>已有进程内任务在运行, 且找不到可用的子进程程序</source>
        <translation>프로세스 내 작업이 이미 실행 중이며, 하위 프로세스용 프로그램을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>进程内会话起不来 (rc=%1)</source>
        <translation>프로세스 내 세션을 시작할 수 없음 (rc=%1)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(引擎没有返回内容)</source>
        <translation>(엔진이 아무것도 반환하지 않음)</translation>
    </message>
    <message>
        <source>正在取值… (库内直调, 不启动外部程序)
</source>
        <translation>가져오는 중… (라이브러리 직접 호출, 외부 프로그램 실행 안 함)
</translation>
    </message>
    <message>
        <source>关于 / 诊断</source>
        <translation>정보 / 진단</translation>
    </message>
    <message>
        <source>进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>프로세스 내 (qarn_engine_core를 직접 호출, QarnEngine.exe 실행 안 함)</translation>
    </message>
    <message>
        <source>独立进程 (启动 QarnEngine.exe; 由 QARN_GUI_INPROC=0 指定)</source>
        <translation>별도 프로세스 (QarnEngine.exe 실행; QARN_GUI_INPROC=0으로 지정됨)</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具
运行方式: %1
下面的查询都直接在库内完成, 不启动任何外部程序; 结果是异步回来的, 点完可以继续操作界面。</source>
        <translation>Corvelle — 오디오 변환 도구
실행 방식: %1
아래 조회는 모두 라이브러리 안에서 바로 처리되며 외부 프로그램을 실행하지 않습니다. 결과는 비동기로 돌아오므로 누른 뒤에도 화면을 계속 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>点下面任一按钮看引擎的回答</source>
        <translation>아래 버튼을 누르면 엔진의 응답을 볼 수 있습니다</translation>
    </message>
    <message>
        <source>引擎版本 (--version)</source>
        <translation>엔진 버전 (--version)</translation>
    </message>
    <message>
        <source>列出音频设备 (--list-devices)</source>
        <translation>오디오 장치 나열 (--list-devices)</translation>
    </message>
    <message>
        <source>命令行帮助 (在线文档)</source>
        <translation>명령줄 도움말 (온라인 문서)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>변환 시작</translation>
    </message>
    <message>
        <source>── 引擎日志 (末尾 %1 行): %2 ──</source>
        <translation>── 엔진 로그 (마지막 %1줄): %2 ──</translation>
    </message>
    <message>
        <source>Corvelle — 音频转换工具</source>
        <translation>Corvelle — 오디오 변환 도구</translation>
    </message>
    <message>
        <source>参数保存位置: %1</source>
        <translation>설정 저장 위치: %1</translation>
    </message>
    <message>
        <source>引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)</source>
        <translation>엔진 코어: 프로세스 내 (qarn_engine_core를 직접 호출, QarnEngine.exe 실행 안 함)</translation>
    </message>
    <message>
        <source>找到 QarnEngine (音频转换引擎): %1</source>
        <translation>QarnEngine(오디오 변환 엔진) 찾음: %1</translation>
    </message>
    <message>
        <source>警告: 未找到 QarnEngine — 转换功能不可用。请将其放在程序同目录、或加入 PATH。</source>
        <translation>경고: QarnEngine을 찾을 수 없음 — 변환 기능을 사용할 수 없습니다. 프로그램과 같은 폴더에 두거나 PATH에 추가하세요.</translation>
    </message>
    <message>
        <source>未找到 QarnEngine</source>
        <translation>QarnEngine 없음</translation>
    </message>
    <message>
        <source>基本参数</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>均衡器</source>
        <translation>이퀄라이저</translation>
    </message>
    <message>
        <source>空间与音调</source>
        <translation>공간 &amp;&amp; 톤</translation>
    </message>
    <message>
        <source>声道</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>添加文件…</source>
        <translation>파일 추가…</translation>
    </message>
    <message>
        <source>添加目录…</source>
        <translation>폴더 추가…</translation>
    </message>
    <message>
        <source>添加光盘/镜像…</source>
        <translation>디스크/이미지…</translation>
    </message>
    <message>
        <source>从音频 CD（光驱，或 .bin/.cue 镜像）或数据盘镜像（含 WAV/AIFF/FLAC 的 .iso）取音频
DSD 通路与普通文件完全相同（引擎用同样的读取器）</source>
        <translation>오디오 CD(드라이브 또는 .bin/.cue 이미지)나 데이터 디스크 이미지(WAV/AIFF/FLAC가 든 .iso)에서 오디오를 가져옵니다
DSD 경로는 일반 파일과 완전히 같습니다 (엔진이 같은 리더를 사용)</translation>
    </message>
    <message>
        <source>移除选中</source>
        <translation>선택 제거</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>목록 비우기</translation>
    </message>
    <message>
        <source>波形/频谱预览…</source>
        <translation>미리 보기…</translation>
    </message>
    <message>
        <source>逐轨预设…</source>
        <translation>트랙별 프리셋…</translation>
    </message>
    <message>
        <source>给队列里的每个文件单独指定预设
预设只改编码/DSP 参数；输出目录/格式和标签仍取自面板</source>
        <translation>대기열의 파일마다 프리셋을 따로 지정합니다
프리셋은 인코딩/DSP 설정만 바꾸며, 출력 폴더/형식과 태그는 여전히 패널에서 가져옵니다</translation>
    </message>
    <message>
        <source>0 个文件</source>
        <translation>파일 0개</translation>
    </message>
    <message>
        <source>支持拖入音频文件或文件夹</source>
        <translation>오디오 파일이나 폴더를 끌어다 놓을 수 있습니다</translation>
    </message>
    <message>
        <source>输出文件:</source>
        <translation>출력 파일:</translation>
    </message>
    <message>
        <source>输出 .dsf / .dff 文件</source>
        <translation>.dsf / .dff 파일로 출력</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>찾아보기…</translation>
    </message>
    <message>
        <source>外部解码库:</source>
        <translation>외부 디코더 라이브러리:</translation>
    </message>
    <message>
        <source>未设置（m4a/AAC/MP3/DTS/APE 需要它才能转换；%1）</source>
        <translation>설정 안 됨 (m4a/AAC/MP3/DTS/APE는 이것이 있어야 변환 가능; %1)</translation>
    </message>
    <message>
        <source>由你自行提供的解码库（插件 ABI 或裸 ffmpeg）。本程序不捆绑、也不链接任何第三方解码器；
选定后，每次转换都带 -ext-decoder &lt;路径&gt; 运行。</source>
        <translation>사용자가 직접 제공하는 디코더 라이브러리(플러그인 ABI 또는 순수 ffmpeg). 이 프로그램은 타사 디코더를 번들하거나 링크하지 않습니다.
선택하면 모든 변환이 -ext-decoder &lt;경로&gt;를 붙여 실행됩니다.</translation>
    </message>
    <message>
        <source>选择…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>输出目录:</source>
        <translation>출력 폴더:</translation>
    </message>
    <message>
        <source>留空 = 用上面的输出文件; 填了就按命名模板给每个输入算输出文件名</source>
        <translation>비워 두면 = 위의 출력 파일 사용; 지정하면 입력마다 이름 템플릿으로 출력 파일 이름을 만듭니다</translation>
    </message>
    <message>
        <source>批量输出: 所有输入写进这个目录, 文件名由下面的命名模板算</source>
        <translation>일괄 출력: 모든 입력을 이 폴더에 쓰고, 파일 이름은 아래 이름 템플릿으로 만듭니다</translation>
    </message>
    <message>
        <source>浏览目录…</source>
        <translation>폴더 찾아보기…</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>输出目录模式下每个文件的扩展名 (引擎按扩展名认格式)</source>
        <translation>출력 폴더 모드에서 각 파일의 확장자 (엔진은 확장자로 형식을 판단)</translation>
    </message>
    <message>
        <source>命名模板:</source>
        <translation>이름 템플릿:</translation>
    </message>
    <message>
        <source>变量: {input} 输入文件名  {ext} 输出格式  {track} / {track:02} 队列序号  {artist} {title} 界面字段
留空 = {input}; 没有值的变量退回输入文件名; 模板里可以带子目录</source>
        <translation>변수: {input} 입력 파일 이름  {ext} 출력 형식  {track} / {track:02} 대기열 번호  {artist} {title} 화면 필드
비워 두면 = {input}; 값이 없는 변수는 입력 파일 이름으로 대체; 템플릿에 하위 폴더를 넣을 수 있음</translation>
    </message>
    <message>
        <source>艺术家:</source>
        <translation>아티스트:</translation>
    </message>
    <message>
        <source>标签: DFF→COMT, DSF→ID3</source>
        <translation>태그: DFF→COMT, DSF→ID3</translation>
    </message>
    <message>
        <source>标题:</source>
        <translation>제목:</translation>
    </message>
    <message>
        <source>专辑:</source>
        <translation>앨범:</translation>
    </message>
    <message>
        <source>流派:</source>
        <translation>장르:</translation>
    </message>
    <message>
        <source>年份:</source>
        <translation>연도:</translation>
    </message>
    <message>
        <source>0 = 不写曲目号 (引擎只接受 1..998)</source>
        <translation>0 = 트랙 번호 안 씀 (엔진은 1..998만 허용)</translation>
    </message>
    <message>
        <source>曲目号:</source>
        <translation>트랙:</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>写入标签的说明文字</source>
        <translation>태그에 쓸 설명 문구</translation>
    </message>
    <message>
        <source>从输入文件读取标签</source>
        <translation>입력 파일에서 태그 읽기</translation>
    </message>
    <message>
        <source>传 --metadata-from-input: 输入文件自带的标签填补上面留空的字段
(上面填了的值优先, 绝不会被覆盖)</source>
        <translation>--metadata-from-input 전달: 입력 파일의 태그로 위에서 비워 둔 필드를 채웁니다
(위에 입력한 값이 우선이며 절대 덮어쓰지 않음)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>清空日志</source>
        <translation>로그 지우기</translation>
    </message>
    <message>
        <source>详细日志 (--verbose)</source>
        <translation>자세한 로그 (--verbose)</translation>
    </message>
    <message>
        <source>给引擎加 --verbose: 日志从约 81 行增加到约 163 行 (实测)
(--quiet 实测只少 1 行, 所以不提供)</source>
        <translation>엔진에 --verbose 추가: 로그가 약 81줄에서 약 163줄로 늘어남 (실측)
(--quiet는 실측 시 1줄만 줄어 제공하지 않음)</translation>
    </message>
    <message>
        <source>保留引擎日志（退出不删）</source>
        <translation>엔진 로그 보관 (종료 시 삭제 안 함)</translation>
    </message>
    <message>
        <source>关（默认）：引擎日志写在系统临时目录里的一次性目录中，退出即清；
开：写到 %1 下并保留，便于把日志发给厂商排障。</source>
        <translation>끔(기본값): 엔진 로그를 시스템 임시 폴더의 일회용 폴더에 쓰고 종료 시 지웁니다.
켬: %1 아래에 써서 보관하므로 문제 해결을 위해 제조사에 로그를 보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>关于/诊断…</source>
        <translation>정보/진단…</translation>
    </message>
    <message>
        <source>看引擎版本 / 列音频设备 / 显示引擎帮助</source>
        <translation>엔진 버전 보기 / 오디오 장치 나열 / 엔진 도움말 보기</translation>
    </message>
    <message>
        <source>源码许可…</source>
        <translation>소스 라이선스...</translation>
    </message>
    <message>
        <source>第三方组件与开源许可清单</source>
        <translation>타사 구성 요소 및 오픈 소스 라이선스 목록</translation>
    </message>
    <message>
        <source>子进程: QarnEngine</source>
        <translation>하위 프로세스: QarnEngine</translation>
    </message>
    <message>
        <source>本界面通过 QProcess 调用同目录/环境变量指定的 QarnEngine</source>
        <translation>이 화면은 QProcess로 같은 폴더/환경 변수로 지정된 QarnEngine을 호출합니다</translation>
    </message>
    <message>
        <source>选择外部解码库</source>
        <translation>외부 디코더 라이브러리 선택</translation>
    </message>
    <message>
        <source>动态库 (%1);;所有文件 (*)</source>
        <translation>동적 라이브러리 (%1);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>四声道模式: 重置声道数已自动设为 4</source>
        <translation>쿼드 모드: 채널 수 재설정이 자동으로 4가 되었습니다</translation>
    </message>
    <message>
        <source>噪声本底分析</source>
        <translation>노이즈 플로어 분석</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「添加 PDF 报告」</source>
        <translation>노이즈 플로어 분석은 PDF 보고서를 선택해야 작동합니다
‘PDF 보고서 추가’를 켜세요</translation>
    </message>
    <message>
        <source>启用均衡器 (--eq 频段 f,g,bw{单位})</source>
        <translation>이퀄라이저 켬 (--eq 밴드 f,g,bw{단위})</translation>
    </message>
    <message>
        <source>禁用均衡器</source>
        <translation>이퀄라이저 끔</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf &lt;mono|ms|stereo&gt;)</source>
        <translation>HRTF 공간 오디오 켬 (--hrtf &lt;mono|ms|stereo&gt;)</translation>
    </message>
    <message>
        <source>禁用 HRTF 空间音频</source>
        <translation>HRTF 공간 오디오 끔</translation>
    </message>
    <message>
        <source>启用环绕 (--surround delayMs mix side balance)</source>
        <translation>서라운드 켬 (--surround delayMs mix side balance)</translation>
    </message>
    <message>
        <source>禁用环绕</source>
        <translation>서라운드 끔</translation>
    </message>
    <message>
        <source>启用 DSRE (--dsre mix)</source>
        <translation>DSRE 켬 (--dsre mix)</translation>
    </message>
    <message>
        <source>禁用 DSRE</source>
        <translation>DSRE 끔</translation>
    </message>
    <message>
        <source>启用混响 (--reverb 潮湿,过滤,淡入淡出,预延时,预延时混合,大小,混合比)</source>
        <translation>리버브 켬 (--reverb 웨트,필터,페이드,프리딜레이,프리딜레이 믹스,크기,믹스)</translation>
    </message>
    <message>
        <source>禁用混响</source>
        <translation>리버브 끔</translation>
    </message>
    <message>
        <source>%1 个文件</source>
        <translation>파일 %1개</translation>
    </message>
    <message>
        <source>DST 压缩</source>
        <translation>DST 압축</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出格式将自动更改为 DFF</source>
        <translation>DST 압축은 DFF 형식만 지원합니다
출력 형식이 자동으로 DFF로 바뀝니다</translation>
    </message>
    <message>
        <source>DST 压缩仅支持 DFF 格式
输出文件将自动更改为 DFF 格式</source>
        <translation>DST 압축은 DFF 형식만 지원합니다
출력 파일이 자동으로 DFF 형식으로 바뀝니다</translation>
    </message>
    <message>
        <source>启用 DST 压缩模式</source>
        <translation>DST 압축 모드 켬</translation>
    </message>
    <message>
        <source>禁用 DST 压缩模式</source>
        <translation>DST 압축 모드 끔</translation>
    </message>
    <message>
        <source>PCM 音频 (*.wav *.w64 *.flac);;所有文件 (*)</source>
        <translation>PCM 오디오 (*.wav *.w64 *.flac);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>DSDIFF (*.dff);;DSD Stream (*.dsf);;所有文件 (*)</source>
        <translation>DSDIFF (*.dff);;DSD Stream (*.dsf);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>选择输出文件</source>
        <translation>출력 파일 선택</translation>
    </message>
    <message>
        <source>设置输出文件: %1</source>
        <translation>출력 파일 설정: %1</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>출력 폴더 선택</translation>
    </message>
    <message>
        <source>选择伴奏文件</source>
        <translation>반주 파일 선택</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有文件 (*)</source>
        <translation>오디오 파일 (*.wav *.flac *.aiff *.aif *.tta *.wv);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>DSD 采样率:</source>
        <translation>DSD 샘플레이트:</translation>
    </message>
    <message>
        <source>输出基频</source>
        <translation>출력 기본 주파수</translation>
    </message>
    <message>
        <source>自动 (跟随输入)</source>
        <translation>자동 (입력 따름)</translation>
    </message>
    <message>
        <source>44.1 kHz 族</source>
        <translation>44.1 kHz 계열</translation>
    </message>
    <message>
        <source>48 kHz 族</source>
        <translation>48 kHz 계열</translation>
    </message>
    <message>
        <source>目标 DSD 族 = 基频 × 过采样倍数。44.1k 族 → 2.8224 / 5.6448 / 11.2896 MHz;
48k 族 → 3.072 / 6.144 / 12.288 MHz。多数 DAC 只接受 44.1k 族 —— 选 48k 前先确认设备。
自动 = 不转换 (44.1k 的输入仍留在 44.1k 族)。</source>
        <translation>목표 DSD 계열 = 기본 주파수 × 오버샘플링 배수. 44.1k 계열 → 2.8224 / 5.6448 / 11.2896 MHz;
48k 계열 → 3.072 / 6.144 / 12.288 MHz. 대부분의 DAC는 44.1k 계열만 받습니다 —— 48k를 고르기 전에 장치를 확인하세요.
자동 = 변환 안 함 (44.1k 입력은 44.1k 계열에 그대로 남음).</translation>
    </message>
    <message>
        <source>Taps 数 (0=引擎默认):</source>
        <translation>탭 수 (0=엔진 기본값):</translation>
    </message>
    <message>
        <source>0=自动</source>
        <translation>0=자동</translation>
    </message>
    <message>
        <source>0 = 自动: Remez 时引擎在 512-2048 之间选 (收敛包络以内); 窗口法时按采样率取 2 的幂 (DSD64=8192)。给 Remez 显式指定很大的 taps (如 8192) 会不收敛, 错误会如实报告。</source>
        <translation>0 = 자동: Remez에서는 엔진이 512-2048 사이에서 고르고(수렴 범위 이내), 창 함수법에서는 샘플레이트에 따라 2의 거듭제곱을 씁니다 (DSD64=8192). Remez에 아주 큰 탭 수(예: 8192)를 직접 지정하면 수렴하지 않으며, 오류는 그대로 보고됩니다.</translation>
    </message>
    <message>
        <source>调制器:</source>
        <translation>변조기:</translation>
    </message>
    <message>
        <source>单环 (NS, --order 9)</source>
        <translation>단일 루프 (NS, --order 9)</translation>
    </message>
    <message>
        <source>单环: 传 --order 9 (旧默认); 实测带内比 SOS-EF NS15 高 11.4 dB</source>
        <translation>단일 루프: --order 9 전달 (이전 기본값); 실측 대역 내 노이즈가 SOS-EF NS15보다 11.4 dB 높음</translation>
    </message>
    <message>
        <source>SOS cascade + error feedback, NS15 profile (引擎默认): 实测带内噪声比单环 NS9 低 11.4 dB</source>
        <translation>SOS cascade + error feedback, NS15 프로파일 (엔진 기본값): 실측 대역 내 노이즈가 단일 루프 NS9보다 11.4 dB 낮음</translation>
    </message>
    <message>
        <source>CIFB 单环 9 阶: 探针 −162.7 dBFS, 但拓扑脆弱 —— 到 −6 dBFS 会退化到约 −31; 满幅素材请用 CRFB 或默认的 SOS-EF</source>
        <translation>CIFB 단일 루프 9차: 프로브 −162.7 dBFS이지만 토폴로지가 취약함 —— −6 dBFS에서 약 −31까지 떨어짐; 풀스케일 소재에는 CRFB 또는 기본값 SOS-EF를 쓰세요</translation>
    </message>
    <message>
        <source>CRFB (9 阶)</source>
        <translation>CRFB (9차)</translation>
    </message>
    <message>
        <source>CRFB 单环 9 阶: 探针 −162.9 dBFS, −6 dBFS 时仍有 −161.8 (不像 CIFB 那样崩溃); 满幅素材的首选。命令行还可用 5/7/9/11 阶</source>
        <translation>CRFB 단일 루프 9차: 프로브 −162.9 dBFS, −6 dBFS에서도 −161.8 유지 (CIFB처럼 무너지지 않음); 풀스케일 소재에 가장 먼저 권장. 명령줄에서는 5/7/9/11차도 사용 가능</translation>
    </message>
    <message>
        <source>Chebyshev 多项式压缩 (可与 MASH 叠加)</source>
        <translation>Chebyshev 다항식 압축 (MASH와 함께 사용 가능)</translation>
    </message>
    <message>
        <source>母带预设:</source>
        <translation>마스터링:</translation>
    </message>
    <message>
        <source>古典</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>古典: DSD-256, 131072 taps, 高带宽</source>
        <translation>클래식: DSD-256, 131072 탭, 고대역폭</translation>
    </message>
    <message>
        <source>流行</source>
        <translation>팝</translation>
    </message>
    <message>
        <source>流行: DSD-128, 65536 taps</source>
        <translation>팝: DSD-128, 65536 탭</translation>
    </message>
    <message>
        <source>爵士</source>
        <translation>재즈</translation>
    </message>
    <message>
        <source>爵士: DSD-128, 65536 taps</source>
        <translation>재즈: DSD-128, 65536 탭</translation>
    </message>
    <message>
        <source>预设管理器…</source>
        <translation>프리셋 관리자…</translation>
    </message>
    <message>
        <source>DST 压缩 (仅 .dff 输出)</source>
        <translation>DST 압축 (.dff 출력 전용)</translation>
    </message>
    <message>
        <source>DXD 输出 (高解析 PCM)</source>
        <translation>DXD 출력 (고해상도 PCM)</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM)</source>
        <translation>역방향 모드 (PDM2PCM)</translation>
    </message>
    <message>
        <source>输入 DSD(DSF/DFF), 输出 PCM/WAV —— 与 PCM→PDM 无关</source>
        <translation>DSD(DSF/DFF) 입력, PCM/WAV 출력 —— PCM→PDM과는 무관</translation>
    </message>
    <message>
        <source>DST 压缩等级 (0=关闭):</source>
        <translation>DST 압축 수준 (0=끔):</translation>
    </message>
    <message>
        <source>高带宽模式</source>
        <translation>고대역폭 모드</translation>
    </message>
    <message>
        <source>OpenCL 加速 (GPU)</source>
        <translation>OpenCL 가속 (GPU)</translation>
    </message>
    <message>
        <source>CUDA 加速 (GPU, NVIDIA)</source>
        <translation>CUDA 가속 (GPU, NVIDIA)</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 CUDA 支持</source>
        <translation>현재 엔진 빌드는 CUDA 지원 없이 컴파일되었습니다</translation>
    </message>
    <message>
        <source>添加 PDF 报告</source>
        <translation>PDF 보고서 추가</translation>
    </message>
    <message>
        <source>当前引擎构建未编译 PDF 报告 (需要 rsvg+cairo)</source>
        <translation>현재 엔진 빌드는 PDF 보고서 없이 컴파일되었습니다 (rsvg+cairo 필요)</translation>
    </message>
    <message>
        <source>分析报告 (--report)</source>
        <translation>분석 보고서 (--report)</translation>
    </message>
    <message>
        <source>噪声本底分析 (需 PDF 报告)</source>
        <translation>노이즈 플로어 분석 (PDF 보고서 필요)</translation>
    </message>
    <message>
        <source>降噪: 关</source>
        <translation>노이즈 제거: 끔</translation>
    </message>
    <message>
        <source>降噪: 轻 (-12dB 地板, 最保真)</source>
        <translation>노이즈 제거: 약 (-12dB 바닥, 원음 충실)</translation>
    </message>
    <message>
        <source>降噪: 标准 (-18dB 地板)</source>
        <translation>노이즈 제거: 표준 (-18dB 바닥)</translation>
    </message>
    <message>
        <source>降噪: 强 (感知加权地板, 最深)</source>
        <translation>노이즈 제거: 강 (지각 가중 바닥, 가장 깊음)</translation>
    </message>
    <message>
        <source>保留乐器泛音 (降噪时保住泛音与泛音列)</source>
        <translation>악기 배음 보존 (노이즈 제거 시 배음과 배음열 유지)</translation>
    </message>
    <message>
        <source>与播放器同一个开关。开: 双层保护 (谱峰 + 基频), 峰与峰之间的嘶声照样降; 关 (默认) = 旧行为, 泛音和嘶声一起被削掉。</source>
        <translation>플레이어와 같은 스위치입니다. 켬: 이중 보호 (스펙트럼 피크 + 기본음)로 피크 사이의 히스는 그대로 줄임; 끔 (기본값) = 이전 동작으로, 배음이 히스와 함께 깎입니다.</translation>
    </message>
    <message>
        <source>只改 PDF 报告, 音频码流不动 (实测: 开不开 dsf 逐字节相同); 另在 PDF 旁写一份机器可读的 JSON (轮廓 / 驱动余量 / 文件指纹)</source>
        <translation>PDF 보고서만 바뀌고 오디오 비트스트림은 그대로입니다 (실측: 켜든 끄든 dsf가 바이트 단위로 동일); PDF 옆에 기계 판독용 JSON도 씁니다 (프로파일 / 드라이브 여유 / 파일 지문)</translation>
    </message>
    <message>
        <source>报告里加峰值 (--peak)</source>
        <translation>보고서에 피크 레벨 추가 (--peak)</translation>
    </message>
    <message>
        <source>报告里加 RMS (--rms)</source>
        <translation>보고서에 RMS 추가 (--rms)</translation>
    </message>
    <message>
        <source>报告里不要动态范围一节 (--no-dynamic-range)</source>
        <translation>보고서에서 다이내믹 레인지 항목 빼기 (--no-dynamic-range)</translation>
    </message>
    <message>
        <source>预计 %1 MHz（DSD%2 · %3k 族）</source>
        <translation>예상 %1 MHz (DSD%2 · %3k 계열)</translation>
    </message>
    <message>
        <source>预计 %1 / %2 MHz（44.1k / 48k 源）</source>
        <translation>예상 %1 / %2 MHz (44.1k / 48k 원본)</translation>
    </message>
    <message>
        <source>强制原始声道数</source>
        <translation>원래 채널 수 강제</translation>
    </message>
    <message>
        <source>重置声道数 (0=不动):</source>
        <translation>채널 수 재설정 (0=유지):</translation>
    </message>
    <message>
        <source>四声道模式 (需重置声道数=4)</source>
        <translation>쿼드 모드 (채널 수 재설정=4 필요)</translation>
    </message>
    <message>
        <source>添加环绕声道</source>
        <translation>서라운드 채널 추가</translation>
    </message>
    <message>
        <source>声道交换</source>
        <translation>채널 바꾸기</translation>
    </message>
    <message>
        <source>启用均衡器 (EQ)</source>
        <translation>이퀄라이저 사용 (EQ)</translation>
    </message>
    <message>
        <source>添加频段</source>
        <translation>밴드 추가</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>中心频率 (Hz)</source>
        <translation>중심 주파수 (Hz)</translation>
    </message>
    <message>
        <source>增益 (dB)</source>
        <translation>게인 (dB)</translation>
    </message>
    <message>
        <source>带宽</source>
        <translation>대역폭</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>预览按 44.1 kHz 估算 — 引擎槽位: 首段低架, 满 10 段时末段高架</source>
        <translation>미리 보기는 44.1 kHz 기준 추정 — 엔진 슬롯: 첫 밴드는 로우 셸프, 10개 밴드가 모두 찼을 때만 마지막 밴드가 하이 셸프</translation>
    </message>
    <message>
        <source>算法:</source>
        <translation>알고리즘:</translation>
    </message>
    <message>
        <source>窗口法 (Window Method)</source>
        <translation>창 함수법 (Window Method)</translation>
    </message>
    <message>
        <source>最小相位 (Min-Phase)</source>
        <translation>최소 위상 (Min-Phase)</translation>
    </message>
    <message>
        <source>滤波类型:</source>
        <translation>필터 유형:</translation>
    </message>
    <message>
        <source>应用预失真处理</source>
        <translation>사전 왜곡 처리 적용</translation>
    </message>
    <message>
        <source>窗口法参数</source>
        <translation>창 함수법 매개변수</translation>
    </message>
    <message>
        <source>窗口类型:</source>
        <translation>창 유형:</translation>
    </message>
    <message>
        <source>Remez 算法参数</source>
        <translation>Remez 알고리즘 매개변수</translation>
    </message>
    <message>
        <source>最大迭代次数:</source>
        <translation>최대 반복 횟수:</translation>
    </message>
    <message>
        <source>网格密度:</source>
        <translation>그리드 밀도:</translation>
    </message>
    <message>
        <source>停止带衰减 (A_stop)</source>
        <translation>저지대역 감쇠 (A_stop)</translation>
    </message>
    <message>
        <source>停止带衰减 (dB):</source>
        <translation>저지대역 감쇠 (dB):</translation>
    </message>
    <message>
        <source>0=不发</source>
        <translation>0=안 보냄</translation>
    </message>
    <message>
        <source>发送 --stopgain-alpha (dB): 窗口法 (Kaiser/taps 估算) 与 Remez 模式 (权重与 taps 估算) 共用; 权重上限 180 dB。
0 = 不发: 引擎按采样率/位深自己选。</source>
        <translation>--stopgain-alpha (dB) 전달: 창 함수법(Kaiser/탭 수 추정)과 Remez 모드(가중치와 탭 수 추정)가 함께 사용; 가중치 상한 180 dB.
0 = 안 보냄: 엔진이 샘플레이트/비트 심도에 따라 직접 고릅니다.</translation>
    </message>
    <message>
        <source>过渡带 (截止频率)</source>
        <translation>전이 대역 (차단 주파수)</translation>
    </message>
    <message>
        <source>通带截止 (Hz):</source>
        <translation>통과대역 차단 (Hz):</translation>
    </message>
    <message>
        <source>发送 --passband-cutoff (Hz): 通带上沿。0 = 自动 (窗口法: 22050 Hz)。过渡带越窄需要的 taps 越多; 不够时引擎会如实报告。</source>
        <translation>--passband-cutoff (Hz) 전달: 통과대역 상단. 0 = 자동 (창 함수법: 22050 Hz). 전이 대역이 좁을수록 탭이 더 필요하며, 부족하면 엔진이 그대로 보고합니다.</translation>
    </message>
    <message>
        <source>阻带截止 (Hz):</source>
        <translation>저지대역 차단 (Hz):</translation>
    </message>
    <message>
        <source>发送 --stopband-cutoff (Hz): 阻带下沿 (必须高于通带截止)。0 = 自动 (窗口法: 通带+100 Hz; Remez: 通带+4096 Hz)。</source>
        <translation>--stopband-cutoff (Hz) 전달: 저지대역 하단 (통과대역 차단보다 커야 함). 0 = 자동 (창 함수법: 통과대역+100 Hz; Remez: 통과대역+4096 Hz).</translation>
    </message>
    <message>
        <source>增益 (ABS)</source>
        <translation>게인 (ABS)</translation>
    </message>
    <message>
        <source>绝对值增益:</source>
        <translation>절대 게인:</translation>
    </message>
    <message>
        <source>输入绝对增益: 乘在整条 DSD 链上。0 = 自动 (−5.585 dB: 把 PCM 0 dBFS 校准到 SACD 0 dB 参考 = 一半调制深度)。推到 −5.5 dB 以上先碰到链首的限幅器 (上限 0.58 = −4.73 dBFS, 11 阶调制器的线性极限), 日志会打印 </source>
        <translation>입력 절대 게인: DSD 체인 전체에 곱해집니다. 0 = 자동 (−5.585 dB: PCM 0 dBFS를 SACD 0 dB 기준 = 변조 깊이의 절반으로 보정). −5.5 dB보다 높이면 먼저 체인 맨 앞의 리미터에 닿고 (상한 0.58 = −4.73 dBFS, 11차 변조기의 선형 한계), 로그에 다음이 출력됩니다: </translation>
    </message>
    <message>
        <source>; 再往上就进入调制器的饱和区 (谐波崩塌 / 底噪抬升)。右边的单位: x = 发送 --abs, dB = 发送 --absdb。</source>
        <translation>; 더 높이면 변조기의 포화 영역에 들어갑니다 (배음 붕괴 / 노이즈 플로어 상승). 오른쪽 단위: x = --abs 전달, dB = --absdb 전달.</translation>
    </message>
    <message>
        <source>单位: x = 线性倍数 (--abs), dB = 分贝 (--absdb)。</source>
        <translation>단위: x = 선형 배수 (--abs), dB = 데시벨 (--absdb).</translation>
    </message>
    <message>
        <source>DAC 设备:</source>
        <translation>DAC 장치:</translation>
    </message>
    <message>
        <source>设备名直接传给 QarnPlayer -dev</source>
        <translation>장치 이름을 QarnPlayer -dev로 그대로 전달</translation>
    </message>
    <message>
        <source>流式播放模式 (-stream)</source>
        <translation>스트리밍 재생 모드 (-stream)</translation>
    </message>
    <message>
        <source>播放源 = 上方「输出文件」 (镜像 GTK: 播放刚转换的 DSF/DFF)</source>
        <translation>재생 소스 = 위의 ‘출력 파일’ (GTK와 같음: 방금 변환한 DSF/DFF 재생)</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>재생 중지</translation>
    </message>
    <message>
        <source>录音后端: 未检测</source>
        <translation>녹음 백엔드: 확인 안 됨</translation>
    </message>
    <message>
        <source>检测录音支持 / 列出输入设备</source>
        <translation>녹음 지원 확인 / 입력 장치 나열</translation>
    </message>
    <message>
        <source>在库内列出可用输入/输出设备(不启动外部程序), 并判断本构建有没有录音后端</source>
        <translation>라이브러리 안에서 사용 가능한 입력/출력 장치를 나열하고(외부 프로그램 실행 안 함), 이 빌드에 녹음 백엔드가 있는지 판단합니다</translation>
    </message>
    <message>
        <source>采集设备(留空=default)。别选系统输出环回/立体声混音 —— 那里没有人声</source>
        <translation>캡처 장치 (비워 두면=default). 시스템 출력 루프백/스테레오 믹스는 고르지 마세요 —— 거기에는 목소리가 없습니다</translation>
    </message>
    <message>
        <source>录音设备 (空=默认):</source>
        <translation>녹음 장치 (비움=기본):</translation>
    </message>
    <message>
        <source>录音后端: WASAPI —— 默认共享；勾选「直通模式」= PCM 独占；DSD 直录 = DoP 独占（设备须支持）</source>
        <translation>녹음 백엔드: WASAPI —— 기본은 공유; ‘독점 모드’ 선택 = PCM 독점; DSD 직접 녹음 = DoP 독점 (장치 지원 필요)</translation>
    </message>
    <message>
        <source>声道数 (0=自动):</source>
        <translation>채널 수 (0=자동):</translation>
    </message>
    <message>
        <source>软件增益, 监听与录音都吃。设备没有硬件旋钮就用它(推高会抬底噪)</source>
        <translation>소프트웨어 게인으로 모니터링과 녹음 모두에 적용됩니다. 장치에 하드웨어 노브가 없을 때 쓰세요 (높이면 노이즈 플로어도 올라감)</translation>
    </message>
    <message>
        <source>麦克风输入增益 (dB):</source>
        <translation>마이크 입력 게인 (dB):</translation>
    </message>
    <message>
        <source>采样率 Hz (0=自动):</source>
        <translation>샘플레이트 Hz (0=자동):</translation>
    </message>
    <message>
        <source>时长秒 (0=手动):</source>
        <translation>길이 초 (0=수동):</translation>
    </message>
    <message>
        <source>头空间 dB:</source>
        <translation>헤드룸 dB:</translation>
    </message>
    <message>
        <source>缓冲帧:</source>
        <translation>버퍼 프레임:</translation>
    </message>
    <message>
        <source>直通模式 (--record-exclusive)</source>
        <translation>독점 모드 (--record-exclusive)</translation>
    </message>
    <message>
        <source>独占采集: 绕过系统混音, 位完美; 设备不支持独占时引擎会如实失败</source>
        <translation>독점 캡처: 시스템 믹서를 우회하는 비트 퍼펙트; 장치가 독점을 지원하지 않으면 엔진은 그대로 실패합니다</translation>
    </message>
    <message>
        <source>DSD 直录 (否则 PCM2PDM)</source>
        <translation>DSD 직접 녹음 (아니면 PCM2PDM)</translation>
    </message>
    <message>
        <source>PCM2PDM 录音: 按这个倍数调制 (64/128/256/512)。DSD 直录: 采集载波率由它推出 (DoP = DSD/16, Native = DSD/32); 太高时设备会拒绝, 引擎把原因写进日志。48k 族的输入按同样的倍数得到 3.072 MHz 系列。</source>
        <translation>PCM2PDM 녹음: 이 배수로 변조 (64/128/256/512). DSD 직접 녹음: 캡처 캐리어 레이트를 여기서 유도 (DoP = DSD/16, Native = DSD/32); 너무 높으면 장치가 거부하고 엔진이 그 이유를 로그에 씁니다. 48k 계열 입력은 같은 배수로 3.072 MHz 계열이 됩니다.</translation>
    </message>
    <message>
        <source>DSD 输出率:</source>
        <translation>DSD 출력 레이트:</translation>
    </message>
    <message>
        <source>启用效果 (降噪→EQ→宽度→混响)</source>
        <translation>효과 사용 (노이즈 제거→EQ→폭→리버브)</translation>
    </message>
    <message>
        <source>顺序由引擎固定: 降噪 → EQ → 宽度 → 混响; 全关时与不启用逐字节相同</source>
        <translation>순서는 엔진이 고정: 노이즈 제거 → EQ → 폭 → 리버브; 모두 끄면 사용하지 않을 때와 바이트 단위로 동일</translation>
    </message>
    <message>
        <source>录音效果:</source>
        <translation>녹음 효과:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>轻 (-12dB 地板, 最保真)</source>
        <translation>약 (-12dB 바닥, 원음 충실)</translation>
    </message>
    <message>
        <source>标准 (-18dB 地板)</source>
        <translation>표준 (-18dB 바닥)</translation>
    </message>
    <message>
        <source>强 (感知加权, 最深)</source>
        <translation>강 (지각 가중, 가장 깊음)</translation>
    </message>
    <message>
        <source>流式降噪: 开头 1.5 s 学噪声, 之后冻结(学噪期先不降噪)</source>
        <translation>스트리밍 노이즈 제거: 처음 1.5 s 동안 노이즈를 학습한 뒤 고정 (학습 중에는 노이즈 제거 안 함)</translation>
    </message>
    <message>
        <source>降噪:</source>
        <translation>노이즈 제거:</translation>
    </message>
    <message>
        <source>应用「均衡器」页的频段</source>
        <translation>‘이퀄라이저’ 페이지의 밴드 적용</translation>
    </message>
    <message>
        <source>直接把均衡器页当前的频段表传给录音链(与转换同一套段表)</source>
        <translation>이퀄라이저 페이지의 현재 밴드 표를 녹음 체인에 그대로 전달 (변환과 같은 밴드 표)</translation>
    </message>
    <message>
        <source>宽度 (1.00=原样):</source>
        <translation>폭 (1.00=원래대로):</translation>
    </message>
    <message>
        <source>混响</source>
        <translation>리버브</translation>
    </message>
    <message>
        <source>潮湿</source>
        <translation>웨트</translation>
    </message>
    <message>
        <source>湿声电平 0..200; 100 = 标称, 还能往上推</source>
        <translation>웨트 레벨 0..200; 100 = 기준, 더 올릴 수도 있음</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>混响回路的一阶低通 = 高频衰减(阻尼) 0..100</source>
        <translation>리버브 루프의 1차 로우패스 = 고역 감쇠(댐핑) 0..100</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>페이드</translation>
    </message>
    <message>
        <source>湿声进入/离开的过渡 0..100 (映射 0..2000 ms)</source>
        <translation>웨트 신호가 들어오고 나가는 전환 0..100 (0..2000 ms에 대응)</translation>
    </message>
    <message>
        <source>预延时</source>
        <translation>프리딜레이</translation>
    </message>
    <message>
        <source>干声先走多久再进混响 0..100 (映射 0..120 ms)</source>
        <translation>드라이 신호가 먼저 나간 뒤 리버브로 들어가기까지 0..100 (0..120 ms에 대응)</translation>
    </message>
    <message>
        <source>预延时混合</source>
        <translation>프리딜레이 믹스</translation>
    </message>
    <message>
        <source>进混响的输入里预延时那份的占比 0..100 (50 = 一半, 100 = 纯预延时)</source>
        <translation>리버브 입력 중 프리딜레이 신호의 비율 0..100 (50 = 절반, 100 = 프리딜레이만)</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>房间大小/反馈量 0..100</source>
        <translation>룸 크기/피드백 양 0..100</translation>
    </message>
    <message>
        <source>混合比</source>
        <translation>믹스</translation>
    </message>
    <message>
        <source>干湿比 0..100 (0 = 全干 = 原样)</source>
        <translation>드라이/웨트 0..100 (0 = 완전 드라이 = 원래대로)</translation>
    </message>
    <message>
        <source>WAV 文件; 播放给监听, 默认不进录音</source>
        <translation>WAV 파일; 모니터로 재생되며 기본적으로 녹음되지 않음</translation>
    </message>
    <message>
        <source>伴奏 (只听不录):</source>
        <translation>반주 (듣기만, 녹음 안 함):</translation>
    </message>
    <message>
        <source>伴奏电平 dB:</source>
        <translation>반주 레벨 dB:</translation>
    </message>
    <message>
        <source>伴奏也进录音</source>
        <translation>반주도 녹음</translation>
    </message>
    <message>
        <source>勾选(默认): 录音里有人声+伴奏; 取消: 录音里只有人声, 伴奏仅监听。伴奏进录音后无法事后分离</source>
        <translation>선택(기본값): 녹음에 목소리+반주가 들어감; 해제: 녹음에는 목소리만, 반주는 모니터로만. 반주가 녹음에 섞이면 나중에 분리할 수 없습니다</translation>
    </message>
    <message>
        <source>监听输入</source>
        <translation>입력 모니터링</translation>
    </message>
    <message>
        <source>只改**监听**这一路的音量, 录音文件不受影响; 运行中拖动立刻生效</source>
        <translation>**모니터** 경로의 볼륨만 바꾸며 녹음 파일은 영향을 받지 않습니다; 실행 중에 끌면 바로 적용됩니다</translation>
    </message>
    <message>
        <source>监听音量 (dB):</source>
        <translation>모니터 볼륨 (dB):</translation>
    </message>
    <message>
        <source>监听输出缓冲。0 = 自动 (经系统混音约 20 ms / 独占 120 ms)。
要低延迟, 就和录音缓冲一起调小 (例如 128 / 10 ms ⇒ 总共约 30 ms);
开降噪时再加一个 FFT 块 (44.1k 下约 46 ms)。
缓冲太小会让 USB DAC 间歇地喷白噪声。</source>
        <translation>모니터 출력 버퍼. 0 = 자동 (시스템 믹서 경유 약 20 ms / 독점 120 ms).
지연을 줄이려면 녹음 버퍼와 함께 줄이세요 (예: 128 / 10 ms ⇒ 합계 약 30 ms);
노이즈 제거를 켜면 FFT 블록 하나가 더 붙습니다 (44.1k에서 약 46 ms).
버퍼가 너무 작으면 USB DAC에서 간헐적으로 화이트 노이즈가 납니다.</translation>
    </message>
    <message>
        <source>监听缓冲 ms (0=自动):</source>
        <translation>모니터 버퍼 ms (0=자동):</translation>
    </message>
    <message>
        <source>点 &quot;刷新&quot; 从引擎拉取输出设备列表; 也可以手动输入设备名 (引擎按名字精确匹配)</source>
        <translation>&quot;새로 고침&quot;을 누르면 엔진에서 출력 장치 목록을 가져옵니다; 장치 이름을 직접 입력해도 됩니다 (엔진은 이름을 정확히 일치시킴)</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>检测: 只放 1 秒 1 kHz, 用来确认这台监听设备能不能出声(不是听音乐)</source>
        <translation>테스트: 1 kHz를 1초만 재생해 이 모니터 장치에서 소리가 나는지 확인합니다 (음악 감상용 아님)</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>모니터</translation>
    </message>
    <message>
        <source>不录音, 只把麦克风+伴奏送到监听设备(排练/试音/测麦克风通不通)</source>
        <translation>녹음하지 않고 마이크+반주만 모니터 장치로 보냅니다 (리허설 / 사운드 체크 / 마이크 연결 확인)</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>重新枚举音频设备 (调引擎 list-devices)</source>
        <translation>오디오 장치 다시 검색 (엔진 list-devices 호출)</translation>
    </message>
    <message>
        <source>监听输出设备:</source>
        <translation>모니터 출력 장치:</translation>
    </message>
    <message>
        <source>监听后端: WASAPI 共享 (系统混音) 或 ASIO (低延迟, 需要装好 ASIO 驱动)。录音本身仍走 WASAPI; ASIO 只用于**监听输出** (多数 DAC 的 ASIO 驱动只提供输出)。</source>
        <translation>모니터 백엔드: WASAPI 공유 (시스템 믹서) 또는 ASIO (저지연, ASIO 드라이버 설치 필요). 녹음 자체는 여전히 WASAPI를 사용; ASIO는 **모니터 출력**에만 쓰입니다 (대부분 DAC의 ASIO 드라이버는 출력만 제공).</translation>
    </message>
    <message>
        <source>WASAPI 共享（默认，系统混音）</source>
        <translation>WASAPI 공유 (기본값, 시스템 믹서)</translation>
    </message>
    <message>
        <source>ASIO（低延迟，需 ASIO 驱动）</source>
        <translation>ASIO (저지연, ASIO 드라이버 필요)</translation>
    </message>
    <message>
        <source>ASIO 只切换**监听输出**这一侧; 录音仍走 WASAPI。
选 ASIO 时由引擎打开驱动; 打不开就退回 WASAPI 并在日志里说明原因 —— 绝不悄无声息。</source>
        <translation>ASIO는 **모니터 출력** 쪽만 바꿉니다; 녹음은 여전히 WASAPI를 사용합니다.
ASIO를 고르면 엔진이 드라이버를 열고, 열 수 없으면 WASAPI로 돌아가며 로그에 이유를 남깁니다 —— 절대 조용히 넘어가지 않습니다.</translation>
    </message>
    <message>
        <source>留空 = 第一个可用的 ASIO 驱动（见 --list-devices）</source>
        <translation>비워 두면 = 사용 가능한 첫 번째 ASIO 드라이버 (--list-devices 참고)</translation>
    </message>
    <message>
        <source>监听后端:</source>
        <translation>모니터 백엔드:</translation>
    </message>
    <message>
        <source>ASIO 驱动:</source>
        <translation>ASIO 드라이버:</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>녹음 시작</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>녹음 중지</translation>
    </message>
    <message>
        <source>录音输出 = 上方「输出文件」(必须 .dsf); 停止时进程内发 stop、子进程发 &apos;q&apos; 优雅收尾</source>
        <translation>녹음 출력 = 위의 ‘출력 파일’ (.dsf 필수); 중지하면 프로세스 내 엔진에는 stop, 하위 프로세스에는 &apos;q&apos;를 보내 깔끔하게 마무리합니다</translation>
    </message>
    <message>
        <source>DSD 直录: 采样率由上面的「DSD 输出率」决定(设备给的是载波帧)</source>
        <translation>DSD 직접 녹음: 샘플레이트는 위의 ‘DSD 출력 레이트’로 정해집니다 (장치는 캐리어 프레임을 전달)</translation>
    </message>
    <message>
        <source>启用 HRTF 空间音频 (--hrtf)</source>
        <translation>HRTF 공간 오디오 사용 (--hrtf)</translation>
    </message>
    <message>
        <source>实测: 三种模式各自产生不同的输出; 省略模式词或传数字 → 引擎 rc=255
</source>
        <translation>실측: 세 모드는 각각 다른 출력을 냅니다; 모드 단어를 빼거나 숫자를 주면 → 엔진 rc=255
</translation>
    </message>
    <message>
        <source> (模式词区分大小写)。</source>
        <translation> (모드 단어는 대소문자를 구분합니다).</translation>
    </message>
    <message>
        <source>HRTF 空间音频</source>
        <translation>HRTF 공간 오디오</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>mono = 单声道→双耳 (正前方 HRIR)
ms   = M/S + HRTF (中→前方, 侧→扩散)
stereo = 独立立体声 + 空间扩展</source>
        <translation>mono = 모노→바이노럴 (정면 HRIR)
ms   = M/S + HRTF (미드→정면, 사이드→확산)
stereo = 독립 스테레오 + 공간 확장</translation>
    </message>
    <message>
        <source>干湿比 (dry/wet):</source>
        <translation>드라이/웨트 (dry/wet):</translation>
    </message>
    <message>
        <source>--hrtf-mix [0,1]: 实测 0.4 与默认 1.0 不同。</source>
        <translation>--hrtf-mix [0,1]: 실측 0.4는 기본값 1.0과 다릅니다.</translation>
    </message>
    <message>
        <source>侧向扩散比:</source>
        <translation>사이드 확산 비율:</translation>
    </message>
    <message>
        <source>--hrtf-side-mix [0,1]: 实测 0.3 与默认不同。</source>
        <translation>--hrtf-side-mix [0,1]: 실측 0.3은 기본값과 다릅니다.</translation>
    </message>
    <message>
        <source>深度 (+1前 / 0耳位 / -1后):</source>
        <translation>깊이 (+1 앞 / 0 귀 높이 / -1 뒤):</translation>
    </message>
    <message>
        <source>--hrtf-depth [-1,1]: 实测在 mono/ms 下会改变输出;
stereo 模式下测不出差别 (那里请改用模式/扩散)。</source>
        <translation>--hrtf-depth [-1,1]: 실측 결과 mono/ms에서는 출력이 바뀝니다;
stereo 모드에서는 차이가 측정되지 않습니다 (거기서는 모드/확산을 쓰세요).</translation>
    </message>
    <message>
        <source>注: 没有提供自定义 .sofa HRIR (--hrtf-load) —— Windows 构建没有 libmysofa
(0 个符号), 选了也不起作用; 一套一致的说法胜过两套不同的。</source>
        <translation>참고: 사용자 지정 .sofa HRIR (--hrtf-load)은 제공하지 않습니다 —— Windows 빌드에는 libmysofa가 없어서
(심볼 0개) 선택해도 효과가 없습니다. 서로 다른 두 가지 설명보다 일관된 한 가지가 낫습니다.</translation>
    </message>
    <message>
        <source>启用环绕 (--surround)</source>
        <translation>서라운드 사용 (--surround)</translation>
    </message>
    <message>
        <source>注意: 需要配套的引擎版本才生效 —— 旧引擎里整个 --surround 选项是死的
(输出与基线逐字节相同); 配套的引擎修复在同一批提交里。</source>
        <translation>주의: 짝이 맞는 엔진 버전이 있어야 적용됩니다 —— 이전 엔진에서는 --surround 옵션 전체가 동작하지 않았습니다
(출력이 기준과 바이트 단위로 동일); 짝이 맞는 엔진 수정은 같은 커밋 묶음에 들어 있습니다.</translation>
    </message>
    <message>
        <source>环绕</source>
        <translation>서라운드</translation>
    </message>
    <message>
        <source>延迟 (ms):</source>
        <translation>지연 (ms):</translation>
    </message>
    <message>
        <source>--surround 的第一个参数 delayMs (帮助里的例子用 15)。</source>
        <translation>--surround의 첫 번째 인수 delayMs (도움말 예시는 15).</translation>
    </message>
    <message>
        <source>混合 (%):</source>
        <translation>믹스 (%):</translation>
    </message>
    <message>
        <source>侧向 (side)</source>
        <translation>사이드 (side)</translation>
    </message>
    <message>
        <source>平衡 (-100~100, 0=不发):</source>
        <translation>밸런스 (-100~100, 0=안 보냄):</translation>
    </message>
    <message>
        <source>0 = 不发送这个参数。
引擎那边它是**可选的位置参数**, 会吞掉紧跟其后的第一个非选项词 ——
本界面把整组参数放在输出文件之后发送, 所以是安全的。</source>
        <translation>0 = 이 인수를 보내지 않습니다.
엔진 쪽에서 이것은 **선택적 위치 인수**로, 바로 뒤의 첫 번째 비옵션 단어를 삼킵니다 ——
이 화면은 인수 묶음 전체를 출력 파일 뒤에 보내므로 안전합니다.</translation>
    </message>
    <message>
        <source>音调 (shelving)</source>
        <translation>톤 (셸빙)</translation>
    </message>
    <message>
        <source>低音 (dB):</source>
        <translation>저음 (dB):</translation>
    </message>
    <message>
        <source>--bass: 实测 +6 / -6 确实改变输出; 0 与基线逐字节相同。
引擎帮助写的是 -24 ~ +24 dB。</source>
        <translation>--bass: 실측 +6 / -6은 실제로 출력을 바꿉니다; 0은 기준과 바이트 단위로 동일합니다.
엔진 도움말에는 -24 ~ +24 dB로 적혀 있습니다.</translation>
    </message>
    <message>
        <source>高音 (dB):</source>
        <translation>고음 (dB):</translation>
    </message>
    <message>
        <source>--treble: 实测 +6 确实改变输出 (0 = 不发这个参数)。</source>
        <translation>--treble: 실측 +6은 실제로 출력을 바꿉니다 (0 = 이 인수를 보내지 않음).</translation>
    </message>
    <message>
        <source>EQ 前置衰减 (dB):</source>
        <translation>EQ 프리컷 (dB):</translation>
    </message>
    <message>
        <source>--eq-precut: 实测**单独使用时不起作用** (与基线逐字节相同);
只有均衡器开着时才生效 ⇒ 本界面只在勾选 EQ 时才发送它。</source>
        <translation>--eq-precut: 실측 결과 **단독으로는 효과가 없습니다** (기준과 바이트 단위로 동일);
이퀄라이저가 켜져 있을 때만 적용되므로 ⇒ 이 화면은 EQ를 선택했을 때만 보냅니다.</translation>
    </message>
    <message>
        <source>丢掉 DSD 尾部填充 (--trim-tail-padding)</source>
        <translation>DSD 끝부분 패딩 버리기 (--trim-tail-padding)</translation>
    </message>
    <message>
        <source>SACD 抽取工具按整块写入并把它们计进 sampleCount, 所以文件结尾常有几百字节全是 0x00/0xFF
不处理的话, 这段填充会在输出末尾留下约 0.6 ms 的直流台阶 (有实测样例为证)
开启后, 播放前先预扫最后一个 DSD 块, 这一段 (连同滤波器的前导瞬态) 不输出。
默认关: 它会让输出短几十到几百帧。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>SACD 추출 도구는 블록 단위로 기록하고 이를 sampleCount에 포함하므로, 파일 끝에 0x00/0xFF만으로 된 수백 바이트가 붙는 경우가 많습니다
그대로 두면 이 패딩이 출력 끝에 약 0.6 ms의 DC 계단을 남깁니다 (실측 샘플로 확인됨)
켜면 재생 전에 마지막 DSD 블록을 미리 검사해 이 구간(필터의 선행 과도 응답 포함)을 출력하지 않습니다.
기본값은 끔: 출력이 수십~수백 프레임 짧아집니다. PDM2PCM 역방향 디코딩에서만 의미가 있습니다.</translation>
    </message>
    <message>
        <source>头空间: 解码后不硬削 (--headroom)</source>
        <translation>헤드룸: 디코딩 후 하드 클리핑 안 함 (--headroom)</translation>
    </message>
    <message>
        <source>解码增益之后样本不再被钳在 ±1.0; 只留一道 ±4.0 的护栏, 过冲留在浮点输出里
交给下游的真峰值限幅器 (−1.00 dBTP)。
整数容器 (WAV 16/24/32) 仍在满幅处钳位, 整数不会溢出。
默认关: 不勾选时命令行与以前的构建逐字节相同。只对 PDM2PCM 逆向解码有意义。</source>
        <translation>디코딩 게인 뒤의 샘플을 더 이상 ±1.0으로 자르지 않고 ±4.0 가드레일만 남겨, 오버슈트는 부동소수점 출력에 남아
다운스트림 트루 피크 리미터(−1.00 dBTP)가 처리합니다.
정수 컨테이너(WAV 16/24/32)는 여전히 풀스케일에서 잘리므로 정수는 오버플로되지 않습니다.
기본값은 끔: 선택하지 않으면 명령줄이 이전 빌드와 바이트 단위로 동일합니다. PDM2PCM 역방향 디코딩에서만 의미가 있습니다.</translation>
    </message>
    <message>
        <source>启用混响 (--reverb)</source>
        <translation>리버브 사용 (--reverb)</translation>
    </message>
    <message>
        <source>PCM2DSD 转换和 PDM2PCM 逆向解码都适用; 七个旋钮与录音机/播放器一致。
关, 或混合比为 0 ⇒ 不发送任何参数, 输出与不带混响播放逐字节相同。
DSD 直通/原生输出从不经过 PCM 效果链 —— 这里只影响 PCM 域。</source>
        <translation>PCM2DSD 변환과 PDM2PCM 역방향 디코딩 모두에 적용됩니다; 일곱 개의 노브는 녹음기/플레이어와 같습니다.
끄거나 믹스가 0이면 ⇒ 인수를 전혀 보내지 않으며, 출력은 리버브 없이 재생할 때와 바이트 단위로 동일합니다.
DSD 패스스루/네이티브 출력은 PCM 효과 체인을 거치지 않습니다 —— 여기서는 PCM 영역에만 영향을 줍니다.</translation>
    </message>
    <message>
        <source>混响 (七件)</source>
        <translation>리버브 (노브 7개)</translation>
    </message>
    <message>
        <source>潮湿 (0-200, 100=标称):</source>
        <translation>웨트 (0-200, 100=기준):</translation>
    </message>
    <message>
        <source>过滤 (0-100, 高频衰减):</source>
        <translation>필터 (0-100, 고역 감쇠):</translation>
    </message>
    <message>
        <source>淡入淡出 (0-100):</source>
        <translation>페이드 (0-100):</translation>
    </message>
    <message>
        <source>预延时 (0-100):</source>
        <translation>프리딜레이 (0-100):</translation>
    </message>
    <message>
        <source>预延时混合 (0-100):</source>
        <translation>프리딜레이 믹스 (0-100):</translation>
    </message>
    <message>
        <source>大小 (0-100):</source>
        <translation>크기 (0-100):</translation>
    </message>
    <message>
        <source>混合比 (0-100, 0=全干):</source>
        <translation>믹스 (0-100, 0=드라이):</translation>
    </message>
    <message>
        <source>启用 DSRE 数字频谱共振增强 (--dsre)</source>
        <translation>DSRE 디지털 스펙트럼 공명 강화 사용 (--dsre)</translation>
    </message>
    <message>
        <source>干湿比 (0=dry, 1=全效果):</source>
        <translation>드라이/웨트 (0=dry, 1=전체 효과):</translation>
    </message>
    <message>
        <source>--dsre [mix]: 实测 --dsre 0.3 与 --dsre-mix 0.3 结果相同
(在引擎里走同一个分支), 且与关闭 DSRE 不同。</source>
        <translation>--dsre [mix]: 실측 결과 --dsre 0.3과 --dsre-mix 0.3은 같은 결과를 냅니다
(엔진 안에서 같은 분기를 탐), 그리고 DSRE를 끈 것과는 다릅니다.</translation>
    </message>
    <message>
        <source>错误: QARN_AI_PLAYTEST 指定的文件不存在: %1</source>
        <translation>오류: QARN_AI_PLAYTEST로 지정한 파일이 없습니다: %1</translation>
    </message>
    <message>
        <source>检查更新…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>  ⟨独占✓⟩</source>
        <translation>  ⟨독점✓⟩</translation>
    </message>
    <message>
        <source>  ⟨仅共享⟩</source>
        <translation>  ⟨공유만⟩</translation>
    </message>
    <message>
        <source>  ⟨独占?⟩</source>
        <translation>  ⟨독점?⟩</translation>
    </message>
    <message>
        <source>监听输出设备: %1 个 (下拉可换)</source>
        <translation>모니터 출력 장치: %1개 (목록에서 변경 가능)</translation>
    </message>
    <message>
        <source>录音设备: %1 个可选 (当前: %2)</source>
        <translation>녹음 장치: %1개 선택 가능 (현재: %2)</translation>
    </message>
    <message>
        <source>(空=默认)</source>
        <translation>(비움=기본)</translation>
    </message>
    <message>
        <source>引擎没有给出设备清单</source>
        <translation>엔진이 장치 목록을 주지 않았습니다</translation>
    </message>
    <message>
        <source>%1 个输入设备(已列在日志里)</source>
        <translation>입력 장치 %1개 (로그에 나열됨)</translation>
    </message>
    <message>
        <source>录音后端: 可用 — %1</source>
        <translation>녹음 백엔드: 사용 가능 — %1</translation>
    </message>
    <message>
        <source>录音后端: 不可用 — %1</source>
        <translation>녹음 백엔드: 사용 불가 — %1</translation>
    </message>
    <message>
        <source>录音模式: 独占(直通) —— 设备必须支持独占采集</source>
        <translation>녹음 모드: 독점(패스스루) —— 장치가 독점 캡처를 지원해야 합니다</translation>
    </message>
    <message>
        <source>录音模式: 共享(系统混音)</source>
        <translation>녹음 모드: 공유(시스템 믹서)</translation>
    </message>
    <message>
        <source>录音设备清单: %1 个 (模式=%2)</source>
        <translation>녹음 장치 목록: %1개 (모드=%2)</translation>
    </message>
    <message>
        <source>独占</source>
        <translation>독점</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>录音中不要做设备检测 — 先停止录音</source>
        <translation>녹음 중에는 장치 테스트를 하지 마세요 — 먼저 녹음을 중지하세요</translation>
    </message>
    <message>
        <source>检测还在进行中(1 秒)</source>
        <translation>테스트가 아직 진행 중입니다 (1초)</translation>
    </message>
    <message>
        <source>检测不可用: 找不到引擎</source>
        <translation>테스트 불가: 엔진을 찾을 수 없음</translation>
    </message>
    <message>
        <source>检测: 向 &apos;%1&apos; 放 1 秒 1 kHz%2</source>
        <translation>테스트: &apos;%1&apos;(으)로 1 kHz를 1초 재생%2</translation>
    </message>
    <message>
        <source>(默认输出)</source>
        <translation>(기본 출력)</translation>
    </message>
    <message>
        <source>(带效果)</source>
        <translation>(효과 포함)</translation>
    </message>
    <message>
        <source>检测起不来: %1</source>
        <translation>테스트를 시작할 수 없음: %1</translation>
    </message>
    <message>
        <source>检测结束: 1 kHz 已送到 &apos;%1&apos; — 听到说明这台设备/这条线是通的</source>
        <translation>테스트 완료: 1 kHz를 &apos;%1&apos;(으)로 보냈습니다 — 들렸다면 이 장치/경로는 정상입니다</translation>
    </message>
    <message>
        <source>检测失败 (rc=%1): &apos;%2&apos; 打不开或不出声 — 换一台再试</source>
        <translation>테스트 실패 (rc=%1): &apos;%2&apos;을(를) 열 수 없거나 소리가 나지 않음 — 다른 장치로 다시 시도하세요</translation>
    </message>
    <message>
        <source>播放正在进行中, 请先停止当前播放</source>
        <translation>재생이 이미 진행 중입니다. 먼저 현재 재생을 중지하세요</translation>
    </message>
    <message>
        <source>错误: 播放文件不存在或无法读取: %1</source>
        <translation>오류: 재생할 파일이 없거나 읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>(未设置输出文件)</source>
        <translation>(출력 파일 설정 안 됨)</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnPlayer — 请放在程序同目录或加入 PATH (或设 QARN_PLAYER_BIN)</source>
        <translation>오류: QarnPlayer를 찾을 수 없음 — 프로그램과 같은 폴더에 두거나 PATH에 추가하세요 (또는 QARN_PLAYER_BIN 설정)</translation>
    </message>
    <message>
        <source>启动播放器: %1 %2</source>
        <translation>플레이어 시작: %1 %2</translation>
    </message>
    <message>
        <source>开始播放: %1</source>
        <translation>재생 시작: %1</translation>
    </message>
    <message>
        <source>试听会话: %1</source>
        <translation>미리 듣기 세션: %1</translation>
    </message>
    <message>
        <source>进程内(直接调库)</source>
        <translation>프로세스 내 (라이브러리 직접 호출)</translation>
    </message>
    <message>
        <source>子进程</source>
        <translation>하위 프로세스</translation>
    </message>
    <message>
        <source>错误: 无法启动播放器 — %1</source>
        <translation>오류: 플레이어를 시작할 수 없음 — %1</translation>
    </message>
    <message>
        <source>当前没有播放任务</source>
        <translation>실행 중인 재생 작업이 없습니다</translation>
    </message>
    <message>
        <source>正在停止播放器…</source>
        <translation>플레이어 중지 중…</translation>
    </message>
    <message>
        <source>[控制] %1</source>
        <translation>[제어] %1</translation>
    </message>
    <message>
        <source>[控制] %1 未送达: %2</source>
        <translation>[제어] %1 전달 안 됨: %2</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾 (本次在进程内运行, 无法强制结束)</source>
        <translation>플레이어가 %1초 안에 마무리하지 못했습니다 (이번에는 프로세스 내에서 실행 중이라 강제 종료할 수 없음)</translation>
    </message>
    <message>
        <source>播放器未在 %1 秒内完成收尾, 强制结束</source>
        <translation>플레이어가 %1초 안에 마무리하지 못해 강제 종료합니다</translation>
    </message>
    <message>
        <source>仍无响应, 强制结束播放器</source>
        <translation>여전히 응답 없음, 플레이어를 강제 종료합니다</translation>
    </message>
    <message>
        <source>播放完成</source>
        <translation>재생 완료</translation>
    </message>
    <message>
        <source>播放已停止</source>
        <translation>재생 중지됨</translation>
    </message>
    <message>
        <source>播放器异常退出, 代码: %1</source>
        <translation>플레이어가 비정상 종료됨, 코드: %1</translation>
    </message>
    <message>
        <source>本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音</source>
        <translation>이 빌드의 엔진에는 녹음 백엔드가 없습니다 (녹음 페이지의 상태 줄 참고): 녹음을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>录音正在进行中</source>
        <translation>녹음이 이미 진행 중입니다</translation>
    </message>
    <message>
        <source>请先在上方「输出文件」设置录音保存路径</source>
        <translation>먼저 위의 ‘출력 파일’에 녹음 저장 경로를 설정하세요</translation>
    </message>
    <message>
        <source>录音输出文件必须是 .dsf 格式</source>
        <translation>녹음 출력 파일은 .dsf 형식이어야 합니다</translation>
    </message>
    <message>
        <source>错误: 未找到 QarnEngine (录音需要引擎录音支持)</source>
        <translation>오류: QarnEngine을 찾을 수 없음 (녹음에는 엔진의 녹음 지원이 필요함)</translation>
    </message>
    <message>
        <source>[DLL 进程内] 录音参数: %1</source>
        <translation>[DLL 프로세스 내] 녹음 인수: %1</translation>
    </message>
    <message>
        <source>录音命令: %1 %2</source>
        <translation>녹음 명령: %1 %2</translation>
    </message>
    <message>
        <source>开始录音 → %1</source>
        <translation>녹음 시작 → %1</translation>
    </message>
    <message>
        <source>提示: 停止时发送 &apos;q&apos; 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)</source>
        <translation>참고: 중지하면 &apos;q&apos;를 보내 엔진이 깔끔하게 마무리합니다 (PCM 처리를 먼저 멈추고 DSF를 씀)</translation>
    </message>
    <message>
        <source>录音中…</source>
        <translation>녹음 중…</translation>
    </message>
    <message>
        <source>录音会话: %1</source>
        <translation>녹음 세션: %1</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 (录音) — %1</source>
        <translation>오류: 엔진을 시작할 수 없음 (녹음) — %1</translation>
    </message>
    <message>
        <source>停止监听…</source>
        <translation>모니터링 중지 중…</translation>
    </message>
    <message>
        <source>当前没有录音任务</source>
        <translation>실행 중인 녹음 작업이 없습니다</translation>
    </message>
    <message>
        <source>录音引擎已不在运行</source>
        <translation>녹음 엔진이 더 이상 실행되고 있지 않습니다</translation>
    </message>
    <message>
        <source>请求停止录音 (进程内控制通道) — 等引擎写完 DSF 头…</source>
        <translation>녹음 중지 요청 (프로세스 내 제어 채널) — 엔진이 DSF 헤더를 다 쓸 때까지 기다리는 중…</translation>
    </message>
    <message>
        <source>发送 &apos;q&apos; 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…</source>
        <translation>엔진에 &apos;q&apos; 보냄 — 깔끔한 마무리 대기 중 (DSF를 쓴 뒤 자동 종료)…</translation>
    </message>
    <message>
        <source>正在收尾(写 DSF 头)… 完成后监听继续</source>
        <translation>마무리 중 (DSF 헤더 쓰는 중)… 끝나면 모니터링이 계속됩니다</translation>
    </message>
    <message>
        <source>引擎未在 12s 内退出, 强制终止</source>
        <translation>엔진이 12s 안에 종료하지 않아 강제 종료합니다</translation>
    </message>
    <message>
        <source>这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束</source>
        <translation>이번 녹음은 아직 마무리되지 않았습니다 (프로세스 내에서는 강제 종료 불가) — DSF 헤더를 다 쓰면 스스로 끝납니다</translation>
    </message>
    <message>
        <source>录音进程异常退出 (崩溃/被终止)</source>
        <translation>녹음 프로세스가 비정상 종료됨 (충돌/강제 종료)</translation>
    </message>
    <message>
        <source>录音保存: %1</source>
        <translation>녹음 저장: %1</translation>
    </message>
    <message>
        <source>录音已停止: %1 (按停止时写入的内容, 可直接播放)</source>
        <translation>녹음 중지됨: %1 (중지 시점까지 기록된 내용, 바로 재생 가능)</translation>
    </message>
    <message>
        <source>录音失败, 退出码: %1</source>
        <translation>녹음 실패, 종료 코드: %1</translation>
    </message>
    <message>
        <source>监听已停止</source>
        <translation>모니터링 중지됨</translation>
    </message>
    <message>
        <source>录音中已经在监听 — 先停止录音</source>
        <translation>녹음 중에 이미 모니터링하고 있습니다 — 먼저 녹음을 중지하세요</translation>
    </message>
    <message>
        <source>监听不可用: 找不到引擎</source>
        <translation>모니터링 불가: 엔진을 찾을 수 없음</translation>
    </message>
    <message>
        <source>(默认)</source>
        <translation>(기본값)</translation>
    </message>
    <message>
        <source>开始监听(不录音): 采集 &apos;%1&apos; → 监听 &apos;%2&apos;%3</source>
        <translation>모니터링 시작 (녹음 안 함): 캡처 &apos;%1&apos; → 모니터 &apos;%2&apos;%3</translation>
    </message>
    <message>
        <source> +伴奏</source>
        <translation> +반주</translation>
    </message>
    <message>
        <source>监听起不来: %1</source>
        <translation>모니터링을 시작할 수 없음: %1</translation>
    </message>
    <message>
        <source>停止监听</source>
        <translation>모니터링 중지</translation>
    </message>
    <message>
        <source>DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加</source>
        <translation>DSD 직접 녹음의 소스는 1비트 스트림이라 처리할 PCM 샘플이 없습니다 ⇒ 효과와 반주를 적용할 곳이 없습니다</translation>
    </message>
    <message>
        <source>效果参数下发失败: %1</source>
        <translation>효과 매개변수 전달 실패: %1</translation>
    </message>
    <message>
        <source>已下发效果参数(立刻生效): %1</source>
        <translation>효과 매개변수 전달됨 (즉시 적용): %1</translation>
    </message>
    <message>
        <source>错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径</source>
        <translation>오류: QARN_AI_RECTEST에는 출력 .dsf 경로가 필요합니다</translation>
    </message>
    <message>
        <source>均衡器: 段表全是 0 dB, 不添加 --eq</source>
        <translation>이퀄라이저: 모든 밴드가 0 dB이므로 --eq를 추가하지 않음</translation>
    </message>
    <message>
        <source>注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); 需要 %1 Hz 采集请用 PCM 模式</source>
        <translation>주의: DSD 녹음의 캡처 레이트는 44.1k/48k 계열 기본 주파수로 고정됩니다 ⇒ %1 Hz는 %2 Hz로 낮춰집니다 (DSD 출력 레이트는 그대로); %1 Hz로 캡처하려면 PCM 모드를 쓰세요</translation>
    </message>
    <message>
        <source>DSD 直录档: 伴奏不参与(录音是 1-bit 直通)</source>
        <translation>DSD 직접 녹음 모드: 반주는 사용되지 않음 (녹음은 1비트 패스스루)</translation>
    </message>
    <message>
        <source>录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关</source>
        <translation>녹음 중지됨: %1 (바로 재생 가능) — 모니터링은 계속되며 ‘모니터링 중지’를 눌러야 꺼집니다</translation>
    </message>
    <message>
        <source>Hz 带宽</source>
        <translation>Hz 대역폭</translation>
    </message>
    <message>
        <source>kHz 带宽</source>
        <translation>kHz 대역폭</translation>
    </message>
    <message>
        <source>倍频程</source>
        <translation>옥타브</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>기울기</translation>
    </message>
    <message>
        <source>最多 %1 段 (引擎 DUDedeveduz 上限)</source>
        <translation>최대 %1개 밴드 (엔진 DUDedeveduz 상한)</translation>
    </message>
    <message>
        <source>转换进行中, 不能预览</source>
        <translation>변환 중에는 미리 볼 수 없습니다</translation>
    </message>
    <message>
        <source>请先添加文件</source>
        <translation>먼저 파일을 추가하세요</translation>
    </message>
    <message>
        <source>没有可预览的文件</source>
        <translation>미리 볼 파일이 없습니다</translation>
    </message>
    <message>
        <source>AUTORUN 参数不完整</source>
        <translation>AUTORUN 인수가 불완전합니다</translation>
    </message>
    <message>
        <source>AUTORUN: %1 个输入 → %2</source>
        <translation>AUTORUN: 입력 %1개 → %2</translation>
    </message>
    <message>
        <source>均衡器: %1 行无效 (需中心频率&gt;0) 已被跳过</source>
        <translation>이퀄라이저: 잘못된 행 %1개를 건너뜀 (중심 주파수&gt;0 필요)</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改参数</source>
        <translation>변환 중에는 설정을 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>已加载母带预设: %1</source>
        <translation>마스터링 프리셋 불러옴: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改文件列表</source>
        <translation>변환 중에는 파일 목록을 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>从光盘/镜像添加音源</source>
        <translation>디스크/이미지에서 음원 추가</translation>
    </message>
    <message>
        <source>光驱 /dev/sr0，或镜像 .iso / .bin / .cue</source>
        <translation>드라이브 /dev/sr0 또는 이미지 .iso / .bin / .cue</translation>
    </message>
    <message>
        <source>光驱…</source>
        <translation>드라이브…</translation>
    </message>
    <message>
        <source>镜像…</source>
        <translation>이미지…</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>勾选要转成 DSD 的项（默认全选），确定后加入队列。</source>
        <translation>DSD로 변환할 항목을 선택하세요 (기본값은 모두 선택). 확인을 누르면 대기열에 추가됩니다.</translation>
    </message>
    <message>
        <source>列出内容</source>
        <translation>내용 나열</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>모두 해제</translation>
    </message>
    <message>
        <source>光驱</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>设备路径</source>
        <translation>장치 경로</translation>
    </message>
    <message>
        <source>选择镜像/镜像索引</source>
        <translation>이미지/큐 시트 선택</translation>
    </message>
    <message>
        <source>光盘镜像 (*.iso *.bin *.img *.cue *.udf);;所有文件 (*)</source>
        <translation>디스크 이미지 (*.iso *.bin *.img *.cue *.udf);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 关闭返回码=%1（1=OK、0=Cancel），列表 %2 项</source>
        <translation>디스크/이미지 대화 상자: 닫기 코드=%1 (1=OK, 0=Cancel), 목록 %2개 항목</translation>
    </message>
    <message>
        <source>光盘/镜像对话框: 勾选 %1 项</source>
        <translation>디스크/이미지 대화 상자: %1개 항목 선택됨</translation>
    </message>
    <message>
        <source>没有选中项</source>
        <translation>선택된 항목 없음</translation>
    </message>
    <message>
        <source>一个都没勾选，队列保持不变。</source>
        <translation>아무것도 선택하지 않아 대기열은 그대로입니다.</translation>
    </message>
    <message>
        <source>光盘音源入列: 新增 %1 / 重复 %2 / 收到 %3（列表现有 %4）</source>
        <translation>디스크 음원 대기열 추가: 신규 %1 / 중복 %2 / 받음 %3 (현재 목록 %4)</translation>
    </message>
    <message>
        <source>已添加 %1 个光盘音源</source>
        <translation>디스크 음원 %1개 추가됨</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复项</source>
        <translation>중복 항목 %1개 건너뜀</translation>
    </message>
    <message>
        <source>已添加 %1 个文件</source>
        <translation>파일 %1개 추가됨</translation>
    </message>
    <message>
        <source>已跳过 %1 个重复文件</source>
        <translation>중복 파일 %1개 건너뜀</translation>
    </message>
    <message>
        <source>镜像: %1</source>
        <translation>이미지: %1</translation>
    </message>
    <message>
        <source>CD 第 %1 轨</source>
        <translation>CD 트랙 %1</translation>
    </message>
    <message>
        <source>CD 整盘</source>
        <translation>CD 전체</translation>
    </message>
    <message>
        <source>DVD-Audio 第 %1 轨</source>
        <translation>DVD-Audio 트랙 %1</translation>
    </message>
    <message>
        <source>  ◇ 预设: %1</source>
        <translation>  ◇ 프리셋: %1</translation>
    </message>
    <message>
        <source>选择输入文件</source>
        <translation>입력 파일 선택</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;所有文件 (*)</source>
        <translation>오디오 파일 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst *.wsd *.iso);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>目录中没有音频文件</source>
        <translation>폴더에 오디오 파일이 없습니다</translation>
    </message>
    <message>
        <source>停止: 剩余 %1 个文件已跳过</source>
        <translation>중지: 남은 파일 %1개를 건너뜀</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>파일을 읽을 수 없음</translation>
    </message>
    <message>
        <source>不是 JSON 对象</source>
        <translation>JSON 객체가 아님</translation>
    </message>
    <message>
        <source>逐轨预设《%1》</source>
        <translation>트랙별 프리셋: %1</translation>
    </message>
    <message>
        <source>  预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>  프리셋에 이 버전에서 지원하지 않는 필드 %1개가 있어 무시했습니다</translation>
    </message>
    <message>
        <source>✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)</source>
        <translation>✗ 트랙별 프리셋을 해석할 수 없어 이 파일은 현재 설정을 사용합니다: %1 (%2)</translation>
    </message>
    <message>
        <source>✗ 输出文件就是输入文件本身, 不转换: %1</source>
        <translation>✗ 출력 파일이 입력 파일 자체이므로 변환하지 않음: %1</translation>
    </message>
    <message>
        <source>✗ 无法创建输出目录: %1</source>
        <translation>✗ 출력 폴더를 만들 수 없음: %1</translation>
    </message>
    <message>
        <source>━━━ 转换 %1</source>
        <translation>━━━ 변환 %1</translation>
    </message>
    <message>
        <source>输出会覆盖队列中的输入文件: %1, 改写到 %2</source>
        <translation>출력이 대기열의 입력 파일을 덮어쓰게 됩니다: %1, 대신 %2에 씀</translation>
    </message>
    <message>
        <source>输出重名: %1 已被本批次的另一个文件占用, 改写到 %2</source>
        <translation>출력 이름 중복: %1은(는) 이번 일괄 작업의 다른 파일이 이미 사용 중이라 %2에 씀</translation>
    </message>
    <message>
        <source>[DLL 进程内] 参数: %1</source>
        <translation>[DLL 프로세스 내] 인수: %1</translation>
    </message>
    <message>
        <source>执行: %1 %2</source>
        <translation>실행: %1 %2</translation>
    </message>
    <message>
        <source>转换会话: %1</source>
        <translation>변환 세션: %1</translation>
    </message>
    <message>
        <source>子进程(起 CLI)</source>
        <translation>하위 프로세스 (CLI 실행)</translation>
    </message>
    <message>
        <source>错误: 无法启动引擎 — %1</source>
        <translation>오류: 엔진을 시작할 수 없음 — %1</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (未完成的文件已删除)</source>
        <translation>■ 중지됨 (프로세스 강제 종료): %1 (완료되지 않은 파일은 삭제됨)</translation>
    </message>
    <message>
        <source>■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)</source>
        <translation>■ 중지됨 (프로세스 강제 종료): %1 (파일은 남겨 둠, 불완전할 수 있음)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (未完成的文件已删除)</source>
        <translation>■ 중지됨: %1 (완료되지 않은 파일은 삭제됨)</translation>
    </message>
    <message>
        <source>■ 已停止: %1 (文件保留, 可能不完整)</source>
        <translation>■ 중지됨: %1 (파일은 남겨 둠, 불완전할 수 있음)</translation>
    </message>
    <message>
        <source>✓ %1 完成</source>
        <translation>✓ %1 완료</translation>
    </message>
    <message>
        <source>✗ 退出码: %1</source>
        <translation>✗ 종료 코드: %1</translation>
    </message>
    <message>
        <source>✗ %1 异常退出 (崩溃/被终止)</source>
        <translation>✗ %1 비정상 종료 (충돌/강제 종료)</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败</source>
        <translation>
완료: %1 OK, %2 실패</translation>
    </message>
    <message>
        <source>
全部完成: %1 OK</source>
        <translation>
모두 완료: %1 OK</translation>
    </message>
    <message>
        <source>转换已停止</source>
        <translation>변환 중지됨</translation>
    </message>
    <message>
        <source>转换 %1 个文件</source>
        <translation>파일 %1개 변환</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败</source>
        <translation>파일 %1개 변환, %2개 실패</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>변환 완료</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>출력 폴더 열기</translation>
    </message>
    <message>
        <source>转换中</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <source>已有转换任务正在进行中, 请等待完成。</source>
        <translation>변환 작업이 이미 진행 중입니다. 끝날 때까지 기다리세요.</translation>
    </message>
    <message>
        <source>需要外部解码库</source>
        <translation>외부 디코더 라이브러리 필요</translation>
    </message>
    <message>
        <source>这些文件本端不解码，需要外部解码库才能转换：
  %1

请先在上面「外部解码库」选择用户自备的动态库（%2）。
没有它，引擎会以「本端不支持该容器」退出（退出码 -55），不会产生输出。</source>
        <translation>이 파일들은 여기서 디코딩하지 않으므로 외부 디코더 라이브러리가 있어야 변환할 수 있습니다:
  %1

먼저 위의 ‘외부 디코더 라이브러리’에서 직접 준비한 동적 라이브러리(%2)를 선택하세요.
없으면 엔진은 ‘여기서 지원하지 않는 컨테이너’로 종료하며(종료 코드 -55) 출력을 만들지 않습니다.</translation>
    </message>
    <message>
        <source>外部解码库的路径不存在：
  %1

请重新选择。</source>
        <translation>외부 디코더 라이브러리 경로가 없습니다:
  %1

다시 선택하세요.</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>逆向模式 (PDM2PCM) 的输出必须是 .wav 或 .flac</source>
        <translation>역방향 모드 (PDM2PCM)의 출력은 .wav 또는 .flac이어야 합니다</translation>
    </message>
    <message>
        <source>DXD 输出只支持 .wav / .w64 / .flac (引擎按扩展名认容器)</source>
        <translation>DXD 출력은 .wav / .w64 / .flac만 지원합니다 (엔진은 확장자로 컨테이너를 판단)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>错误: DST 压缩仅支持 DFF 格式输出
请把输出格式/扩展名改为 .dff 或禁用 DST 压缩</source>
        <translation>오류: DST 압축은 DFF 형식 출력만 지원합니다
출력 형식/확장자를 .dff로 바꾸거나 DST 압축을 끄세요</translation>
    </message>
    <message>
        <source>输出文件必须是 .dsf 或 .dff 格式</source>
        <translation>출력 파일은 .dsf 또는 .dff 형식이어야 합니다</translation>
    </message>
    <message>
        <source>元数据</source>
        <translation>메타데이터</translation>
    </message>
    <message>
        <source>输出 .dff 必须填「艺术家」和「标题」两个值
(它们是 DFF 的 COMT 标签; 必填项, 不填不开始转换)</source>
        <translation>.dff로 출력하려면 ‘아티스트’와 ‘제목’을 모두 입력해야 합니다
(DFF의 COMT 태그이며 필수 항목으로, 입력하지 않으면 변환이 시작되지 않음)</translation>
    </message>
    <message>
        <source>Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)</source>
        <translation>탭 수는 512 이상의 짝수여야 합니다 (0 = 엔진 기본값 사용)</translation>
    </message>
    <message>
        <source>过渡带</source>
        <translation>전이 대역</translation>
    </message>
    <message>
        <source>阻带截止必须大于通带截止 (否则过渡带为零/负, 引擎会拒绝)</source>
        <translation>저지대역 차단은 통과대역 차단보다 커야 합니다 (그렇지 않으면 전이 대역이 0/음수가 되어 엔진이 거부함)</translation>
    </message>
    <message>
        <source>输入文件</source>
        <translation>입력 파일</translation>
    </message>
    <message>
        <source>请选择输入文件</source>
        <translation>입력 파일을 선택하세요</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>无法创建输出目录:
%1</source>
        <translation>출력 폴더를 만들 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>输出文件</source>
        <translation>출력 파일</translation>
    </message>
    <message>
        <source>请选择输出文件</source>
        <translation>출력 파일을 선택하세요</translation>
    </message>
    <message>
        <source>噪声本底分析需要勾选 PDF 报告才能生效
请启用「PDF 报告」开关</source>
        <translation>노이즈 플로어 분석은 PDF 보고서를 선택해야 작동합니다
‘PDF 보고서’ 스위치를 켜세요</translation>
    </message>
    <message>
        <source>启用了均衡器但没有有效频段
请添加至少一个频段 (中心频率 &gt; 0), 或禁用均衡器</source>
        <translation>이퀄라이저가 켜져 있지만 유효한 밴드가 없습니다
밴드를 하나 이상 추가하거나 (중심 주파수 &gt; 0) 이퀄라이저를 끄세요</translation>
    </message>
    <message>
        <source>引擎缺失</source>
        <translation>엔진 없음</translation>
    </message>
    <message>
        <source>未找到 QarnEngine。请将其放在程序同目录、或加入 PATH,
也可设置环境变量 QARN_ENGINE_BIN 指向其完整路径。</source>
        <translation>QarnEngine을 찾을 수 없습니다. 프로그램과 같은 폴더에 두거나 PATH에 추가하세요.
환경 변수 QARN_ENGINE_BIN에 전체 경로를 지정해도 됩니다.</translation>
    </message>
    <message>
        <source>引擎日志: %1</source>
        <translation>엔진 로그: %1</translation>
    </message>
    <message>
        <source>(交给引擎默认)</source>
        <translation>(엔진 기본값에 맡김)</translation>
    </message>
    <message>
        <source>待转换文件: %1 个</source>
        <translation>변환할 파일: %1개</translation>
    </message>
    <message>
        <source>输出目录: %1 (命名模板: %2, 格式: %3)</source>
        <translation>출력 폴더: %1 (이름 템플릿: %2, 형식: %3)</translation>
    </message>
    <message>
        <source>当前没有运行的进程</source>
        <translation>실행 중인 프로세스가 없습니다</translation>
    </message>
    <message>
        <source>正在停止转换进程…</source>
        <translation>변환 프로세스 중지 중…</translation>
    </message>
    <message>
        <source>终止当前转换进程…</source>
        <translation>현재 변환 프로세스 종료 중…</translation>
    </message>
    <message>
        <source>正在通知引擎停止…</source>
        <translation>엔진에 중지를 알리는 중...</translation>
    </message>
    <message>
        <source>引擎 2 秒内没有确认停止 —— 仍在收尾(可再点一次, 或关闭程序)。</source>
        <translation>엔진이 2초 안에 중지를 확인하지 않았습니다 —— 아직 마무리 중입니다 (한 번 더 누르거나 프로그램을 닫으세요).</translation>
    </message>
    <message>
        <source>预设管理器</source>
        <translation>프리셋 관리자</translation>
    </message>
    <message>
        <source>预设为 JSON 文件 (与 GTK 版同目录同键名, 可互读)
写入目录: %1</source>
        <translation>프리셋은 JSON 파일입니다 (GTK 버전과 같은 폴더, 같은 키 이름으로 서로 읽을 수 있음)
저장 폴더: %1</translation>
    </message>
    <message>
        <source>加载选中</source>
        <translation>선택 항목 불러오기</translation>
    </message>
    <message>
        <source>删除选中</source>
        <translation>선택 항목 삭제</translation>
    </message>
    <message>
        <source>保存当前为…</source>
        <translation>현재 설정을 다른 이름으로…</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>预设文件解析失败: %1</source>
        <translation>프리셋 파일 구문 분석 실패: %1</translation>
    </message>
    <message>
        <source>已加载预设: %1</source>
        <translation>프리셋 불러옴: %1</translation>
    </message>
    <message>
        <source>预设含 %1 个本版未支持字段, 已忽略</source>
        <translation>프리셋에 이 버전에서 지원하지 않는 필드 %1개가 있어 무시했습니다</translation>
    </message>
    <message>
        <source>删除预设</source>
        <translation>프리셋 삭제</translation>
    </message>
    <message>
        <source>确定删除预设 %1 ?</source>
        <translation>프리셋 %1을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>삭제 실패: %1</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>预设名称:</source>
        <translation>프리셋 이름:</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>저장 실패: %1</translation>
    </message>
    <message>
        <source>预设 %1 已存在, 覆盖?</source>
        <translation>프리셋 %1이(가) 이미 있습니다. 덮어쓸까요?</translation>
    </message>
    <message>
        <source>已保存预设: %1</source>
        <translation>프리셋 저장됨: %1</translation>
    </message>
    <message>
        <source>转换进行中, 不能修改预设</source>
        <translation>변환 중에는 프리셋을 수정할 수 없습니다</translation>
    </message>
    <message>
        <source>转换进行中, 不能改逐轨预设。</source>
        <translation>변환 중이므로 지금은 트랙별 프리셋을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>请先添加输入文件</source>
        <translation>먼저 입력 파일을 추가하세요</translation>
    </message>
    <message>
        <source>逐轨预设 (每个文件可各用一套)</source>
        <translation>트랙별 프리셋 (파일마다 각각 하나씩)</translation>
    </message>
    <message>
        <source>每行给一个文件挑一套预设; 「(用当前参数)」= 跟随主面板。
预设只换编码/DSP 参数 —— 输出目录/输出格式与标签仍按主面板。</source>
        <translation>각 행에서 파일 하나에 쓸 프리셋을 고릅니다. ‘(현재 설정 사용)’ = 메인 패널을 따름.
프리셋은 인코딩/DSP 설정만 바꿉니다 —— 출력 폴더/출력 형식과 태그는 여전히 메인 패널을 따릅니다.</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>(用当前参数)</source>
        <translation>(현재 설정 사용)</translation>
    </message>
    <message>
        <source>(预设目录里没有预设 —— 先在上面「母带预设」里保存一套)</source>
        <translation>(프리셋 폴더에 프리셋이 없습니다 —— 먼저 위의 ‘마스터링’에서 하나 저장하세요)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>逐轨预设: 已全部改回「用当前参数」</source>
        <translation>트랙별 프리셋: 모두 ‘현재 설정 사용’으로 되돌림</translation>
    </message>
    <message>
        <source>逐轨预设: %1 个文件各用一套</source>
        <translation>트랙별 프리셋: 파일 %1개가 각자 프리셋 사용</translation>
    </message>
    <message>
        <source>名称不能包含 / 或 \</source>
        <translation>이름에 / 또는 \를 넣을 수 없습니다</translation>
    </message>
    <message>
        <source>名称不能是 . 或 ..</source>
        <translation>이름은 . 또는 ..일 수 없습니다</translation>
    </message>
    <message>
        <source> …(此行过长, 已截去 %1 个字符)</source>
        <translation> …(줄이 너무 길어 %1자를 잘라냄)</translation>
    </message>
    <message>
        <source>预设有 %1 个均衡频段, 只取前 %2 个 (引擎上限)</source>
        <translation>프리셋에 이퀄라이저 대역이 %1개 있습니다. 처음 %2개만 사용합니다 (엔진 상한)</translation>
    </message>
    <message>
        <source>不读取预设: %1
%2</source>
        <translation>프리셋을 읽지 않음: %1
%2</translation>
    </message>
    <message>
        <source>文件过大 (%1 MiB, 上限 %2 MiB)</source>
        <translation>파일이 너무 큼 (%1 MiB, 상한 %2 MiB)</translation>
    </message>
    <message>
        <source>切换界面语言会重启程序，正在进行的转换、播放或录音会被停止。
现在切换并重启吗？</source>
        <translation>인터페이스 언어를 바꾸면 프로그램이 다시 시작되며, 진행 중인 변환·재생·녹음은 중지됩니다.
지금 바꾸고 다시 시작할까요?</translation>
    </message>
    <message>
        <source>停止并重启</source>
        <translation>중지 후 다시 시작</translation>
    </message>
    <message>
        <source>程序关闭: 停止正在进行的转换</source>
        <translation>프로그램 종료: 진행 중인 변환을 중지합니다</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但没有写出输出文件: %1</source>
        <translation>✗ 엔진이 성공을 보고했지만 출력 파일을 쓰지 않았습니다: %1</translation>
    </message>
    <message>
        <source>✗ 引擎报告成功, 但输出文件是空的: %1</source>
        <translation>✗ 엔진이 성공을 보고했지만 출력 파일이 비어 있습니다: %1</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 失败, %3 已停止</source>
        <translation>
완료: %1 OK, %2개 실패, %3개 중지됨</translation>
    </message>
    <message>
        <source>
完成: %1 OK, %2 已停止</source>
        <translation>
완료: %1 OK, %2개 중지됨</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个失败, %3 个已停止</source>
        <translation>파일 %1개 변환, %2개 실패, %3개 중지됨</translation>
    </message>
    <message>
        <source>转换 %1 个文件, %2 个已停止</source>
        <translation>파일 %1개 변환, %2개 중지됨</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>预览: %1</source>
        <translation>미리 보기: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1 — %2 Hz / %3 ch, 预览 %4 s (上限 30 s)</source>
        <translation>%1 — %2 Hz / %3 ch, 미리 보기 %4 s (최대 30 s)</translation>
    </message>
    <message>
        <source>该格式 (%1) 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)</source>
        <translation>이 형식(%1)의 미리 보기는 나중에 지원 — 현재는 WAV만 지원 (DSD 디코딩은 이후 단계)</translation>
    </message>
    <message>
        <source>解码失败: %1</source>
        <translation>디코딩 실패: %1</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>파형</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>스펙트럼</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>光盘/镜像的内容列表过长</source>
        <translation>디스크/이미지의 내용 목록이 너무 깁니다</translation>
    </message>
    <message>
        <source>这张盘/镜像里没有可转的音频</source>
        <translation>이 디스크/이미지에는 변환할 수 있는 오디오가 없습니다</translation>
    </message>
</context>
<context>
    <name>ReferencesGui</name>
    <message>
        <source>参考标准</source>
        <translation>참고 표준</translation>
    </message>
    <message>
        <source>参考标准…</source>
        <translation>참고 표준…</translation>
    </message>
    <message>
        <source>产品参照的公开标准与文献</source>
        <translation>이 제품이 참고한 공개 표준과 문헌</translation>
    </message>
</context>
<context>
    <name>ThirdPartyGui</name>
    <message>
        <source>源码许可</source>
        <translation>소스 라이선스</translation>
    </message>
</context>
<context>
    <name>UiLangRow</name>
    <message>
        <source>语言</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>시스템 따름</translation>
    </message>
    <message>
        <source>界面语言。切换后程序会重启一次以便整套界面换语言。</source>
        <translation>인터페이스 언어. 바꾸면 전체 인터페이스 언어를 바꾸기 위해 프로그램이 한 번 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>界面语言已切换，程序将自动重启一次以生效。</source>
        <translation>인터페이스 언어가 바뀌었습니다. 적용하기 위해 프로그램이 자동으로 한 번 다시 시작됩니다.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>无法获取更新清单: %1</source>
        <translation>업데이트 목록을 가져올 수 없음: %1</translation>
    </message>
    <message>
        <source>更新清单格式不对 (%1)</source>
        <translation>업데이트 목록 형식이 잘못됨 (%1)</translation>
    </message>
    <message>
        <source>更新清单里没有版本号</source>
        <translation>업데이트 목록에 버전 번호가 없습니다</translation>
    </message>
    <message>
        <source>清单里没有适用于本机 (%1) 的更新载荷</source>
        <translation>목록에 이 컴퓨터(%1)에 맞는 업데이트 페이로드가 없습니다</translation>
    </message>
    <message>
        <source>清单里既没有覆盖载荷也没有安装包</source>
        <translation>목록에 덮어쓰기 페이로드도 설치 프로그램도 없습니다</translation>
    </message>
    <message>
        <source>下载失败: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>无法写入临时文件: %1</source>
        <translation>임시 파일에 쓸 수 없음: %1</translation>
    </message>
    <message>
        <source>无法读取下载的文件: %1</source>
        <translation>다운로드한 파일을 읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>计算校验和失败: %1</source>
        <translation>체크섬 계산 실패: %1</translation>
    </message>
    <message>
        <source>校验和不匹配, 已丢弃 (期望 %1, 实际 %2)</source>
        <translation>체크섬 불일치, 폐기함 (예상 %1, 실제 %2)</translation>
    </message>
    <message>
        <source>下载文件大小不符 (期望 %1 字节, 实际 %2)</source>
        <translation>다운로드한 파일 크기가 맞지 않음 (예상 %1바이트, 실제 %2)</translation>
    </message>
    <message>
        <source>覆盖载荷不可用 (%1)，改用安装包</source>
        <translation>덮어쓰기 페이로드를 사용할 수 없어 (%1) 설치 프로그램을 사용합니다</translation>
    </message>
    <message>
        <source>没有可用的更新载荷</source>
        <translation>사용 가능한 업데이트 페이로드가 없습니다</translation>
    </message>
    <message>
        <source>无法写更新脚本: %1</source>
        <translation>업데이트 스크립트를 쓸 수 없음: %1</translation>
    </message>
    <message>
        <source>提权启动更新失败 (错误码 %1)。载荷已下载并校验通过, 可手动更新:</source>
        <translation>관리자 권한으로 업데이트를 시작하지 못했습니다 (오류 코드 %1). 페이로드는 다운로드되어 검증을 통과했으니 직접 업데이트할 수 있습니다:</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。</source>
        <translation>업데이트를 다운로드했고 검증을 통과했습니다. 프로그램이 종료되며, 시스템이 업데이트를 마치면 자동으로 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>更新已下载并校验通过。

更新需要管理员权限：如果系统弹出&quot;用户账户控制&quot;窗口，请点&quot;是&quot;。
程序现在退出，更新完成后会自动重新启动。</source>
        <translation>업데이트를 다운로드했고 검증을 통과했습니다.

업데이트에는 관리자 권한이 필요합니다. 시스템에 &quot;사용자 계정 컨트롤&quot; 창이 나타나면 &quot;예&quot;를 누르세요.
프로그램은 지금 종료되며, 업데이트가 끝나면 자동으로 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>没有配置更新地址</source>
        <translation>업데이트 주소가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>只接受 HTTPS 地址</source>
        <translation>HTTPS 주소만 허용됩니다</translation>
    </message>
    <message>
        <source>重定向到不安全的地址, 已拒绝</source>
        <translation>안전하지 않은 주소로의 리디렉션을 거부했습니다</translation>
    </message>
    <message>
        <source>更新清单太大 (超过 %1 字节)</source>
        <translation>업데이트 목록이 너무 큼 (%1바이트 초과)</translation>
    </message>
    <message>
        <source>找不到更新脚本需要的程序: %1。载荷已下载并校验通过, 可手动更新:</source>
        <translation>업데이트 스크립트에 필요한 프로그램을 찾을 수 없습니다: %1. 페이로드는 다운로드되어 검증되었습니다. 직접 업데이트할 수 있습니다:</translation>
    </message>
    <message>
        <source>服务器在 %1 秒内没有响应</source>
        <translation>서버가 %1초 안에 응답하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>UpdateUi</name>
    <message>
        <source>检查更新</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>已是最新版本 (%1)。服务器上的最新版本为 %2。</source>
        <translation>최신 버전입니다 (%1). 서버의 최신 버전은 %2입니다.</translation>
    </message>
    <message>
        <source>检查更新失败：</source>
        <translation>업데이트 확인 실패:</translation>
    </message>
    <message>
        <source>正在下载更新…</source>
        <translation>업데이트 다운로드 중…</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>업데이트 다운로드</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>程序现在退出。</source>
        <translation>프로그램이 지금 종료됩니다.</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>发现新版本 %1（当前 %2）。</source>
        <translation>새 버전 %1이(가) 있습니다 (현재 %2).</translation>
    </message>
    <message>
        <source>发布日期：%1</source>
        <translation>출시일: %1</translation>
    </message>
    <message>
        <source>更新说明：%1</source>
        <translation>업데이트 내용: %1</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>새 버전 있음</translation>
    </message>
    <message>
        <source>下载并更新</source>
        <translation>다운로드 및 업데이트</translation>
    </message>
    <message>
        <source>打开下载页</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
</context>
</TS>
