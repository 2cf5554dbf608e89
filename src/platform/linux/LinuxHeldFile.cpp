#include "HeldFile.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

HeldFile::HeldFile(const QString& path) : path_(path) {
    descriptor_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // Without /proc there is no name for the open file: the path itself serves then.
    if (descriptor_ >= 0 && !QFile::exists(this->path())) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

HeldFile::~HeldFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

QString HeldFile::path() const {
    return descriptor_ >= 0 ? QStringLiteral("/proc/self/fd/%1").arg(descriptor_) : path_;
}
