// A device that never ends, as /dev/zero: it gives one byte for ever and counts what was read,
// so that a test can show a reader stops without reading a real device for ever.
#pragma once

#include <QIODevice>
#include <cstring>

namespace tarvelon::testing {

class EndlessDevice final : public QIODevice {
public:
    explicit EndlessDevice(char byte = '\0') : byte_(byte) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 Given() const { return given_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        std::memset(data, byte_, static_cast<size_t>(maxSize));
        given_ += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    char byte_;
    qint64 given_ = 0;
};

}  // namespace tarvelon::testing
