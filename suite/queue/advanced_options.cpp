/*
 * Holds the advanced options as constant data and hands them out as a view, with a separate lookup
 * for group titles. Each row carries a category number that advancedCategoryName turns into a
 * title, so the table and the switch must agree on the numbering. Nothing here checks or converts
 * a value: kind and default text are plain data for the table's users.
 */
#include "queue/advanced_options.h"

namespace {

// Rows are filled by position: flag, kind, default text, category, tooltip. Rows of one category
// stand together, in rising category order, and moving a row also moves its option on the command
// line. For example, {"--dehum-q", 2, "10", 0} is a decimal option that starts at 10 under "Repair
// / Denoise".
constexpr AdvancedOption kRows[] = {
    {"--dehum", 0, "", 0,
     "去掉市电嗡声(50/60 Hz 及谐波)"},
    {"--dehum-q", 2, "10", 0,
     "嗡声陷波器的 Q(默认 10)"},
    {"--decrackle", 0, "", 0,
     "修老录音的爆豆/噼啪声"},
    {"--decrackle-threshold", 2, "5", 0,
     "爆豆检测门限(默认 5)"},
    {"--expand", 0, "", 0,
     "向下扩展器: 把音符之间的底噪压下去"},
    {"--expand-threshold", 2, "", 0,
     "扩展器门限 dB"},
    {"--expand-ratio", 2, "", 0,
     "扩展比"},
    {"--expand-knee", 2, "", 0,
     "扩展 knee 宽度 dB"},
    {"--expand-attack", 2, "", 0,
     "扩展启动时间 ms"},
    {"--expand-release", 2, "", 0,
     "扩展释放时间 ms"},
    {"--wiener", 0, "", 0,
     "维纳滤波降噪"},
    {"--wiener-floor", 2, "", 0,
     "维纳滤波的噪声底 dB"},
    {"--wiener-frame", 2, "32", 0,
     "维纳帧长 ms(默认 32)"},
    {"--master", 0, "", 0,
     "母带链预设: 去嗡 + 去爆豆 + 扩展 + 频谱 EQ + 立体声加宽"},
    {"--pitch-correct", 0, "", 0,
     "离线音准修正(不是美化): 文件转换时把单声部人声拉到最近的音准。默认关; 强度可调。和弦/重串音不适用。"},
    {"--pitch-correct-params", 3, "100,30,0,0,440", 0,
     "音准修正参数: 强度0-100(100=全拉准, 70=保留个人味道), 滑音ms, 调0-11(C=0), 音阶0全音/1大调/2小调/3大五声/4小五声, A4参照Hz"},
    {"--mp-ns", 0, "", 1,
     "多极点噪声整形"},
    {"--mp-poles", 1, "", 1,
     "多极点整形的极数"},
    {"--single-pole", 0, "", 1,
     "强制单极点整形(关掉多极点)"},
    {"--no-ns", 0, "", 1,
     "关闭噪声整形"},
    {"--quantization-type", 3, "", 1,
     "量化类型: rms | peak | hardlimit"},
    {"--quantization-ratio", 2, "", 1,
     "量化门限比"},
    {"--stereo", 0, "", 2,
     "立体声加宽"},
    {"--stereo-auto", 0, "", 2,
     "自动加宽(隐含 --stereo)"},
    {"--stereo-width", 2, "1.2", 2,
     "宽度系数(默认 1.2)"},
    {"--stereo-crossfeed", 2, "0.15", 2,
     "交叉馈送量(默认 0.15)"},
    {"--eq-bass", 2, "", 2,
     "低架 EQ 增益 dB"},
    {"--eq-presence", 2, "", 2,
     "临场段 EQ 增益 dB"},
    {"--eq-air", 2, "", 2,
     "空气段 EQ 增益 dB"},
    {"--equalizer", 4, "", 2,
     "三段参数 EQ: 频率(Hz) 增益(dB) 带宽(Hz), 空格分隔; 多段用 ';' 分隔(每段一次 -eq)"},
    {"--measure", 0, "", 3,
     "只测量不转换: 打印 I / LRA / 真峰值 / PLR 的 CSV(不写输出文件)"},
    {"--pdf-report", 0, "", 3,
     "生成 PCM / PDM 分析报告(PDF)"},
    {"--noise-profile", 0, "", 3,
     "报告里加 FFT 噪声底分析(需 --pdf-report)"},
    {"--bit", 1, "", 4,
     "解码位深(反向 PDM→PCM)"},
    {"--float", 0, "", 4,
     "反向输出 float32"},
    {"--sampling", 1, "", 4,
     "输出采样率(反向)"},
    {"--lowpass", 1, "", 4,
     "反向低通频率 Hz"},
    {"--dxd-samplerate", 1, "", 4,
     "DXD 输出采样率"},
    {"--dxd-max-precision", 0, "", 4,
     "DXD 最高精度(double-double 内核; 更慢, 镜像 -205 dB 级)"},
    {"--dxd-taps", 1, "", 4,
     "DXD double-double 抽头数(默认 1024; 4097/8193 仅离线, 0.07×/0.04× 实时)"},
    {"--dsre-mix", 1, "", 4,
     "DSRE 混合比"},
    {"--stop-lossy", 0, "", 4,
     "输入像有损压缩时中止(不出半成品)"},
    {"--music-type", 1, "", 4,
     "音乐类型编号(>0)"},
    {"--mastering-preset", 3, "", 4,
     "母带预设名: classical | pop | jazz …"},
    {"--cover", 3, "", 4,
     "封面图路径(嵌进 DSF/DFF 的 APIC)"},
    {"--hrtf-load", 3, "", 4,
     "HRTF 文件路径"},
};

// Fails the build when a row is added or dropped without updating this count, which the header's
// comment states too.
static_assert(sizeof kRows / sizeof kRows[0] == 46);

}  // namespace

// The span points straight at the static array, so no rows are copied and callers may keep it.
std::span<const AdvancedOption> advancedOptionTable() { return std::span<const AdvancedOption>(kRows); }

const char* advancedCategoryName(int category)
{
    switch (category) {
    case 0: return "Repair / Denoise";
    case 1: return "Noise Shaping";
    case 2: return "Stereo & EQ";
    case 3: return "Report & Measure";
    case 4: return "Output (extra)";
    // Reached by a number outside 0 to 4, so a row given a new category shows this title until a
    // case is added.
    default: return "?";
    }
}
