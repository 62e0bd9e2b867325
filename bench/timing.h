#pragma once

#include <QImage>
#include <QSize>

#include <chrono>
#include <vector>

namespace bench {

// Rounds run first and not counted: they warm caches and fonts.
constexpr int WarmUpRounds = 20;

// The time of each of `rounds` calls of `work` after the warm-up, in
// microseconds; `between` runs after each call, untimed.
template <class Work, class Between>
std::vector<double> Microseconds(int rounds, Work work, Between between)
{
    std::vector<double> times;
    times.reserve(size_t(rounds));
    for (int i = 0; i < rounds + WarmUpRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        between();
        if (i >= WarmUpRounds) {
            times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    return times;
}

template <class Work>
std::vector<double> Microseconds(int rounds, Work work)
{
    return Microseconds(rounds, work, [] {});
}

// The middle one of the times (the upper middle one of an even count).
double Median(std::vector<double> times);

// Copies the pixels of `source` into `target`, an image of the same size
// and format, as the paint box's copy to the screen does.
void CopyInto(QImage& target, const QImage& source);

// The floor of any rendering of a drawing area of a given size in
// paint-box pixels: filling a 32-bit image of that size and copying it
// once. Each call does it once.
class Floor {
public:
    explicit Floor(QSize size);
    void operator()();

private:
    QImage filled_;
    QImage copied_;
};

} // namespace bench
