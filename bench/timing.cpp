/*
 * Statistics and pixel work for the benchmarks: the median of the measured times, and the fill and
 * copy they are compared with.
 */
#include "timing.h"

#include <algorithm>
#include <cstring>

namespace bench {

double Median(std::vector<double> times)
{
    if (times.empty()) {
        return 0;
    }
    const auto middle = times.begin() + std::ptrdiff_t(times.size() / 2);
    // Reorders only the by-value copy; of 200 times it yields the 101st smallest.
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

void CopyInto(QImage& target, const QImage& source)
{
    std::memcpy(target.bits(), source.constBits(), size_t(source.sizeInBytes()));
}

Floor::Floor(QSize size) : filled_(size, QImage::Format_RGB32), copied_(size, QImage::Format_RGB32) {}

void Floor::operator()()
{
    filled_.fill(Qt::white);
    CopyInto(copied_, filled_);
}

} // namespace bench
