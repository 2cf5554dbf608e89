// UPower's GetHistory points as the record takes them over on its first run: any times (the
// daemon's are unsigned 32-bit seconds), any values (NaN, infinities, out of range), any states,
// in any order, resampled to the record's minutes before its first sample.
#include "SystemHistoryImport.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <limits>

namespace {

// Any double the daemon could send: NaN, the infinities, the extremes, or any other.
double real(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return std::numeric_limits<double>::quiet_NaN();
    case 1:
        return input.ConsumeBool() ? std::numeric_limits<double>::infinity() : -1e308;
    default:
        return input.ConsumeFloatingPoint<double>();
    }
}

QList<SystemHistoryPoint> points(FuzzedDataProvider& input, qint64 around) {
    QList<SystemHistoryPoint> found;
    const int count = input.ConsumeIntegralInRange(0, 40);
    for (int index = 0; index < count; ++index) {
        const qint64 time = input.ConsumeBool()
                                ? qint64(input.ConsumeIntegral<uint>())
                                : around - input.ConsumeIntegralInRange<qint64>(-3600, 8 * 86400);
        const double value =
            input.ConsumeBool() ? real(input) : input.ConsumeFloatingPointInRange(0.0, 120.0);
        const auto state =
            static_cast<SystemHistoryPoint::State>(input.ConsumeIntegralInRange(0, 6));
        found.append({time, value, state});
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const qint64 before = input.ConsumeIntegralInRange<qint64>(0, qint64(1) << 33);
    const SystemHistory history{points(input, before), points(input, before)};
    const QList<HistorySample> samples =
        SystemHistoryImport::samples(history, before, before - 30 * 86400);
    qint64 previous = before - 30 * 86400 - 1;
    for (const HistorySample& sample : samples) {
        // Whole minutes, in order, inside the span, with values a battery can have.
        if (sample.time % 60 != 0 || sample.time <= previous || sample.time >= before ||
            (sample.charge && (*sample.charge < 0 || *sample.charge > 100))) {
            __builtin_trap();
        }
        previous = sample.time;
    }
    return 0;
}
