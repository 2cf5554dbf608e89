// One sysfs attribute: random bytes as the file's content, read and parsed as every kind the
// readers ask for.
#include "FuzzSupport.h"
#include "SysfsAttribute.h"

#include <QFile>

// Writes the fuzzer's bytes to a scratch file, reads them back through the sysfs reader and parses
// both the raw bytes and the text read, aborting when a count is negative or differs from the
// integer parsed from the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = FuzzSupport::bytes(data, size);
    static const QString path = FuzzSupport::scratchFolder() + QStringLiteral("/attribute");
    {
        // The inner scope closes the file, and so flushes it, before read() opens the path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != size) {
            std::abort();
        }
    }
    const std::optional<QByteArray> text = SysfsAttribute::read(path);
    for (const QByteArray& candidate : {input, text.value_or(QByteArray())}) {
        const std::optional<qint64> integer = SysfsAttribute::parseInteger(candidate);
        const std::optional<qint64> count = SysfsAttribute::parseCount(candidate);
        // A count without an integer aborts too, since an empty optional never equals a filled
        // one.
        if (count && (*count < 0 || count != integer)) {
            std::abort();
        }
        [[maybe_unused]] const std::optional<quint64> number =
            SysfsAttribute::parseUnsigned(candidate);
    }
    return 0;
}
