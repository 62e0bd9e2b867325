#include "timing.h"

#include <cstring>

namespace bench {

void CopyInto(QImage& target, const QImage& source)
{
    std::memcpy(target.bits(), source.constBits(), size_t(source.sizeInBytes()));
}

double FloorMicroseconds(QSize size, int rounds)
{
    QImage filled(size, QImage::Format_RGB32);
    QImage copied(size, QImage::Format_RGB32);
    return MedianMicroseconds(rounds, [&] {
        filled.fill(Qt::white);
        CopyInto(copied, filled);
    });
}

} // namespace bench
