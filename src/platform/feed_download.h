#pragma once
// The HTTP-to-file download that every feed shares, run asynchronously on the
// main thread's event loop.
//
// A download asks for the address with the agent "nimbrel", no cache and the
// time-out `Config.Timeout` (milliseconds without any data). The body is received,
// each piece up to its first NUL byte, into a temporary file beside the real
// one, which replaces the real file (by a rename, so a reader sees the old
// file or the new one) only once the whole answer has arrived;
// an HTTP error page, or an empty body, is a whole answer like any other.
// When no whole answer comes (no server, a time-out, a connection reset or
// closed early, fewer bytes than announced, an address that does not parse,
// or an answer longer than any feed: past Most_feed_bytes the transfer is
// ended, so such a body is never written out or parsed) the real file is left
// as it was and the byte count reads 0. Either way the
// completion runs afterwards, from the event loop, and never while a modal
// pop-up or a menu is open: it waits until they close.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QNetworkReply;

// The longest answer taken as a feed. The service's feeds are a few
// kilobytes (a home feed with two hundred stations stays under 100 KB).
constexpr long long Most_feed_bytes = 1024 * 1024;

struct Feed_target {
    std::string address;
    std::string file;
    // Set to 0 at the start; every byte received is added. nullptr: none kept.
    int* byte_count = nullptr;
    // Deleted before the request, so a download without an answer leaves none.
    bool remove_file_first = false;
    // Once, when the answer begins, before the file is emptied.
    std::function<void()> on_answer;
    // Every piece as it is written.
    std::function<void(std::string_view text)> on_text;
    // true when the transfer starts, false when it has ended.
    std::function<void(bool on)> indicator;
};

class Feed_file_writer;

// How the last transfer ended.
enum class Download_outcome {
    Answered,   // a whole answer arrived and replaced the file
    No_answer,  // nothing arrived
    Broken_off, // an answer began but ended early (reset, time-out, short
                // body) or went on past Most_feed_bytes
    Not_sent,   // the address cannot be requested (not http or https, no host)
};

class Feed_download : public QObject {
public:
    Feed_download();
    ~Feed_download() override;

    // A transfer is under way or its completion has not run yet.
    bool Busy() const { return busy_; }

    // Starts downloading `target`; `completion` runs once it has ended. When
    // busy nothing happens and the result is false.
    bool Start(Feed_target target, std::function<void()> completion);

    // Ends the transfer (the file stays as it was) and drops its completion.
    void Abort();

    // How the last transfer ended; meaningful in and after its completion.
    Download_outcome Outcome() const { return outcome_; }

private:
    void Take_bytes();
    void Answer_begins();
    void Transfer_ended();
    void Cut_off();
    void Finish(bool whole);
    void Discard_file();
    void Deliver(int generation);

    Feed_target target_;
    std::function<void()> completion_;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<Feed_file_writer> file_;
    Download_outcome outcome_ = Download_outcome::No_answer;
    bool busy_ = false;
    bool answered_ = false;
    long long received_ = 0;  // bytes of the answer so far
    int generation_ = 0;
};
