// Reading an HTTP/1.1 reply as its bytes arrive, with bounds on its head and its body.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kv::platform {

// Fed with what the connection delivers, in blocks of any size. Holds at most the head limit of
// unread head (or chunk lines) besides the body, so that memory stays bounded whatever the server
// sends: a head or a body beyond its limit fails the reply at once. The body is given as sent (no
// content coding is asked for); chunked transfer coding is undone. Interim replies (1xx) are skipped,
// their heads counted with the final head.
class HttpReplyReader {
public:
    HttpReplyReader(std::size_t headMax, std::size_t bodyMax) : headMax_(headMax), bodyMax_(bodyMax) {}

    // Takes the next bytes; false once the reply failed. Bytes after a whole reply are ignored.
    bool Feed(std::string_view bytes);
    // The server closed the connection: a reply that runs until the close is whole now, any other
    // unfinished reply failed.
    void Close();

    bool Done() const { return stage_ == Stage::Done; }
    bool Failed() const { return stage_ == Stage::Failed; }
    int Status() const { return status_; }
    std::string& Body() { return body_; }
    const std::string& Error() const { return error_; }

private:
    enum class Stage { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Done, Failed };

    bool Fail(std::string why);
    // Takes a line of pending_ ended by LF (a CR before it dropped) into line; false while none is whole.
    bool TakeLine(std::string& line);
    bool HeadLine(const std::string& line);
    bool HeadEnd();
    bool TakeBody(std::string_view& bytes, std::size_t count);
    bool ChunkSizeLine(const std::string& line);

    std::size_t headMax_, bodyMax_;
    Stage stage_ = Stage::Head;
    std::string pending_;        // bytes of a line not yet whole
    std::size_t headBytes_ = 0;  // of the heads (interim ones too) or the trailer so far
    bool statusLine_ = true;     // the next head line is the status line
    int status_ = 0;
    bool chunked_ = false;
    bool lengthGiven_ = false;
    std::size_t length_ = 0;  // the body's announced length, or the current chunk's rest
    std::string body_;
    std::string error_;
};

}  // namespace kv::platform
