// The texts of the two document windows. The three versions of one document keep the same
// sections in the same order, so that a reader switching languages finds the same place.
#include "app/documents.h"

namespace {

// Seven sections hold 29 numbered entries: 8, 3, 5, 3, 3, 3 and 4. An entry is a name, a spaced em
// dash and what it covers, so a new one needs both halves, at the same position in kReferencesEn
// and kReferencesPl too. The raw string ends only at a closing bracket followed by md and a quote,
// which is why the brackets, quotes and line breaks of the text need no escapes. The first heading
// follows the opening bracket directly; a line break there would become part of the text.
const char kReferencesZh[] = R"md(# 参考标准与文献

本文列出本产品在设计与实现中参照的公开标准与文献（只收录在代码或设计中确有使用的条目）。

## 核心算法与信号处理

1. Delta-Sigma 数据转换器理论（教材与综述文献）— 噪声传递函数（NTF）设计与稳定性判据
2. MASH 多级噪声整形结构文献 — 多级调制器的级联与误差抵消
3. 单调分段三次插值（单调 Hermite 插值）— 压扩曲线的平滑插值
4. 等波纹线性相位 FIR 设计（Remez 交换算法）— remez 滤波器族
5. 谐波分析用窗函数文献 — 窗函数法滤波器与频谱显示的窗
6. 最小相位 FIR 重建（倒谱法）— 最小相位滤波器
7. 多速率信号处理与重采样器设计文献 — 重采样与过采样级
8. 数字音频信号处理综述 — 背景阅读, 产品未直接使用

## 测量与响度

1. ITU-R BS.1770-4 — 节目响度与真峰值测量 (<https://www.itu.int/rec/R-REC-BS.1770>)
2. EBU R128 — 响度归一化 (<https://tech.ebu.ch/publications/r128>)
3. AES17 — 数字音频设备的测量方法

## 音频文件与容器

1. DSF 文件格式规范 1.01 — DSF 读写
2. DSDIFF 1.5 — DFF 读写
3. Wave64 — 超过 4 GiB 的 WAV 输出
4. RF64（EBU Tech 3306 与 GY/T 281-2014）— 大文件 WAV 与广播波形格式
5. DoP 1.1 — PCM 帧内传送 DSD

## SACD（Scarlet Book）

1. Scarlet Book 第 1 至 3 部分 — SACD 光盘结构与音频区
2. SACD Unified CMF 1.01 — 交付镜像
3. ISRC 手册 — 国际标准录音制品编码

## CD-DA

1. IEC 60908（Red Book）— CD 音频
2. MMC-3 — 光驱命令集
3. CD-TEXT（子码 R–W）— 光盘文字信息

## 光盘文件系统与母版交付

1. ECMA-119（ISO 9660）— 光盘文件系统 (<https://www.ecma-international.org/publications-and-standards/standards/ecma-119/>)
2. ECMA-167（UDF）及 ECMA TR-71 — UDF 文件系统
3. DDP 2.00 — 母版交付格式

## USB 音频

1. USB Audio Device Class 2.0 及其格式与终端文档 — USB 音频设备类
2. USB 2.0 核心规范 — 等时传输与标准描述符
3. 设备端 USB 音频设计指南 — 设备侧实现
4. IEEE 1394 音频与音乐数据传输协议 2.3 — 音频数据打包
)md";

// Also the fallback: documentMarkdown returns this text for a tag that is neither "zh" nor "pl",
// so it has to stay complete even if another language gains an entry first. Three entries carry a
// web address (BS.1770, R128 and ECMA-119). The angle brackets make each one a Markdown link,
// while the round brackets outside them are plain text. A click goes through the handler in
// showDocument to openExternalLink, which passes on only http and https addresses with a host, so
// a relative path or a mail address added here would do nothing when clicked.
const char kReferencesEn[] = R"md(# Reference standards and literature

This document lists the published standards and literature referenced in the design and implementation of this product (only entries whose use is attested in code or design).

## Core algorithms and signal processing

1. Delta-sigma data converter theory (textbooks and survey literature) — noise-transfer-function design and stability criteria
2. Literature on MASH multi-stage noise shaping — cascading modulator stages and cancelling their errors
3. Monotone piecewise cubic interpolation (monotone Hermite interpolation) — smooth compander curves
4. Equiripple linear-phase FIR design (the Remez exchange algorithm) — the remez filter family
5. Literature on window functions for harmonic analysis — window-method filters and the windows of the spectrum view
6. Minimum-phase FIR reconstruction (cepstral method) — minimum-phase filters
7. Literature on multirate signal processing and resampler design — resampling and oversampling stages
8. Surveys of digital audio signal processing — background reading, not used by the product

## Measurement and loudness

1. ITU-R BS.1770-4 — programme loudness and true-peak measurement (<https://www.itu.int/rec/R-REC-BS.1770>)
2. EBU R128 — loudness normalisation (<https://tech.ebu.ch/publications/r128>)
3. AES17 — measurement of digital audio equipment

## Audio files and containers

1. DSF file format specification 1.01 — reading and writing DSF
2. DSDIFF 1.5 — reading and writing DFF
3. Wave64 — WAV output beyond 4 GiB
4. RF64 (EBU Tech 3306 and GY/T 281-2014) — large WAV files and the broadcast wave format
5. DoP 1.1 — DSD carried in PCM frames

## SACD (Scarlet Book)

1. Scarlet Book, parts 1 to 3 — SACD disc structure and audio areas
2. SACD Unified CMF 1.01 — delivery image
3. ISRC handbook — International Standard Recording Codes

## CD-DA

1. IEC 60908 (Red Book) — compact disc digital audio
2. MMC-3 — optical drive command set
3. CD-TEXT (subcode R–W) — text information on the disc

## Disc file systems and master delivery

1. ECMA-119 (ISO 9660) — disc file system (<https://www.ecma-international.org/publications-and-standards/standards/ecma-119/>)
2. ECMA-167 (UDF) with ECMA TR-71 — the UDF file system
3. DDP 2.00 — master delivery format

## USB audio

1. USB Audio Device Class 2.0 with its format and terminal documents — the USB audio device class
2. USB 2.0 core specification — isochronous transfers and standard descriptors
3. A device-side USB audio design guide — the device-side implementation
4. IEEE 1394 audio and music data transmission protocol 2.3 — packing audio data
)md";

const char kReferencesPl[] = R"md(# Normy i literatura źródłowa

Ten dokument wymienia opublikowane normy i literaturę, na których opiera się projekt i implementacja produktu (tylko pozycje, których użycie potwierdza kod lub projekt).

## Algorytmy podstawowe i przetwarzanie sygnałów

1. Teoria przetworników delta-sigma (podręczniki i prace przeglądowe) — projektowanie funkcji przenoszenia szumu (NTF) i kryteria stabilności
2. Literatura o wielostopniowym kształtowaniu szumu MASH — łączenie stopni modulatora i znoszenie ich błędów
3. Monotoniczna kawałkowo sześcienna interpolacja (monotoniczna interpolacja Hermite'a) — gładkie krzywe kompandera
4. Projektowanie filtrów FIR o liniowej fazie i równomiernych zafalowaniach (algorytm wymiany Remeza) — rodzina filtrów remez
5. Literatura o funkcjach okna w analizie harmonicznej — filtry metodą okien i okna widoku widma
6. Rekonstrukcja filtrów FIR minimalnofazowych (metoda cepstralna) — filtry minimalnofazowe
7. Literatura o przetwarzaniu wieloszybkościowym i projektowaniu resamplerów — stopnie resamplingu i nadpróbkowania
8. Prace przeglądowe o cyfrowym przetwarzaniu dźwięku — lektura tła, nieużywana przez produkt

## Pomiary i głośność

1. ITU-R BS.1770-4 — pomiar głośności programu i wartości szczytowej (<https://www.itu.int/rec/R-REC-BS.1770>)
2. EBU R128 — normalizacja głośności (<https://tech.ebu.ch/publications/r128>)
3. AES17 — pomiary cyfrowych urządzeń audio

## Pliki i kontenery audio

1. Specyfikacja formatu DSF 1.01 — odczyt i zapis DSF
2. DSDIFF 1.5 — odczyt i zapis DFF
3. Wave64 — pliki WAV większe niż 4 GiB
4. RF64 (EBU Tech 3306 i GY/T 281-2014) — duże pliki WAV i format broadcast wave
5. DoP 1.1 — DSD przenoszone w ramkach PCM

## SACD (Scarlet Book)

1. Scarlet Book, części 1–3 — struktura płyty SACD i obszary audio
2. SACD Unified CMF 1.01 — obraz do dostarczenia
3. Podręcznik ISRC — międzynarodowe kody nagrań

## CD-DA

1. IEC 60908 (Red Book) — cyfrowy dźwięk na płycie CD
2. MMC-3 — zestaw poleceń napędów optycznych
3. CD-TEXT (podkody R–W) — informacje tekstowe na płycie

## Systemy plików płyt i dostarczanie mastera

1. ECMA-119 (ISO 9660) — system plików płyt (<https://www.ecma-international.org/publications-and-standards/standards/ecma-119/>)
2. ECMA-167 (UDF) z ECMA TR-71 — system plików UDF
3. DDP 2.00 — format dostarczania mastera

## Dźwięk przez USB

1. USB Audio Device Class 2.0 wraz z dokumentami formatów i terminali — klasa urządzeń audio USB
2. Specyfikacja USB 2.0 — transfery izochroniczne i standardowe deskryptory
3. Przewodnik projektowania urządzeń audio USB — implementacja po stronie urządzenia
4. Protokół transmisji danych audio i muzycznych IEEE 1394, wersja 2.3 — pakowanie danych audio
)md";

// Fifteen component lines in four of the six sections: 2 for decoding, 10 for backends and
// platform, 2 for Android and 1 for the GPU; the platform section and the appendix are prose.
// Spaced em dashes separate component, licence and holder, and a few lines go on after the holder:
// the ASIO trademark sentence, the Qt address and the libusb pointer to the appendix. The main
// heading reads like the title that showNoticesDialog translates, but the two are separate
// strings, and rewording one leaves the other as it was.
const char kNoticesZh[] = R"md(# 源码许可

本文只列出其许可要求附带署名声明的组件（公有领域与无需声明的组件不列）；每行依次给出组件、许可与权利人。

## 音频解码

- TTA — MIT 许可 — TTA 解码器作者
- WavPack — BSD 3 条款许可 — Conifer Software

## 音频后端 / 平台

- ASIO SDK — 按其厂商的许可使用（而非 GPLv3）— Steinberg Media Technologies GmbH。ASIO 是 Steinberg Media Technologies GmbH 的商标与软件。
- CLI11 — BSD 3 条款许可 — University of Cincinnati
- OpenSSL — Apache 许可 2.0 — The OpenSSL Project Authors
- Qt 6 — LGPL 3（动态链接）— The Qt Company Ltd. 及其他贡献者 (<https://www.qt.io/licensing/>)
- libgomp / OpenMP 运行库 — GPLv3 附 GCC 运行库例外 — Free Software Foundation, Inc.
- PortAudio — MIT 许可 — PortAudio 作者
- ALSA 库 — LGPL 2.1 — ALSA 项目作者
- libFLAC — BSD 3 条款许可（桌面版写出 FLAC）— Xiph.Org Foundation
- libmysofa — BSD 3 条款许可（SOFA/HRTF）— Symonics GmbH
- librsvg / Cairo — LGPL 或 MPL — GNOME 项目与 Cairo 作者

## Android

- Android 支持库与语言运行库 — Apache 许可 2.0 — The Android Open Source Project 及其作者
- libusb — LGPL 2.1（动态链接, 用于 USB 直通输出）— libusb 贡献者（见附录 A）

## 平台差异

本清单对所有平台只有一份。Android 版用到“音频解码”“Android”两节与 Qt 6、libFLAC、libmysofa; 桌面版用到除“Android”一节以外的各项。系统自带的解码器属于操作系统; 用户自行加载的解码库由用户自行负责其许可。

## GPU 加速（OpenCL）

- Khronos OpenCL 头文件 — Apache 许可 2.0 — The Khronos Group Inc.（只在构建时使用）

## 附录 A

libusb 的 LGPL 声明所附的贡献者名单: 即所用 libusb 版本随附的 AUTHORS 文件, 在每个包含 libusb 的版本中与库一同提供。
)md";

// The platform paragraph selects by section heading and component name, so renaming a heading or
// moving a component to another section changes what it states. As it stands, an Android build
// uses 2 + 2 lines from the two named sections and 3 single components, 7 in all; a desktop build
// uses everything outside the Android section, 15 - 2 = 13, the GPU line included. A component
// added under the backend heading therefore counts as desktop only until the paragraph names it as
// well.
const char kNoticesEn[] = R"md(# Source licences

Components are listed here when their licence requires an attribution notice (public-domain and notice-free components are left out); each line gives the component, its licence and the rights holder.

## Audio decoding

- TTA — MIT licence — the authors of the TTA decoder
- WavPack — BSD 3-clause licence — Conifer Software

## Audio backends / platform

- ASIO SDK — used under its vendor's licence (chosen over GPLv3) — Steinberg Media Technologies GmbH. ASIO is a trademark and software of Steinberg Media Technologies GmbH.
- CLI11 — BSD 3-clause licence — University of Cincinnati
- OpenSSL — Apache License 2.0 — The OpenSSL Project Authors
- Qt 6 — LGPL 3 (dynamic linking) — The Qt Company Ltd. and other contributors (<https://www.qt.io/licensing/>)
- libgomp / OpenMP runtime — GPLv3 with the GCC Runtime Library Exception — Free Software Foundation, Inc.
- PortAudio — MIT licence — the PortAudio authors
- ALSA library — LGPL 2.1 — the ALSA project authors
- libFLAC — BSD 3-clause licence (FLAC writing in desktop builds) — Xiph.Org Foundation
- libmysofa — BSD 3-clause licence (SOFA/HRTF) — Symonics GmbH
- librsvg / Cairo — LGPL or MPL — the GNOME project and the Cairo authors

## Android

- Android support and language-runtime libraries — Apache License 2.0 — The Android Open Source Project and its authors
- libusb — LGPL 2.1 (dynamically linked, for USB direct output) — the libusb contributors (see Appendix A)

## Platform differences

This is one list for all platforms. The Android build uses the sections "Audio decoding" and "Android" together with Qt 6, libFLAC and libmysofa; the desktop builds use every item except the section "Android". System decoders belong to the operating system; decoder libraries that the user loads are the user's responsibility, licences included.

## GPU acceleration (OpenCL)

- Khronos OpenCL headers — Apache License 2.0 — The Khronos Group Inc. (used at build time only)

## Appendix A

The contributor list that accompanies the libusb LGPL notice: the AUTHORS file of the libusb release in use, shipped beside the library in every build that contains it.
)md";

// Some lines state facts about the build, not just about the component: Qt and libusb are called
// dynamically linked, the OpenCL headers are said to be used at build time only, and the AUTHORS
// file of libusb is said to be shipped beside the library. A change in linking or packaging has to
// be followed here and in the other two texts. The libusb line refers to the appendix by its
// letter, so that heading must keep the same letter.
const char kNoticesPl[] = R"md(# Licencje źródeł

Wymienione są tu składniki, których licencja wymaga umieszczenia informacji o autorstwie (składniki z domeny publicznej i niewymagające informacji pominięto); każdy wiersz podaje składnik, licencję i właściciela praw.

## Dekodowanie dźwięku

- TTA — licencja MIT — autorzy dekodera TTA
- WavPack — licencja BSD (3 klauzule) — Conifer Software

## Zaplecze audio / platforma

- ASIO SDK — używany na licencji dostawcy (zamiast GPLv3) — Steinberg Media Technologies GmbH. ASIO jest znakiem towarowym i oprogramowaniem Steinberg Media Technologies GmbH.
- CLI11 — licencja BSD (3 klauzule) — University of Cincinnati
- OpenSSL — Apache License 2.0 — The OpenSSL Project Authors
- Qt 6 — LGPL 3 (łączenie dynamiczne) — The Qt Company Ltd. i inni współtwórcy (<https://www.qt.io/licensing/>)
- libgomp / biblioteka uruchomieniowa OpenMP — GPLv3 z wyjątkiem GCC Runtime Library Exception — Free Software Foundation, Inc.
- PortAudio — licencja MIT — autorzy PortAudio
- Biblioteka ALSA — LGPL 2.1 — autorzy projektu ALSA
- libFLAC — licencja BSD (3 klauzule; zapis FLAC w wersjach desktopowych) — Xiph.Org Foundation
- libmysofa — licencja BSD (3 klauzule; SOFA/HRTF) — Symonics GmbH
- librsvg / Cairo — LGPL lub MPL — projekt GNOME i autorzy Cairo

## Android

- Biblioteki wsparcia Androida i biblioteki uruchomieniowe języka — Apache License 2.0 — The Android Open Source Project i jego autorzy
- libusb — LGPL 2.1 (łączona dynamicznie, do bezpośredniego wyjścia USB) — współtwórcy libusb (zob. dodatek A)

## Różnice między platformami

Lista jest jedna dla wszystkich platform. Wersja na Androida korzysta z sekcji „Dekodowanie dźwięku” i „Android” oraz z Qt 6, libFLAC i libmysofa; wersje desktopowe — ze wszystkich pozycji poza sekcją „Android”. Dekodery systemowe należą do systemu operacyjnego; za biblioteki dekoderów wczytane przez użytkownika, łącznie z ich licencjami, odpowiada użytkownik.

## Akceleracja GPU (OpenCL)

- Nagłówki OpenCL grupy Khronos — Apache License 2.0 — The Khronos Group Inc. (używane tylko przy budowaniu)

## Dodatek A

Lista współtwórców dołączona do informacji o licencji LGPL biblioteki libusb: plik AUTHORS używanego wydania libusb, dostarczany razem z biblioteką w każdej wersji, która ją zawiera.
)md";

}  // namespace

// Chooses by tag first and by document second, and has no failure result: each call yields one of
// the six texts. The comparison is exact and case-sensitive. For References, "pl" gives
// kReferencesPl, while "PL", "pl_PL" and an empty tag fall through to kReferencesEn, so a caller
// has to pass the short lower-case form.
QByteArray documentMarkdown(Document document, const QString& tag)
{
    // Anything other than References is taken as Notices; a third enumerator would show the
    // licence notices until this flag is replaced by a wider choice.
    const bool references = document == Document::References;
    // The two arrays differ in length, so the conditional turns them into plain pointers and
    // QByteArray measures the text up to its terminating zero byte. A zero byte inside a text
    // would cut it off there. The result is a copy that the caller may change.
    if (tag == QLatin1String("zh"))
        return QByteArray(references ? kReferencesZh : kNoticesZh);
    if (tag == QLatin1String("pl"))
        return QByteArray(references ? kReferencesPl : kNoticesPl);
    // Comes last and without a test, so that "en" and unknown tags share one path. A further
    // language needs its own test above this line and its own pair of texts.
    return QByteArray(references ? kReferencesEn : kNoticesEn);
}
