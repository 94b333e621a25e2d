// WAV writing: a RIFF header whose sizes are filled in at the end.
#include "platform/headless/wav_file.h"


#include <cerrno>
#include <cstring>

#include "platform/replaced_files.h"

namespace platform {
namespace {

// The RIFF header with its one format chunk, before the samples.
constexpr uint32_t header_bytes = 44;
// Mono, 16 bits a sample.
constexpr uint16_t bytes_per_sample = 2;

// Stores the low byte first, as WAV requires, whatever the host's byte order: 0x1234 becomes 34
// 12. Higher bits are dropped.
void put16(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void put32(uint8_t* at, uint32_t value) {
    put16(at, value & 0xFFFF);
    put16(at + 2, value >> 16);
}

}  // namespace

bool WavFile::open(const std::string& path, uint32_t sample_rate_hz) {
    rate_ = sample_rate_hz;
    samples_ = 0;
    failed_ = false;
    path_ = replace_target(path, &problem_);
    if (path_.empty()) return false;
    file_ = open_temporary_beside(path_, &temporary_, &problem_);
    if (file_ == nullptr) return false;
    // With no samples yet the sizes are provisional, but the header takes up its 44 bytes so that
    // the samples land behind it.
    write_header();
    return !failed_;
}

void WavFile::append(const int16_t* samples, std::size_t count) {
    if (file_ == nullptr || count == 0) return;
    // Room for 1024 samples at two bytes each; longer input goes through in pieces, 2500 samples
    // as 1024, 1024 and 452.
    uint8_t bytes[2 * 1024];
    while (count > 0) {
        const std::size_t chunk = count < 1024 ? count : 1024;
        for (std::size_t i = 0; i < chunk; ++i)
            put16(bytes + 2 * i, static_cast<uint16_t>(samples[i]));
        // A failed write does not stop the loop or reach the caller here; it is remembered and
        // makes finish() return false.
        if (std::fwrite(bytes, bytes_per_sample, chunk, file_) != chunk) note_failure();
        samples += chunk;
        count -= chunk;
        samples_ += chunk;
    }
}

bool WavFile::finish() {
    if (file_ == nullptr) return false;
    // Goes back to overwrite the first header, now that `samples_` is final. Samples appended
    // after this would land in the wrong place.
    if (std::fseek(file_, 0, SEEK_SET) != 0) note_failure();
    write_header();
    // Passes on an earlier write failure, or "" if there was none; the answer then decides the
    // result.
    problem_ = finish_replace(file_, temporary_, path_, failed_ ? problem_ : "");
    // Marks the file as dealt with, so append() ignores further samples and the destructor leaves
    // the finished file alone.
    file_ = nullptr;
    failed_ = !problem_.empty();
    return !failed_;
}

WavFile::~WavFile() {
    // A file still open here was never finished, so its temporary is closed and deleted, and
    // nothing is put at the final name.
    if (file_ == nullptr) return;
    std::fclose(file_);
    std::remove(temporary_.c_str());
}

void WavFile::write_header() {
    const auto data_bytes = static_cast<uint32_t>(samples_ * bytes_per_sample);
    uint8_t header[header_bytes] = {'R', 'I', 'F', 'F', 0,   0,   0,   0, 'W', 'A', 'V',
                                    'E', 'f', 'm', 't', ' ', 0,   0,   0, 0,   0,   0,
                                    0,   0,   0,   0,   0,   0,   0,   0, 0,   0,   0,
                                    0,   0,   0,   'd', 'a', 't', 'a', 0, 0,   0,   0};
    // The RIFF size leaves out its own first 8 bytes: 1000 samples are 2000 data bytes, giving 36
    // + 2000 = 2036.
    put32(header + 4, header_bytes - 8 + data_bytes);
    put32(header + 16, 16);  // the format chunk's size
    put16(header + 20, 1);   // PCM
    put16(header + 22, 1);   // one channel
    put32(header + 24, rate_);
    // Bytes a second; with one channel this is just the rate times the sample size.
    put32(header + 28, rate_ * bytes_per_sample);
    put16(header + 32, bytes_per_sample);
    put16(header + 34, 16);  // bits a sample
    put32(header + 40, data_bytes);
    if (std::fwrite(header, 1, header_bytes, file_) != header_bytes) note_failure();
}

void WavFile::note_failure() {
    // Keeps the first reason, as later failures may only follow from it.
    if (!failed_) problem_ = std::strerror(errno);
    failed_ = true;
}

}  // namespace platform
