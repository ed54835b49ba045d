#pragma once

// What every fuzz target shares: a check that stops the run with the broken
// rule (libFuzzer keeps the input that broke it), and a reader that takes
// numbers and texts off the front of the input.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: rule broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)

// The payload sizes the reply check is tried with: those the device uses.
inline constexpr int kPayloadSizes[] = {0, 1, 2, 4, 6, 7, 8, 16, 19, 32, 38, 44, 88};
inline constexpr int kPayloadSizeCount = int(sizeof kPayloadSizes / sizeof kPayloadSizes[0]);

class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    size_t remaining() const { return m_size - m_pos; }

    // A value built from the next sizeof(T) bytes (0 bytes past the end).
    template <typename T>
    T take()
    {
        T value{};
        const size_t n = remaining() < sizeof(T) ? remaining() : sizeof(T);
        std::memcpy(&value, m_data + m_pos, n);
        m_pos += n;
        return value;
    }

    // The next `count` bytes (fewer near the end).
    QByteArray bytes(size_t count)
    {
        const size_t n = remaining() < count ? remaining() : count;
        const QByteArray out(reinterpret_cast<const char *>(m_data + m_pos), int(n));
        m_pos += n;
        return out;
    }

    // A text: a length byte, then that many bytes as UTF-8.
    QString text() { return QString::fromUtf8(bytes(take<uint8_t>())); }

    QByteArray rest() { return bytes(remaining()); }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};
