// wavgen: writes a short tone as a PCM wave file (mono, 16 bit), the bump sound of the sample program
// folder.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/files/replace_file.h"

namespace {

constexpr int kRate = 22050;

void Put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A tone that dies away, so the bump sounds like a knock and not a beep.
std::string Wave(double frequency, int milliseconds) {
    const int samples = kRate * milliseconds / 1000;
    std::string data;
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double envelope = std::exp(-t * 40.0);
        const double value = std::sin(2.0 * 3.14159265358979 * frequency * t) * envelope * 0.6;
        Put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767.0))));
    }
    std::string out = "RIFF";
    Put32(out, static_cast<std::uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, static_cast<std::uint32_t>(data.size()));
    return out + data;
}

}  // namespace

int main(int argc, char** argv) {
    kv::platform::IgnoreFileSizeSignal();
    if (argc != 4) {
        std::cerr << "usage: wavgen OUT.wav FREQUENCY_HZ MILLISECONDS\n";
        return 2;
    }
    const double frequency = std::atof(argv[2]);
    const int ms = std::atoi(argv[3]);
    if (frequency <= 0.0 || ms <= 0 || ms > 10000) {
        std::cerr << "wavgen: a frequency above 0 and 1..10000 ms\n";
        return 2;
    }
    std::string error;
    if (!kv::platform::ReplaceFile(argv[1], Wave(frequency, ms), &error)) {
        std::cerr << "wavgen: " << error << '\n';
        return 1;
    }
    return 0;
}
