// Reading an HTTP/1.1 reply as its bytes arrive, with bounds on its head and its body.
#include "platform/net/http_reply_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kv::platform {
namespace {

// A chunk-size line longer than this is no chunk-size line.
constexpr std::size_t kChunkLineMax = 1024;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast matters: tolower is undefined for negative values, which a plain char above 127 can
    // become.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A whole number in the base; false for anything else (signs, blanks, an overflow).
bool Number(std::string_view text, int base, std::size_t& value) {
    if (text.empty() || text.front() == '-' || text.front() == '+') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be used up: "12a" in base 10 parses as 12 but stops at the 'a', so it is
    // refused.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Ends the reading for good. The first reason is kept if a second failure follows, and the false
// it returns lets a caller fail and leave in one statement.
bool HttpReplyReader::Fail(std::string why) {
    if (stage_ != Stage::Failed) error_ = std::move(why);
    stage_ = Stage::Failed;
    body_.clear();
    pending_.clear();
    return false;
}

// Each round consumes part of the block, either body bytes in bulk or one line, and then moves the
// stage on. A block may end anywhere: an unfinished line waits in pending_, and length_ remembers
// how much of a body or chunk is due.
bool HttpReplyReader::Feed(std::string_view bytes) {
    while (!bytes.empty() && stage_ != Stage::Done && stage_ != Stage::Failed) {
        if (stage_ == Stage::Body || stage_ == Stage::ChunkData) {
            // Without a Content-Length nothing in the stream marks the body's end, so the whole
            // block belongs to it and only Close() can finish the reply.
            const bool untilClose = stage_ == Stage::Body && !lengthGiven_;
            // With 5 bytes due and 8 in the block, 5 are taken; after a chunk the other 3 are read
            // as its line end and the next size line.
            if (!TakeBody(bytes, untilClose ? bytes.size() : std::min(bytes.size(), length_))) return false;
            if (!untilClose && length_ == 0) stage_ = stage_ == Stage::Body ? Stage::Done : Stage::ChunkEnd;
            continue;
        }
        // A stage that reads lines: take bytes up to the next line end, within the stage's bound.
        const std::size_t lf = bytes.find('\n');
        const std::size_t take = lf == std::string_view::npos ? bytes.size() : lf + 1;
        const bool head = stage_ == Stage::Head || stage_ == Stage::Trailer;
        // Checked before the bytes are stored, so that a line without an end cannot grow pending_
        // past the bound. With a headMax_ of 65536, 65530 bytes counted and 10 more to take make
        // 65540 and fail.
        if (head && headBytes_ + take > headMax_)
            return Fail("Reply head larger than " + std::to_string(headMax_) + " bytes");
        if (!head && pending_.size() + take > kChunkLineMax) return Fail("Malformed chunk in the reply");
        if (head) headBytes_ += take;
        pending_.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        std::string line;
        // No LF yet: the whole block went into pending_, the loop ends, and the next Feed goes on
        // with the same line.
        if (!TakeLine(line)) continue;
        bool ok = true;
        switch (stage_) {
            case Stage::Head:
                // An empty line ends the head only after a status line. In the status line's place
                // it goes to HeadLine, which refuses it as too short.
                ok = line.empty() && !statusLine_ ? HeadEnd() : HeadLine(line);
                break;
            case Stage::ChunkSize:
                ok = ChunkSizeLine(line);
                break;
            case Stage::ChunkEnd:
                // Only a bare line end may follow a chunk's data; other text means that the
                // announced size did not fit the data.
                ok = line.empty() ? (stage_ = Stage::ChunkSize, true) : Fail("Malformed chunk in the reply");
                break;
            case Stage::Trailer:
                // Trailer fields are counted against the head bound but otherwise dropped.
                if (line.empty()) stage_ = Stage::Done;
                break;
            default:
                break;
        }
        if (!ok) return false;
    }
    return stage_ != Stage::Failed;
}

bool HttpReplyReader::TakeLine(std::string& line) {
    // Feed appends no byte beyond an LF, so an LF can stand only at the end of pending_.
    if (pending_.empty() || pending_.back() != '\n') return false;
    pending_.pop_back();
    if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
    line.swap(pending_);
    pending_.clear();
    return true;
}

bool HttpReplyReader::HeadLine(const std::string& line) {
    if (statusLine_) {
        // "HTTP/1.1 200 OK": the version, a blank, three digits, then a blank or the end.
        std::size_t status = 0;
        // The shortest line that passes has 12 characters, as "HTTP/1.1 200" does. The length is
        // tested first because the later tests index into the line.
        if (line.size() < 12 || !line.starts_with("HTTP/1.") || line[8] != ' ' ||
            !Number(std::string_view(line).substr(9, 3), 10, status) || (line.size() > 12 && line[12] != ' '))
            return Fail("Malformed reply from the server");
        status_ = static_cast<int>(status);
        statusLine_ = false;
        return true;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) return Fail("Malformed reply from the server");
    const std::string name = Lower(Trimmed(std::string_view(line).substr(0, colon)));
    const std::string_view value = Trimmed(std::string_view(line).substr(colon + 1));
    if (name == "transfer-encoding") {
        // The last coding named decides the framing, so "gzip, chunked" counts as chunked.
        chunked_ = Lower(value).ends_with("chunked");
    } else if (name == "content-length") {
        std::size_t length = 0;
        // A repeated length must agree with the first: 10 and 10 pass, 10 and 12 fail, because the
        // body's end would be in doubt.
        if (!Number(value, 10, length) || (lengthGiven_ && length != length_))
            return Fail("Malformed reply from the server");
        lengthGiven_ = true;
        length_ = length;
    }
    return true;
}

// Chooses how the body ends, in this order: no body by status, chunks, a given length, the close
// of the connection.
bool HttpReplyReader::HeadEnd() {
    if (status_ >= 100 && status_ < 200) {
        // After 101 the connection speaks another protocol, so no final HTTP reply would follow.
        if (status_ == 101) return Fail("Malformed reply from the server");
        // An interim reply: the real one follows. Its head counts towards the head bound, so that a
        // server repeating interim replies fails the reply as a long head would.
        statusLine_ = true;
        // The final head must start afresh, or its Content-Length could clash with one from the
        // interim head.
        chunked_ = lengthGiven_ = false;
        length_ = 0;
        return true;
    }
    // These statuses have no body, whatever length their head announces.
    if (status_ == 204 || status_ == 304) {
        stage_ = Stage::Done;
    } else if (chunked_) {
        lengthGiven_ = false;  // the chunks say how long the body is
        stage_ = Stage::ChunkSize;
    } else if (lengthGiven_ && length_ > bodyMax_) {
        return Fail("Reply larger than " + std::to_string(bodyMax_) + " bytes");
    } else {
        // A length of 0 is done at once; the Body stage would wait for bytes that need not come.
        stage_ = lengthGiven_ && length_ == 0 ? Stage::Done : Stage::Body;
    }
    return true;
}

bool HttpReplyReader::TakeBody(std::string_view& bytes, std::size_t count) {
    // For a body that runs until the close this is the only check of its size.
    if (body_.size() + count > bodyMax_)
        return Fail("Reply larger than " + std::to_string(bodyMax_) + " bytes");
    body_.append(bytes.substr(0, count));
    bytes.remove_prefix(count);
    // A body that runs until the close has a length_ of 0, which a subtraction would wrap round to
    // a huge value.
    if (stage_ == Stage::ChunkData || lengthGiven_) length_ -= count;
    return true;
}

bool HttpReplyReader::ChunkSizeLine(const std::string& line) {
    // "1a3" or "1a3;name=value": the size in hexadecimal, extensions ignored.
    std::string_view size(line);
    size = Trimmed(size.substr(0, size.find(';')));
    std::size_t bytes = 0;
    // "1a3" gives 1*256 + 10*16 + 3 = 419 bytes.
    if (!Number(size, 16, bytes)) return Fail("Malformed chunk in the reply");
    if (bytes == 0) {
        // The trailer gets the full head bound for itself, whatever the head used.
        headBytes_ = 0;
        stage_ = Stage::Trailer;
        return true;
    }
    // Written as a subtraction because body_ never exceeds bodyMax_, while adding a huge chunk
    // size could overflow. With a limit of 100 and 90 bytes held, a chunk of "10" (16 bytes)
    // fails.
    if (bytes > bodyMax_ - body_.size())
        return Fail("Reply larger than " + std::to_string(bodyMax_) + " bytes");
    length_ = bytes;
    stage_ = Stage::ChunkData;
    return true;
}

void HttpReplyReader::Close() {
    if (stage_ == Stage::Done || stage_ == Stage::Failed) return;
    if (stage_ == Stage::Body && !lengthGiven_) {
        stage_ = Stage::Done;
    } else if (stage_ == Stage::Head && status_ == 0 && pending_.empty()) {
        Fail("The server closed the connection without a reply");
    } else {
        Fail("The reply was cut short");
    }
}

}  // namespace kv::platform
