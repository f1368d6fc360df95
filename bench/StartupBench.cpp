// What a user waits for: the window built at start-up (all its pictures
// drawn), the book's fill on every toss, and one whole toss.
#include "../tests/shell/FakeServices.h"
#include "reading/Composition.h"
#include "shell/FrmMain.h"
#include "shell/artwork/Artwork.h"
#include "texts/modIching.h"

#include <QApplication>

#include <benchmark/benchmark.h>

static void BM_BuildWindow(benchmark::State& state) {
    // The argument is the device pixel ratio, 1 or 2, at which every picture is drawn.
    const qreal dpr = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        // Fresh fakes and a fresh window are made on each pass, so the whole build is timed, image
        // list included.
        FakeServices fake;
        FrmMain window(fake.services(), {QStringLiteral("https://yarrowmind.example.org"), dpr});
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_BuildWindow)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

static void BM_Background(benchmark::State& state) {
    const qreal dpr = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(artwork::background(QStringLiteral("https://x.example"), dpr));
    }
}
BENCHMARK(BM_Background)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Every other picture the window and its dialogs load, one benchmark per key.
static void BM_Picture(benchmark::State& state, const QString& key) {
    const qreal dpr = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(artwork::picture(key, dpr));
    }
}

// Registers one benchmark per picture key, named BM_Picture/ followed by the key, each at ratios 1
// and 2.
static void registerPictureBenchmarks() {
    for (const QString& key : artwork::pictureKeys()) {
        benchmark::RegisterBenchmark(("BM_Picture/" + key.toStdString()).c_str(), BM_Picture, key)
            ->Arg(1)
            ->Arg(2)
            ->Unit(benchmark::kMicrosecond);
    }
}

static void BM_FillHexagramTexts(benchmark::State& state) {
    for (auto _ : state) {
        modIching::FillHexagramTexts();
        // ClobberMemory keeps the refill of the book's tables from being optimised away.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillHexagramTexts)->Unit(benchmark::kMicrosecond);

static void BM_ComposeReading(benchmark::State& state) {
    const std::array<bool, 6> flags{true, false, false, true, false, true};
    for (auto _ : state) {
        benchmark::DoNotOptimize(composeReading("111000", flags, {}));
    }
}
BENCHMARK(BM_ComposeReading)->Unit(benchmark::kMicrosecond);

static void BM_WholeConsultation(benchmark::State& state) {
    // The window is built once, outside the timed loop.
    FakeServices fake;
    FrmMain window(fake.services(), {QStringLiteral("https://yarrowmind.example.org"), 1.0});
    for (auto _ : state) {
        // Six presses cast the six lines and the seventh switches to the result layout; Start
        // Again then resets the state for the next pass.
        for (int press = 0; press < 7; ++press) {
            window.cmdToss->click();
        }
        window.cmdStartAgain->click();
    }
}
BENCHMARK(BM_WholeConsultation)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // On a machine without a display, the offscreen platform still lets widgets and pixmaps be
    // made; a platform that is already set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The picture benchmarks are registered after QApplication exists and before the run, so the
    // run includes them; QApplication has already taken its own options out of argv.
    registerPictureBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
