#pragma once
// The HTTP-to-file download that every feed shares, run asynchronously on the
// main thread's event loop.
//
// A download asks for the address with the agent "nimbrel", no cache and the
// time-out `Timeout` (milliseconds without any data). The file is emptied
// only when the server answers, and then receives the body as it arrives,
// each received piece up to its first NUL byte; an HTTP error page is an
// answer and is written like any other. When no answer comes (no server,
// connection reset before the status line, time-out before it, an address
// that does not parse) the file is left as it was. Either way the completion
// runs afterwards, from the event loop, and never while a modal pop-up or a
// menu is open: it waits until they close.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QFile;
class QNetworkReply;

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

class Feed_download : public QObject {
public:
    Feed_download();
    ~Feed_download() override;

    // A transfer is under way or its completion has not run yet.
    bool Busy() const { return busy_; }

    // Starts downloading `target`; `completion` runs once it has ended. When
    // busy nothing happens and the result is false.
    bool Start(Feed_target target, std::function<void()> completion);

    // Ends the transfer (what was written stays) and drops its completion.
    void Abort();

private:
    void Take_bytes();
    void Answer_begins();
    void Transfer_ended();
    void Close_file();
    void Deliver(int generation);

    Feed_target target_;
    std::function<void()> completion_;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<QFile> file_;
    bool busy_ = false;
    bool answered_ = false;
    int generation_ = 0;
};
