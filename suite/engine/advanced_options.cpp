/*
 * Serves one compile-time table of engine options as a read-only span and names the groups its
 * rows belong to. The command-line builder walks the span from front to back, looks each flag up
 * among the job's stored options and lets the row's kind decide how the value becomes arguments.
 * Moving a row therefore changes the order of the command line. Nothing here changes at run time,
 * so threads can read it without locking.
 */
#include "engine/advanced_options.h"

namespace {

using A = AdvancedOption;

// Each row is filled by position: flag, kind, default text, category, tooltip, so reordering the
// struct's members breaks the table. A renamed flag no longer matches values stored under the old
// one. The default stands in when a stored value is empty: "--dehum-q" then gives "--dehum-q 10",
// while "--expand-ratio", which has no default, gives nothing. Switches keep an empty default
// because only their flag is sent.
constexpr AdvancedOption kRows[] = {
    {"--dehum", A::Switch, "", A::RepairDenoise, "去掉市电嗡声(50/60 Hz 及谐波)"},
    {"--dehum-q", A::Decimal, "10", A::RepairDenoise, "嗡声陷波器的 Q(默认 10)"},
    {"--decrackle", A::Switch, "", A::RepairDenoise, "修老录音的爆豆/噼啪声"},
    {"--decrackle-threshold", A::Decimal, "5", A::RepairDenoise, "爆豆检测门限(默认 5)"},
    {"--expand", A::Switch, "", A::RepairDenoise, "向下扩展器: 把音符之间的底噪压下去"},
    {"--expand-threshold", A::Decimal, "", A::RepairDenoise, "扩展器门限 dB"},
    {"--expand-ratio", A::Decimal, "", A::RepairDenoise, "扩展比"},
    {"--expand-knee", A::Decimal, "", A::RepairDenoise, "扩展 knee 宽度 dB"},
    {"--expand-attack", A::Decimal, "", A::RepairDenoise, "扩展启动时间 ms"},
    {"--expand-release", A::Decimal, "", A::RepairDenoise, "扩展释放时间 ms"},
    {"--wiener", A::Switch, "", A::RepairDenoise, "维纳滤波降噪"},
    {"--wiener-floor", A::Decimal, "", A::RepairDenoise, "维纳滤波的噪声底 dB"},
    {"--wiener-frame", A::Decimal, "32", A::RepairDenoise, "维纳帧长 ms(默认 32)"},
    {"--master", A::Switch, "", A::RepairDenoise, "母带链预设: 去嗡 + 去爆豆 + 扩展 + 频谱 EQ + 立体声加宽"},
    {"--pitch-correct", A::Switch, "", A::RepairDenoise,
     "离线音准修正(不是美化): 文件转换时把单声部人声拉到最近的音准。默认关; 强度可调。和弦/重串音不适用。"},
    {"--pitch-correct-params", A::FreeText, "100,30,0,0,440", A::RepairDenoise,
     "音准修正参数: 强度0-100(100=全拉准, 70=保留个人味道), 滑音ms, 调0-11(C=0), 音阶0全音/1大调/2小调/3大五声/4小五声, A4参照Hz"},
    {"--mp-ns", A::Switch, "", A::NoiseShaping, "多极点噪声整形"},
    {"--mp-poles", A::WholeNumber, "", A::NoiseShaping, "多极点整形的极数"},
    {"--single-pole", A::Switch, "", A::NoiseShaping, "强制单极点整形(关掉多极点)"},
    {"--no-ns", A::Switch, "", A::NoiseShaping, "关闭噪声整形"},
    {"--quantization-type", A::FreeText, "", A::NoiseShaping, "量化类型: rms | peak | hardlimit"},
    {"--quantization-ratio", A::Decimal, "", A::NoiseShaping, "量化门限比"},
    {"--stereo", A::Switch, "", A::StereoEq, "立体声加宽"},
    {"--stereo-auto", A::Switch, "", A::StereoEq, "自动加宽(隐含 --stereo)"},
    {"--stereo-width", A::Decimal, "1.2", A::StereoEq, "宽度系数(默认 1.2)"},
    {"--stereo-crossfeed", A::Decimal, "0.15", A::StereoEq, "交叉馈送量(默认 0.15)"},
    {"--eq-bass", A::Decimal, "", A::StereoEq, "低架 EQ 增益 dB"},
    {"--eq-presence", A::Decimal, "", A::StereoEq, "临场段 EQ 增益 dB"},
    {"--eq-air", A::Decimal, "", A::StereoEq, "空气段 EQ 增益 dB"},
    {"--equalizer", A::BandList, "", A::StereoEq,
     "三段参数 EQ: 频率(Hz) 增益(dB) 带宽(Hz), 空格分隔; 多段用 ';' 分隔(每段一次 -eq)"},
    {"--measure", A::Switch, "", A::ReportMeasure, "只测量不转换: 打印 I / LRA / 真峰值 / PLR 的 CSV(不写输出文件)"},
    {"--pdf-report", A::Switch, "", A::ReportMeasure, "生成 PCM / PDM 分析报告(PDF)"},
    {"--noise-profile", A::Switch, "", A::ReportMeasure, "报告里加 FFT 噪声底分析(需 --pdf-report)"},
    {"--bit", A::WholeNumber, "", A::OutputExtra, "解码位深(反向 PDM→PCM)"},
    {"--float", A::Switch, "", A::OutputExtra, "反向输出 float32"},
    {"--sampling", A::WholeNumber, "", A::OutputExtra, "输出采样率(反向)"},
    {"--lowpass", A::WholeNumber, "", A::OutputExtra, "反向低通频率 Hz"},
    {"--dxd-samplerate", A::WholeNumber, "", A::OutputExtra, "DXD 输出采样率"},
    {"--dxd-max-precision", A::Switch, "", A::OutputExtra, "DXD 最高精度(double-double 内核; 更慢, 镜像 -205 dB 级)"},
    {"--dxd-taps", A::WholeNumber, "", A::OutputExtra,
     "DXD double-double 抽头数(默认 1024; 4097/8193 仅离线, 0.07×/0.04× 实时)"},
    {"--dsre-mix", A::WholeNumber, "", A::OutputExtra, "DSRE 混合比"},
    {"--stop-lossy", A::Switch, "", A::OutputExtra, "输入像有损压缩时中止(不出半成品)"},
    {"--music-type", A::WholeNumber, "", A::OutputExtra, "音乐类型编号(>0)"},
    {"--mastering-preset", A::FreeText, "", A::OutputExtra, "母带预设名: classical | pop | jazz …"},
    {"--cover", A::FreeText, "", A::OutputExtra, "封面图路径(嵌进 DSF/DFF 的 APIC)"},
    {"--hrtf-load", A::FreeText, "", A::OutputExtra, "HRTF 文件路径"},
};

// Stops the build when a row is added or lost by accident. A deliberate change has to update this
// number and the count in the header's comment.
static_assert(sizeof kRows / sizeof kRows[0] == 46);

}  // namespace

// The rows and their texts have static storage, so the span stays valid for the whole run and
// callers free nothing.
std::span<const AdvancedOption> advancedOptionTable() { return std::span<const AdvancedOption>(kRows); }

// Takes a plain int, so a loop from 0 to kCategoryCount - 1 can pass its counter without a cast.
const char* advancedCategoryName(int category)
{
    switch (category) {
    case AdvancedOption::RepairDenoise: return "Repair / Denoise";
    case AdvancedOption::NoiseShaping: return "Noise Shaping";
    case AdvancedOption::StereoEq: return "Stereo & EQ";
    case AdvancedOption::ReportMeasure: return "Report & Measure";
    case AdvancedOption::OutputExtra: return "Output (extra)";
    // A new category needs its own case above and a higher kCategoryCount, or its title reads "?".
    default: return "?";
    }
}
