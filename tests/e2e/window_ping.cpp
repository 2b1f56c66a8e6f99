/*
 * Measures how promptly a program's window answers, by sending it _NET_WM_PING messages over a
 * separate X connection and timing the replies. A Ping_meter runs two threads: Run sends the pings
 * and records the trips, while Witness records when the machine itself stood still. Both lists are
 * guarded by trips_lock_, and the queries set one against the other so that a stalled machine
 * isn't blamed on the program. The free functions find a process's windows, close one, and raise
 * thread priorities. Every Xlib call goes through a table of functions looked up at run time.
 */
#include "window_ping.h"

// Qt before Xlib, whose macros clash with Qt's names.
#include <QDir>
#include <QFile>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// The Xlib calls used here, looked up once.
struct Xlib {
    // The types come from Xlib's own declarations, so calls through these pointers are checked
    // like direct ones without linking the library.
    decltype(&XInitThreads) init_threads = nullptr;
    decltype(&XOpenDisplay) open = nullptr;
    decltype(&XCloseDisplay) close = nullptr;
    decltype(&XInternAtom) atom = nullptr;
    decltype(&XQueryTree) query_tree = nullptr;
    decltype(&XGetWindowProperty) property = nullptr;
    decltype(&XGetWindowAttributes) attributes = nullptr;
    decltype(&XGetWMProtocols) protocols = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XSelectInput) select_input = nullptr;
    decltype(&XSendEvent) send = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XPending) pending = nullptr;
    decltype(&XNextEvent) next_event = nullptr;
    decltype(&XConnectionNumber) connection = nullptr;
    decltype(&XSetErrorHandler) error_handler = nullptr;
    // True only when every function above was found. Connection checks it, so a non-null display
    // means the whole table can be used.
    bool ok = false;
};

template <typename F>
bool Find(void* library, const char* name, F& function) {
    // F is deduced from the field passed in, so each symbol gets the type of its own field.
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// Opened for the whole test run; the pinging thread and the test share it.
const Xlib& X() {
    // Built once even if two threads get here together. The library is never closed, so the
    // pointers stay good until the process ends.
    static const Xlib x = [] {
        Xlib x;
        void* l = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!l) return x;
        x.ok = Find(l, "XInitThreads", x.init_threads) && Find(l, "XOpenDisplay", x.open) &&
               Find(l, "XCloseDisplay", x.close) && Find(l, "XInternAtom", x.atom) &&
               Find(l, "XQueryTree", x.query_tree) && Find(l, "XGetWindowProperty", x.property) &&
               Find(l, "XGetWindowAttributes", x.attributes) &&
               Find(l, "XGetWMProtocols", x.protocols) && Find(l, "XFree", x.free) &&
               Find(l, "XSelectInput", x.select_input) && Find(l, "XSendEvent", x.send) &&
               Find(l, "XFlush", x.flush) && Find(l, "XSync", x.sync) &&
               Find(l, "XPending", x.pending) && Find(l, "XNextEvent", x.next_event) &&
               Find(l, "XConnectionNumber", x.connection) &&
               Find(l, "XSetErrorHandler", x.error_handler);
        // Each thread has a display connection of its own; this only makes
        // Xlib's shared state safe for that.
        if (x.ok) x.init_threads();
        // A window may close between listing it and asking about it; Xlib's
        // own handler would end the test process for that.
        if (x.ok) x.error_handler([](Display*, XErrorEvent*) { return 0; });
        return x;
    }();
    return x;
}

// A display connection for one scope.
class Connection {
public:
    Connection() : display_(X().ok ? X().open(nullptr) : nullptr) {}
    ~Connection() {
        if (display_) X().close(display_);
    }
    // A copy would close the same display twice.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Display* get() const { return display_; }
    // Hands the display to the caller, who must close it. The destructor then finds null and does
    // nothing.
    Display* release() { return std::exchange(display_, nullptr); }

private:
    Display* display_;
};

// A window property as bytes (format 8) or 32-bit items (format 32, held in
// longs by Xlib); empty when the window has none of that type.
std::vector<unsigned char> Property(Display* d, Window w, Atom name, Atom type, int& format,
                                    unsigned long& items) {
    Atom actual = None;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    items = 0;
    format = 0;
    std::vector<unsigned char> out;
    // The length limit counts 32-bit units, so at most 16384 bytes are fetched and anything longer
    // is cut. A property of another type still gives Success, but with zero items, so the result
    // stays empty.
    if (X().property(d, w, name, 0, 4096, False, type, &actual, &format, &items, &after, &data) ==
            Success &&
        data) {
        // One 32-bit item takes 8 bytes here where long is 64 bits wide. Counting 4 would copy
        // only half of the data.
        const std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
        out.assign(data, data + items * unit);
    }
    if (data) X().free(data);
    return out;
}

std::string Title(Display* d, Window w) {
    int format = 0;
    unsigned long items = 0;
    std::vector<unsigned char> name =
        Property(d, w, X().atom(d, "_NET_WM_NAME", False), X().atom(d, "UTF8_STRING", False),
                 format, items);
    // Falls back to the older title property for windows that don't set the UTF-8 one.
    if (name.empty()) name = Property(d, w, XA_WM_NAME, XA_STRING, format, items);
    return std::string(name.begin(), name.end());
}

bool Of_process(Display* d, Window w, std::int64_t pid) {
    int format = 0;
    unsigned long items = 0;
    const std::vector<unsigned char> value =
        Property(d, w, X().atom(d, "_NET_WM_PID", False), XA_CARDINAL, format, items);
    // Exactly one long is copied below, and this check makes sure the bytes are there. A window
    // without the property fails it too.
    if (format != 32 || items != 1) return false;
    long found = 0;
    // Copied bytewise, since a byte vector can't properly be read through a long pointer.
    std::copy(value.begin(), value.begin() + sizeof(long), reinterpret_cast<unsigned char*>(&found));
    return found == pid;
}

bool Answers_ping(Display* d, Window w) {
    Atom* protocols = nullptr;
    int count = 0;
    bool found = false;
    if (X().protocols(d, w, &protocols, &count) && protocols) {
        const Atom ping = X().atom(d, "_NET_WM_PING", False);
        found = std::find(protocols, protocols + count, ping) != protocols + count;
        X().free(protocols);
    }
    return found;
}

// Fills one message for both uses. A ping's answer is the same message sent back with the root as
// its window, so the serial in l[3] returns with it and tells which ping was answered. Closing
// passes 0 there.
XEvent Protocol_message(Display* d, Window to, Atom protocol, long serial) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = to;
    event.xclient.message_type = X().atom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(protocol);
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = static_cast<long>(to);
    event.xclient.data.l[3] = serial;
    return event;
}

constexpr int Ahead_nice = -20;

// On Linux a thread id given here changes that thread alone, not its whole process. Negative nice
// values need privilege, and a refusal gives false.
bool Raise_thread(long tid) { return setpriority(PRIO_PROCESS, static_cast<id_t>(tid), Ahead_nice) == 0; }

// The X server's process, from the lock file it keeps for its display.
long X_server_pid() {
    QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    // Keeps just the display number: "localhost:10.0" becomes "10.0", then "10".
    display = display.mid(display.indexOf(':') + 1).section('.', 0, 0);
    QFile lock("/tmp/.X" + display + "-lock");
    // The file holds the pid as padded text, hence the trim. A missing file or text that is no
    // number gives 0, which the caller turns down.
    return lock.open(QIODevice::ReadOnly) ? lock.readAll().trimmed().toLong() : 0;
}

}  // namespace

bool Run_ahead_of_other_work(std::int64_t pid) {
    // A pid of 0 stands for the X server.
    if (pid == 0) pid = X_server_pid();
    if (pid <= 0) return false;
    bool all = true;
    const QStringList tasks = QDir(QString("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The call stands left of the && so that the remaining threads are still raised after one has
    // failed.
    for (const QString& task : tasks) all = Raise_thread(task.toLong()) && all;
    // No tasks means the process is gone or can't be listed, which must not count as success.
    return all && !tasks.isEmpty();
}

std::vector<Top_window> Program_windows(std::int64_t pid) {
    std::vector<Top_window> found;
    Connection c;
    Display* d = c.get();
    if (!d) return found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Lists only direct children of the root, which is where top-level windows are when no window
    // manager puts them into frames.
    if (!X().query_tree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a{};
        // Also passes over a window that closed since the listing, as the query then fails.
        if (!X().attributes(d, children[i], &a) || a.map_state != IsViewable) continue;
        if (!Of_process(d, children[i], pid)) continue;
        found.push_back({children[i], Title(d, children[i]), a.width, a.height,
                         Answers_ping(d, children[i])});
    }
    if (children) X().free(children);
    return found;
}

bool Close_top_window(unsigned long window) {
    Connection c;
    Display* d = c.get();
    if (!d) return false;
    XEvent event = Protocol_message(d, window, X().atom(d, "WM_DELETE_WINDOW", False), 0);
    const bool sent = X().send(d, window, False, NoEventMask, &event) != 0;
    // Waits until the server has handled the request. A true result says the message was sent, not
    // that the window has closed.
    X().sync(d, False);
    return sent;
}

Ping_meter::Ping_meter(unsigned long window, int interval_ms)
    : window_(window), interval_ms_(interval_ms) {
    Connection c;
    Display* d = c.get();
    if (!d) return;
    // The program sends its answer to the root window for whoever watches the
    // root's structure (a window manager does).
    const Window root = DefaultRootWindow(d);
    // Chosen and synced before the threads start, so the answer to the first ping can't be missed.
    X().select_input(d, root, StructureNotifyMask | SubstructureNotifyMask);
    X().sync(d, False);
    started_ = true;
    witness_ = std::thread([this] { Witness(); });
    // The connection moves to the thread, and Run closes it. Without the release, the end of this
    // constructor would close it under the running thread.
    thread_ = std::thread([this, d = c.release(), root] { Run(d, root); });
}

Ping_meter::~Ping_meter() { Stop(); }

void Ping_meter::Stop() {
    // Both loops watch this flag. A ping under way is still waited for, so joining can take up to
    // about Give_up_ms.
    stop_ = true;
    // The joinable checks let Stop be called again, as the destructor does, and cover a meter that
    // never started.
    if (thread_.joinable()) thread_.join();
    if (witness_.joinable()) witness_.join();
}

double Ping_meter::Ms_since_start(std::chrono::steady_clock::time_point at) const {
    return std::chrono::duration<double, std::milli>(at - start_).count();
}

constexpr int Witness_sleep_ms = 2;
// A wake-up this much later than asked for is a standstill.
constexpr double Standstill_ms = 10;

void Ping_meter::Witness() {
    using Clock = std::chrono::steady_clock;
    // Raised so that ordinary load doesn't delay this thread and pass for a standstill. If that is
    // refused, it measures at normal priority.
    Raise_thread(syscall(SYS_gettid));
    Clock::time_point last = Clock::now();
    while (!stop_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(Witness_sleep_ms));
        const Clock::time_point now = Clock::now();
        // The standstill begins when the sleep should have ended. With last at 100 ms and now at
        // 125 ms, it runs from 102 to 125; those 23 ms exceed the limit and are recorded.
        const double from = Ms_since_start(last) + Witness_sleep_ms;
        const double to = Ms_since_start(now);
        if (to - from > Standstill_ms) {
            std::lock_guard<std::mutex> hold(trips_lock_);
            standstills_.emplace_back(from, to);
        }
        last = now;
    }
}

// Caller holds trips_lock_.
double Ping_meter::Machine_still_ms(double from_ms, double to_ms) const {
    double still = 0;
    // Adds up the overlaps with the given span. For a span of 100 to 150, a standstill of 90 to
    // 120 adds 20, and one of 160 to 180 would give -10 and so adds 0. Recorded standstills never
    // overlap each other, so no time counts twice.
    for (const auto& [from, to] : standstills_)
        still += std::max(0.0, std::min(to, to_ms) - std::max(from, from_ms));
    return still;
}

std::vector<Ping_trip> Ping_meter::Slower_than(double over_ms) const {
    std::lock_guard<std::mutex> hold(trips_lock_);
    std::vector<Ping_trip> slow;
    // A trip of exactly over_ms is included. The lock is held throughout, as Machine_still_ms
    // needs it.
    for (const auto& [sent, took] : trips_)
        if (took >= over_ms) slow.push_back({sent, took, Machine_still_ms(sent, sent + took)});
    return slow;
}

double Ping_meter::Worst_own_ms() const {
    std::lock_guard<std::mutex> hold(trips_lock_);
    double worst = 0;
    // Goes through every trip, since the longest one may owe its time to a standstill. The result
    // is 0 when there are no trips yet.
    for (const auto& [sent, took] : trips_)
        worst = std::max(worst, Ping_trip{sent, took, Machine_still_ms(sent, sent + took)}.Own_ms());
    return worst;
}

std::vector<std::pair<double, double>> Ping_meter::Standstills() const {
    // The list is copied under the lock because Witness may still be adding to it.
    std::lock_guard<std::mutex> hold(trips_lock_);
    return standstills_;
}

void Ping_meter::Run(void* display, unsigned long root) {
    using Clock = std::chrono::steady_clock;
    Display* d = static_cast<Display*>(display);
    Raise_thread(syscall(SYS_gettid));
    const Atom protocols = X().atom(d, "WM_PROTOCOLS", False);
    const Atom ping = X().atom(d, "_NET_WM_PING", False);
    pollfd fd{X().connection(d), POLLIN, 0};
    long serial = 0;
    while (!stop_) {
        // A new number for each ping keeps a late answer to an abandoned one from counting for the
        // next.
        ++serial;
        XEvent event = Protocol_message(d, window_, ping, serial);
        const Clock::time_point sent = Clock::now();
        X().send(d, window_, False, NoEventMask, &event);
        // Puts the ping on its way at once, so the measured time doesn't include a wait in Xlib's
        // buffer.
        X().flush(d);
        bool answered = false;
        while (!answered && Clock::now() - sent < std::chrono::milliseconds(Give_up_ms)) {
            // Empties Xlib's queue before polling: events already read from the socket wouldn't
            // wake poll.
            while (!answered && X().pending(d) > 0) {
                XEvent in{};
                X().next_event(d, &in);
                // The root also reports other windows' changes, so only a ping answer with this
                // serial counts.
                answered = in.type == ClientMessage && in.xclient.window == root &&
                           in.xclient.message_type == protocols &&
                           static_cast<Atom>(in.xclient.data.l[0]) == ping &&
                           in.xclient.data.l[3] == serial;
            }
            // Wakes as soon as data arrives, and after 5 ms at the latest to check the time limit.
            if (!answered) poll(&fd, 1, 5);
        }
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sent);
        if (answered)
            ++answered_;
        else
            ++unanswered_;
        // An unanswered ping counts here and in the trips with its full wait, so a hung window
        // shows up as a slow one.
        worst_us_ = std::max<std::int64_t>(worst_us_, took.count());
        {
            std::lock_guard<std::mutex> hold(trips_lock_);
            trips_.emplace_back(Ms_since_start(sent), took.count() / 1000.0);
        }
        // Counted from the sending, not the answer: with an interval of 50 ms, a 20 ms trip leaves
        // 30 ms to wait, and an 80 ms trip is followed at once by the next ping. The short sleeps
        // let Stop take effect quickly.
        const Clock::time_point next = sent + std::chrono::milliseconds(interval_ms_);
        while (!stop_ && Clock::now() < next) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    X().close(d);
}
