#pragma once
// One running copy of the program per data folder. The first copy holds a
// lock file in the data folder for its whole run and listens on a local
// socket named after that folder; a later start with the same folder finds
// the lock taken, asks the running copy to show its window and ends. A lock
// left by a copy that was killed names a process that no longer runs and is
// taken over.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class Single_instance : public QObject {
public:
    enum class Role {
        First,    // this process holds the lock: it runs the program
        Second,   // another live copy holds it
        Unknown,  // the lock could not be made (no folder, no rights): run anyway
    };

    // Takes "<data_dir>/nimbrel.lock", creating the folder when missing.
    explicit Single_instance(const QString& data_dir);
    ~Single_instance() override;

    Role role() const { return role_; }

    // First copy: from now on, runs `show` on the main thread's event loop
    // each time another start asks. False when the socket cannot listen (the
    // program still runs; a second start then cannot reach it).
    bool Listen(std::function<void()> show);

    // Second copy: asks the running copy to show its window, trying for up to
    // `wait_ms` while it may still be starting. True once it has answered.
    bool Ask_to_show(int wait_ms);

    // The local socket's full path for the data folder: in $XDG_RUNTIME_DIR
    // when set (a folder only the user can enter), else in the system's
    // temporary folder, with a name made from the folder's real path.
    static QString Socket_path(const QString& data_dir);

private:
    void Answer_next();

    QString socket_path_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    std::function<void()> show_;
    Role role_ = Role::Unknown;
};
