<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>BridgeWindow</name>
    <message>
        <source>写自启动项失败(权限?)</source>
        <translation>자동 시작 항목 쓰기 실패(권한?)</translation>
    </message>
    <message>
        <source>写注册表失败(权限?)</source>
        <translation>레지스트리 쓰기 실패(권한?)</translation>
    </message>
    <message>
        <source>QARN 输出桥 · 接收端（输出机）</source>
        <translation>QARN 출력 브리지 · 수신 측(출력 PC)</translation>
    </message>
    <message>
        <source>QARN 输出桥</source>
        <translation>QARN 출력 브리지</translation>
    </message>
    <message>
        <source>接收端 · 输出机</source>
        <translation>수신 측 · 출력 PC</translation>
    </message>
    <message>
        <source>最小化（关窗口 = 收起到托盘）</source>
        <translation>최소화(창을 닫으면 트레이로 숨김)</translation>
    </message>
    <message>
        <source>收到托盘（托盘右键可退出）</source>
        <translation>트레이로 숨김(트레이 아이콘 우클릭으로 종료)</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>수신 포트</translation>
    </message>
    <message>
        <source>本机地址</source>
        <translation>이 PC 주소</translation>
    </message>
    <message>
        <source>抖动缓冲</source>
        <translation>지터 버퍼</translation>
    </message>
    <message>
        <source>自动（平台默认）</source>
        <translation>자동(플랫폼 기본값)</translation>
    </message>
    <message>
        <source>ASIO（Windows，需装驱动）</source>
        <translation>ASIO(Windows, 드라이버 필요)</translation>
    </message>
    <message>
        <source>后端</source>
        <translation>백엔드</translation>
    </message>
    <message>
        <source>独占（直出）</source>
        <translation>독점(직접 출력)</translation>
    </message>
    <message>
        <source>自动（源位深，不行降 16）</source>
        <translation>자동(원본 비트, 안 되면 16)</translation>
    </message>
    <message>
        <source>输出位深</source>
        <translation>출력 비트 심도</translation>
    </message>
    <message>
        <source>界面语言（与播放器/打包器共用同一个设置）; 改完重启输出桥生效。</source>
        <translation>인터페이스 언어(플레이어/패키저와 같은 설정 공유); 변경 후 출력 브리지를 다시 시작하면 적용됩니다.</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>시스템 시작 시 실행</translation>
    </message>
    <message>
        <source>启动后自动开始接收</source>
        <translation>실행 후 자동으로 수신 시작</translation>
    </message>
    <message>
        <source>使用系统托盘（关窗口时收起到托盘）</source>
        <translation>시스템 트레이 사용(창을 닫으면 트레이로 숨김)</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>장치 새로 고침</translation>
    </message>
    <message>
        <source>汇聚设备</source>
        <translation>출력 장치</translation>
    </message>
    <message>
        <source>未接收</source>
        <translation>수신 안 함</translation>
    </message>
    <message>
        <source>房间名</source>
        <translation>룸 이름</translation>
    </message>
    <message>
        <source>例如：客厅-DAC（留空 = 本机计算机名）</source>
        <translation>예: 거실-DAC(비워 두면 = 이 컴퓨터 이름)</translation>
    </message>
    <message>
        <source>开始接收</source>
        <translation>수신 시작</translation>
    </message>
    <message>
        <source>停止接收</source>
        <translation>수신 중지</translation>
    </message>
    <message>
        <source>高级设置 ▾</source>
        <translation>고급 설정 ▾</translation>
    </message>
    <message>
        <source>改用 WASAPI</source>
        <translation>WASAPI로 전환</translation>
    </message>
    <message>
        <source>换一个端口</source>
        <translation>다른 포트 사용</translation>
    </message>
    <message>
        <source>改用共享通道</source>
        <translation>공유 모드로 전환</translation>
    </message>
    <message>
        <source>换设备</source>
        <translation>장치 변경</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>会话 / 格式</source>
        <translation>세션 / 형식</translation>
    </message>
    <message>
        <source>设备实际容器</source>
        <translation>장치 실제 컨테이너</translation>
    </message>
    <message>
        <source>接收 / 播出（帧）</source>
        <translation>수신 / 재생(프레임)</translation>
    </message>
    <message>
        <source>丢帧 / 溢出 / 欠载</source>
        <translation>드롭 / 오버플로 / 언더런</translation>
    </message>
    <message>
        <source>时钟修正</source>
        <translation>클럭 보정</translation>
    </message>
    <message>
        <source>（尚未打开）</source>
        <translation>(아직 열리지 않음)</translation>
    </message>
    <message>
        <source>高级设置 ▴</source>
        <translation>고급 설정 ▴</translation>
    </message>
    <message>
        <source>[界面] 语言已保存: %1 —— 重启输出桥后生效</source>
        <translation>[UI] 언어 저장됨: %1 —— 출력 브리지를 다시 시작하면 적용됩니다</translation>
    </message>
    <message>
        <source>语言已保存，重启输出桥后生效。</source>
        <translation>언어가 저장되었습니다. 출력 브리지를 다시 시작하면 적용됩니다.</translation>
    </message>
    <message>
        <source>%1    （在运算机上填：%2:%3）</source>
        <translation>%1    (연산 PC에 입력: %2:%3)</translation>
    </message>
    <message>
        <source>无设备（只测通路，不出声）</source>
        <translation>장치 없음(경로 테스트만, 소리 없음)</translation>
    </message>
    <message>
        <source>[界面] 设备探测没有返回内容（库内 probe 失败或被拒）</source>
        <translation>[UI] 장치 검색 결과 없음(라이브러리 내 probe 실패 또는 거부됨)</translation>
    </message>
    <message>
        <source>[界面] ASIO 驱动 %1 个（来自 -list-asio；没有就是这台机器没装 ASIO）</source>
        <translation>[UI] ASIO 드라이버 %1개(-list-asio 결과; 없으면 이 PC에 ASIO가 설치되지 않은 것)</translation>
    </message>
    <message>
        <source>[界面] 设备 %1 台（库内只读探测 %2）</source>
        <translation>[UI] 장치 %1개(라이브러리 내 읽기 전용 검색 %2)</translation>
    </message>
    <message>
        <source>[界面] 重新开始接收(设备沿用上一次打开的, 不重开)</source>
        <translation>[UI] 수신 다시 시작(마지막으로 연 장치를 그대로 사용, 다시 열지 않음)</translation>
    </message>
    <message>
        <source>[界面] 重新开始失败, 改为重新建立一次</source>
        <translation>[UI] 다시 시작 실패, 수신기를 새로 만듭니다</translation>
    </message>
    <message>
        <source>启动失败（看日志）</source>
        <translation>시작 실패(로그 확인)</translation>
    </message>
    <message>
        <source>正在接收</source>
        <translation>수신 중</translation>
    </message>
    <message>
        <source>[界面] 局域网广播起不来(UDP 7401 绑定失败或被占用) —— 播放器「扫描局域网」将找不到这台, 只能手填地址</source>
        <translation>[UI] LAN 브로드캐스트를 시작할 수 없음(UDP 7401 바인딩 실패 또는 사용 중) —— 플레이어의 ‘LAN 검색’으로 이 PC를 찾을 수 없으니 주소를 직접 입력하세요</translation>
    </message>
    <message>
        <source>[界面] 已停止（设备保持打开，再点开始可秒接）</source>
        <translation>[UI] 중지됨(장치는 열린 상태 유지, 다시 시작하면 즉시 연결)</translation>
    </message>
    <message>
        <source>ASIO 驱动打不开（这台机器上没装好或初始化失败）。改用 WASAPI 现在就能出声；要 ASIO 请先装 ASIO4ALL 或修好驱动。</source>
        <translation>ASIO 드라이버를 열 수 없습니다(이 PC에 제대로 설치되지 않았거나 초기화에 실패). WASAPI로 전환하면 바로 소리가 납니다. ASIO를 쓰려면 먼저 ASIO4ALL을 설치하거나 드라이버를 고치세요.</translation>
    </message>
    <message>
        <source>这台设备不支持独占（蓝牙/系统混音端点都是这样）。改用共享通道可以立即出声。</source>
        <translation>이 장치는 독점 모드를 지원하지 않습니다(블루투스/시스템 믹서 엔드포인트가 그렇습니다). 공유 모드로 전환하면 바로 소리가 납니다.</translation>
    </message>
    <message>
        <source>输出设备打不开：换一台设备，或先确认它没被别的程序占着。</source>
        <translation>출력 장치를 열 수 없습니다: 다른 장치를 선택하거나 다른 프로그램이 사용 중인지 확인하세요.</translation>
    </message>
    <message>
        <source>端口被占用：另一个 Farlink 或别的程序占着它。换一个端口即可继续。</source>
        <translation>포트 사용 중: 다른 Farlink 또는 다른 프로그램이 사용하고 있습니다. 다른 포트를 선택하면 계속할 수 있습니다.</translation>
    </message>
    <message>
        <source>&#x3000;—— 独占不可用(蓝牙/系统混音端点), 已走共享通道</source>
        <translation> —— 독점 사용 불가(블루투스/시스템 믹서 엔드포인트), 공유 모드로 출력 중</translation>
    </message>
    <message>
        <source>设备：%1</source>
        <translation>장치: %1</translation>
    </message>
    <message>
        <source>运算机：%1</source>
        <translation>연산 PC: %1</translation>
    </message>
    <message>
        <source>等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」</source>
        <translation>연산 PC 연결 대기 중… 연산 PC에서: 출력 장치 → ‘출력 브리지’ → ‘%1’ 선택</translation>
    </message>
    <message>
        <source>正在接收 · %1</source>
        <translation>수신 중 · %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（输出机）</source>
        <translation>QARN 출력 브리지(출력 PC)</translation>
    </message>
    <message>
        <source>显示窗口</source>
        <translation>창 표시</translation>
    </message>
    <message>
        <source>接收中</source>
        <translation>수신 중</translation>
    </message>
    <message>
        <source>[界面] 已开启：启动后自动开始接收</source>
        <translation>[UI] 켜짐: 실행 후 자동으로 수신 시작</translation>
    </message>
    <message>
        <source>[界面] 已关闭：启动后自动开始接收</source>
        <translation>[UI] 꺼짐: 실행 후 자동으로 수신 시작</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>[界面] 已启用系统托盘（关窗口=收起）</source>
        <translation>[UI] 시스템 트레이 사용(창 닫기 = 숨기기)</translation>
    </message>
    <message>
        <source>[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）</source>
        <translation>[UI] 시스템 트레이 사용 안 함(창 닫기 = 프로그램 종료, 장치도 해제)</translation>
    </message>
    <message>
        <source>[界面] 开机自启动设置失败: %1</source>
        <translation>[UI] 시스템 시작 시 실행 설정 실패: %1</translation>
    </message>
    <message>
        <source>[界面] 已设置为开机自启动</source>
        <translation>[UI] 시스템 시작 시 실행으로 설정됨</translation>
    </message>
    <message>
        <source>[界面] 已取消开机自启动</source>
        <translation>[UI] 시스템 시작 시 실행 해제됨</translation>
    </message>
    <message>
        <source>已收起到托盘，仍在接收（右键托盘可退出）</source>
        <translation>트레이로 숨김, 계속 수신 중(트레이 아이콘 우클릭으로 종료)</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 接收中 %1</source>
        <translation>QARN 출력 브리지(수신 측) · 수신 중 %1</translation>
    </message>
    <message>
        <source>QARN 输出桥（接收端）· 未接收</source>
        <translation>QARN 출력 브리지(수신 측) · 수신 안 함</translation>
    </message>
    <message>
        <source>[界面] 上次的输出设备「%1」现在不在列表里 —— 请重新选一台</source>
        <translation>[UI] 마지막 출력 장치 ‘%1’이(가) 지금 목록에 없습니다 —— 다시 선택하세요</translation>
    </message>
    <message>
        <source>[界面] 已恢复上次设置 (端口 %1, 缓冲 %2 ms, 后端 %3, %4)</source>
        <translation>[UI] 이전 설정 복원(포트 %1, 버퍼 %2 ms, 백엔드 %3, %4)</translation>
    </message>
    <message>
        <source>独占/直出</source>
        <translation>독점/직접 출력</translation>
    </message>
    <message>
        <source>共享通道</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>[界面] 接收端日志太多, 有 %1 行没有显示</source>
        <translation>[UI] 수신 측 로그가 너무 많아 %1줄을 표시하지 않았습니다</translation>
    </message>
    <message>
        <source>已有别的程序的同名自启动项 %1, 没有改动它</source>
        <translation>다른 프로그램의 같은 이름 자동 시작 항목 %1이(가) 있어 변경하지 않았습니다</translation>
    </message>
</context>
</TS>
