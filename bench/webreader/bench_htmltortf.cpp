// HTMLToRTF on generated pages of 1, 10 and 100 MB (MB/s, and the memory one conversion adds at its peak),
// the RTF reader on the converter's 10 MB output, and pandoc's html-to-rtf on the same 1 MB page as a yardstick.
#include "webreader/core/htmltortf.h"
#include "webreader/core/rtfreader.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <fstream>
#include <malloc.h>
#include <map>
#include <string>

namespace {

constexpr qsizetype kMB = 1024 * 1024;

// A page that looks like what the reader meets: paragraphs, headings in colour, inline formatting, ignored
// structural tags, entities, and the odd brace or backslash that must be escaped. Deterministic.
const QByteArray& page(qsizetype bytes)
{
    static std::map<qsizetype, QByteArray> pages;
    QByteArray& html = pages[bytes];
    if (!html.isEmpty())
        return html;
    html.reserve(bytes + 1024);
    html += "<html><head><title>Chorewell notes</title></head><body>\n";
    quint32 state = 12345;
    auto next = [&state] { return state = state * 1103515245u + 12345u; };
    for (int block = 0; html.size() < bytes; ++block) {
        const QByteArray colour = QByteArray::number((next() >> 8) & 0xFFFFFF, 16).rightJustified(6, '0');
        const QByteArray n = QByteArray::number(block);
        html += "<p align=center><font color=#" + colour + " size=28>Heading " + n + "</font></p>\n";
        html += "<p class=body>Tasks for day " + n +
                ": <b>water the plants</b>, <i>call the plumber</i> and "
                "<u>pay the bills</u>; the note says {see C:\\notes\\todo} and x &gt; y.&nbsp;Done?</p>\n";
        html += "<div><span>Fill text to make the page long enough for a real reading test, with "
                "<strong>strong</strong> and <em>emphasis</em>, <strike>old</strike> H<sub>2</sub>O and "
                "x<super>2</super>.</span></div><br>\n";
        html += "<font color=#" + colour + ">Coloured again</font> <font size=20>small</font><br />\n";
    }
    html.truncate(bytes);
    const qsizetype lastTag = html.lastIndexOf('<');
    if (lastTag > html.lastIndexOf('>'))
        html.truncate(lastTag); // do not end inside a tag
    return html;
}

long procStatusKB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    }
    return 0;
}

void resetPeakRss()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_HTMLToRTF(benchmark::State& state)
{
    const qsizetype bytes = state.range(0) * kMB;
    const QString html = QString::fromLatin1(page(bytes));
    qsizetype outputSize = 0;
    double peakExtraMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetPeakRss();
        const long before = procStatusKB("VmRSS:");
        state.ResumeTiming();
        const QString rtf = webreader::HTMLToRTF(html);
        benchmark::DoNotOptimize(rtf.constData());
        state.PauseTiming();
        peakExtraMB = std::max(peakExtraMB, double(procStatusKB("VmHWM:") - before) / 1024.0);
        outputSize = rtf.size();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * html.size());
    state.counters["page_MB"] = double(html.size()) / kMB;
    state.counters["rtf_MB"] = double(outputSize) / kMB;
    // Memory the conversion needs beyond the page it was given (as UTF-16, twice its bytes), in page sizes.
    state.counters["peak_extra_MB"] = peakExtraMB;
    state.counters["peak_extra_per_page"] = peakExtraMB * kMB / double(html.size());
}
BENCHMARK(BM_HTMLToRTF)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Shapes that would make a converter that searches from the front of what remains, or re-copies it, take
// quadratic time: one tag holding a million attributes with the only "=" at its end, a tag full of "<",
// text made only of characters that need escaping, and "&nbsp;" after "&nbsp;". The time per MB must not
// grow with the size.
QString pathological(int shape, qsizetype bytes)
{
    QString html;
    html.reserve(bytes + 16);
    switch (shape) {
    case 0:
        html += u"<p ";
        while (html.size() < bytes)
            html += u"a ";
        html += u"align=center>x";
        break;
    case 1:
        html += u'<';
        html += QString(bytes, u'<');
        html += u">x";
        break;
    case 2:
        while (html.size() < bytes)
            html += u"{}\\;";
        break;
    default:
        while (html.size() < bytes)
            html += u"&nbsp;";
        html += u'x';
        break;
    }
    return html;
}

void BM_HTMLToRTF_Pathological(benchmark::State& state)
{
    const QString html = pathological(int(state.range(0)), state.range(1) * kMB);
    for (auto _ : state) {
        const QString rtf = webreader::HTMLToRTF(html);
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * html.size());
}
BENCHMARK(BM_HTMLToRTF_Pathological)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 10}})
    ->ArgNames({"shape", "MB"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RtfReader(benchmark::State& state)
{
    const QString rtf = webreader::HTMLToRTF(QString::fromLatin1(page(state.range(0) * kMB)));
    for (auto _ : state) {
        const webreader::RtfDocument doc = webreader::RtfReader::read(rtf);
        benchmark::DoNotOptimize(doc.text.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * rtf.size());
}
BENCHMARK(BM_RtfReader)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same 1 MB page through pandoc (process start included, as a user would run it).
void BM_PandocHtmlToRtf(benchmark::State& state)
{
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty()) {
        state.SkipWithError("pandoc is not installed (bench/webreader/run installs it)");
        return;
    }
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("page.html"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(page(state.range(0) * kMB)) < 0) {
        state.SkipWithError("cannot write the page");
        return;
    }
    file.close();
    for (auto _ : state) {
        QProcess process;
        process.start(pandoc, {"-f", "html", "-t", "rtf", input, "-o", dir.filePath(QStringLiteral("page.rtf"))});
        if (!process.waitForFinished(600'000) || process.exitCode() != 0) {
            state.SkipWithError("pandoc failed");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * file.size());
}
BENCHMARK(BM_PandocHtmlToRtf)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(1);

} // namespace

int main(int argc, char** argv)
{
    // Large blocks always come fresh from the kernel and go back to it when freed (glibc otherwise keeps some
    // for reuse), so every conversion pays for the memory it writes, as a page fetched once would, and the
    // peak resident size shows what one conversion needs.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
